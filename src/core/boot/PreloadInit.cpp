/*
 * Prepares the loader, the windows and `CodePipeline`, then loads the preload package and opens
 * the start-up window. The package's completion callback opens the windows, and `OnUpdate` keeps
 * serving the pipeline that later loading relies on.
 */
#include "core/boot/PreloadInit.h"

#include "core/boot/Essential.h"
#include "core/boot/PreloadWindow.h"
#include "core/config/ABConfig.h"
#include "engine/app/Application.h"
#include "foundation/bundle/LoaderCluster.h"
#include "foundation/threading/CodePipeline.h"
#include "foundation/ui/UIABandleProxy.h"
#include "foundation/ui/UITool.h"
#include "foundation/ui/WindowManager.h"
#include "ui/WinTool.h"

namespace pumvale {

void PreloadInit::OnWake() {
    InitLoader();
    WinTool::RegisterWindows();
    // The pipeline takes the waking thread as its own, and must be initialised before the first
    // job is pushed below.
    CodePipeline::Init(std::this_thread::get_id());
    engine::Application::onQuitRunQueued += {this, [] { CodePipeline::RunAll(); }};
    CodePipeline::Push4Invoke({this, &PreloadInit::LoadUIPack});
}

void PreloadInit::InitLoader() {
    LoaderCluster::Init(this);
    UITool::UI_DIR = "UI/";
    UIABandleProxy::inst().Init();
}

void PreloadInit::OnUpdate() {
    CodePipeline::OnMainThreadUpdate();
}

void PreloadInit::LoadUIPack() {
    // A package that is already loaded ends the step here, so the callback does not open the
    // windows again.
    if (UITool::HasLoaded(PreloadWindow::PACKAGE)) return;
    Essential([this] { UITool::LoadUIPackage(PreloadWindow::PACKAGE, {this, &PreloadInit::OnUIPreladComplete}, false); });
}

void PreloadInit::OnUIPreladComplete() {
    if (ABConfig::USE_BANNER) WindowManager::Open(WindowId::FULL_ROOT);
    WindowManager::Open(WindowId::PRELOAD);
}

} // namespace pumvale
