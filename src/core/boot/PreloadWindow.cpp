/*
 * Shows the start-up window and leads from consent to play. `OnInit` starts `ThirdInit`; its
 * `UMP_INIT` message starts `LoadAssets`, which queues the table jobs, waits for their count,
 * loads the mode's scene and waits for `GameManager` to be ready. `EnterGame` then hands over and
 * closes the window. The jobs run through `CodePipeline`, while the routine runs on `Core`.
 */
#include "core/boot/PreloadWindow.h"

#include "app/launch/Launch.h"
#include "core/boot/Essential.h"
#include "core/state/GameManager.h"
#include "core/tables/GameDataManager.h"
#include "core/text/GameText.h"
#include "core/text/LangueModel.h"
#include "engine/scene/Scene.h"
#include "foundation/base/Core.h"
#include "foundation/base/MsgType.h"
#include "foundation/sound/SoundCache.h"
#include "foundation/sound/SoundTool.h"
#include "foundation/threading/CodePipeline.h"
#include "foundation/ui/UITool.h"
#include "foundation/ui/WindowManager.h"
#include "services/sdk/ThirdInit.h"
#include "ui/WindowId.h"
#include "ui/preload/UIPreloadFrame.h"

namespace pumvale {

void PreloadWindow::OnInit() {
    UIStacker::OcclusionFullWinUpdate(false);
    OcclusionFullWinExtend::OnInit();
    _uiPanel = skin<UI::Preload::UIPreloadFrame>();
    // Listens for `UMP_INIT` before `ThirdInit` starts, so that a message sent during its `Init`
    // is not missed.
    InitControl();
    Essential([] { LangueModel::inst().Init(); }); // The consent form comes before the loading, and must be understood.
    _uiPanel->lblTitle->SetText(GameText::UI_4());
    ThirdInit::inst()->Init();
}

void PreloadWindow::Dispose() {
    _uiPanel = nullptr;
    ReleaseControl();
    OcclusionFullWinExtend::Dispose();
    UIStacker::OcclusionFullWinUpdate(false);
}

void PreloadWindow::InitControl() {
    MsgType::UMP_INIT += {this, &PreloadWindow::OnUmpInit};
}

void PreloadWindow::ReleaseControl() {
    MsgType::UMP_INIT -= {this, &PreloadWindow::OnUmpInit};
}

void PreloadWindow::OnUpdateOcclus(bool show) {
    OcclusionFullWinExtend::OnUpdateOcclus(show);
    SetVisible(show);
}

void PreloadWindow::OnUmpInit() {
    _loadCnt = 0;
    Core::inst()->StartRoutine(LoadAssets(this));
}

// Each job must call `onDone` once, as the routine compares only the number of calls. With the
// four jobs here, `_needLoadCount` is 4 and the wait ends when `_loadCnt` goes from 3 to 4. A job
// that throws before its call ends the application through `Essential` and leaves the count short.
void PreloadWindow::QueueJobs() {
    using Job = void (*)(const engine::Action& onDone);
    constexpr Job JOBS[] = {
        [](const engine::Action& onDone) { LangueModel::inst().Init(onDone); },
        [](const engine::Action& onDone) { GameDataManager::Inst().LoadHandBtnData(JsonPathTag::HAND_BTN_DATA, onDone); },
        [](const engine::Action& onDone) { GameDataManager::Inst().LoadFootBtnData(JsonPathTag::FOOT_BTN_DATA, onDone); },
        [](const engine::Action& onDone) { GameDataManager::Inst().LoadMoneyBtnData(JsonPathTag::MONEY_BTN_DATA, onDone); },
    };
    _needLoadCount = std::size(JOBS);
    const engine::Action onDone{this, &PreloadWindow::OnLoadComplete};
    for (const Job job : JOBS) CodePipeline::Push4Invoke({this, [job, onDone] { Essential([&] { job(onDone); }); }});
}

engine::Routine PreloadWindow::LoadAssets(engine::Ref<PreloadWindow> window) {
    // Comes before the wait, as both counts start at 0 and `0 < 0` would let the loop pass at
    // once.
    window->QueueJobs();
    while (window->_loadCnt < window->_needLoadCount) co_await engine::NextFrame();

    const auto load = engine::Scene::LoadAsync(Launch::isGym() ? "Gym" : "Pumvale");
    while (!load->isDone) {
        // The scene loads in the background, but may become active only while `isUmpInit` holds,
        // which is asked afresh each frame.
        load->allowActivation = ThirdInit::inst()->isUmpInit();
        co_await engine::NextFrame();
    }

    while (!GameManager::inst()->gameReady()) co_await engine::NextFrame();
    Essential([&window] { window->EnterGame(); });
}

void PreloadWindow::EnterGame() {
    GameManager::inst()->EnterGame();
    SoundTool::inst().PlayBGM(SoundCache::acIdleLoop);
    // The gym's scene opens a HUD of its own.
    if (!Launch::isGym()) WindowManager::Open(WindowId::GAME);
    // The window closes before its package is removed, because its panel is built from that
    // package.
    Close();
    UITool::RemovePackage(PACKAGE);
}

} // namespace pumvale
