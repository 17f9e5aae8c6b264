/*
 * Sets up the parts that live as long as the program: frame rate, orientation, mixers, default
 * settings, and the hooks between the UI toolkit and the game. `OnWake` settles which instance
 * stays, `OnStart` does the set-up, and `OnLateUpdate` then gives `SoundCache` its call at the end
 * of each frame.
 */
#include "core/boot/GameInit.h"

#include "core/config/ABConfig.h"
#include "core/state/DailyResetModel.h"
#include "engine/app/Application.h"
#include "engine/base/Fields.h"
#include "engine/ui/Stage.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/sound/SoundCache.h"
#include "foundation/sound/SoundTool.h"
#include "foundation/ui/BrUBBParser.h"
#include "foundation/ui/UIStacker.h"
#include "foundation/ui/WindowExtend.h"
#include "services/sdk/RmtCfgDef.h"
#include "ui/QuonUIPanelBinder.h"

namespace pumvale {

namespace {

constexpr int FRAME_RATE = 60;

void UseAsClickSound(engine::ClipPtr clip) {
    SoundCache::click = std::move(clip);
    // The clip is looked up at each click, not captured, so replacing `SoundCache::click` later
    // changes the sound.
    ui::Stage::playClick = [] { SoundTool::inst().PlayOneShot(SoundCache::click); };
}

} // namespace

void GameInit::Describe(engine::Fields& field) {
    field("musicMixer", musicMixer);
    field("sfxMixer", sfxMixer);
}

void GameInit::OnWake() {
    // When a scene brings a second `GameInit`, the newcomer removes its own object and the first
    // one stays `_inst`.
    if (_inst) return object().DestroyImmediate();
    _inst = this;
    object().KeepAcrossLoads();
}

void GameInit::OnStart() {
    engine::Application::targetFrameRate = FRAME_RATE;
    engine::Application::orientation = engine::Orientation::Portrait;
    engine::Application::keepScreenAwake = true;

    DailyResetModel::inst().Login();
    ABConfig::Init();
    SoundTool::inst().SetMusicMixer(musicMixer);
    SoundTool::inst().SetSfxMixer(sfxMixer);
    RmtCfgDef::InitDefault();
    InitToolkit();
    SoundCache::Init();
}

void GameInit::InitToolkit() {
    ui::MarkupParser::Install(std::make_unique<BrUBBParser>());
    // `WindowExtend` reaches `UIStacker` only through these two pointers, so they must be set
    // before the first window opens for the stack to hear of it.
    WindowExtend::calleeWindowOpen = &UIStacker::OnWindowOpen;
    WindowExtend::calleeWindowClose = &UIStacker::OnWindowClose;
    QuonUIPanelBinder::BindAll();
    AssetManager::LoadResource<engine::AudioClip>("Sound/button_click", &UseAsClickSound, true);
}

void GameInit::OnLateUpdate() {
    SoundCache::OnExitFrame();
}

} // namespace pumvale
