/*
 * Loads clips into shared slots and thins out repeated triggers before they reach SoundTool.
 * PlayOneShotIntv filters each clip by time and then hands it to PlayOneShot, which filters by a
 * window of frames. OnExitFrame has to keep being called, or the window is never cleared and its
 * clips stay silent there.
 */
#include "foundation/sound/SoundCache.h"

#include "engine/base/Time.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/extend/Collections.h"
#include "foundation/sound/SoundTool.h"

namespace pumvale {

using engine::ClipPtr;

namespace {

constexpr int GUARD_FRAMES = 3;

bool hasInit = false;
int cntPassFrame = 0;
std::vector<ClipPtr> playedInWindow;
std::map<ClipPtr, double> lastPlayTime;

void LoadInto(ClipPtr& slot, std::string path) {
    if (slot) return;
    // The callback holds a reference to the slot, so the slot must outlive the load, as the static
    // members of SoundCache do.
    const auto store = engine::Delegate<void(ClipPtr)>::Unowned([&slot](ClipPtr clip) { slot = std::move(clip); });
    AssetManager::LoadResource<engine::AudioClip>(std::move(path), store, true);
}

} // namespace

void SoundCache::Init() {
    if (!std::exchange(hasInit, true)) LoadInto(acIdleLoop, "Sound/bgm");
}

void SoundCache::InitInGameSound() {
    LoadInto(cutTicket, "Sound/button_click");
    LoadInto(moneyFly, "Sound/money_explode");
    LoadInto(moneyIn, "Sound/money_in");
    LoadInto(moneyOut, "Sound/money_out");
    LoadInto(unlocked, "Sound/unlocked");
    LoadInto(clean, "Sound/clean");
    LoadInto(water_get, "Sound/water_get");
    LoadInto(water_put, "Sound/water_put");
    LoadInto(repair, "Sound/repair");
}

void SoundCache::Play(const ClipPtr& clip) {
    if (clip) SoundTool::inst().PlaySoundEffect(clip);
}

void SoundCache::PlayOneShot(const ClipPtr& clip, float volum, bool /*sameFrameOnly*/) {
    if (clip && QuonListExtend::AddSole(playedInWindow, clip)) SoundTool::inst().PlayOneShot(clip, volum);
}

void SoundCache::PlayOneShotIntv(const ClipPtr& clip, float volum, float intv) {
    const double now = engine::Time::now();
    const auto last = lastPlayTime.find(clip);
    if (!clip || (last != lastPlayTime.end() && now < last->second + intv)) return;
    // Noted before PlayOneShot applies its window, so a trigger that is dropped there still starts
    // a new interval.
    lastPlayTime[clip] = now;
    PlayOneShot(clip, volum);
}

void SoundCache::PlayMoneyExplode() {
    PlayOneShot(moneyFly);
}

void SoundCache::OnExitFrame() {
    // The window is shared by all clips and does not start with a play: the third call clears it,
    // so a clip played just before that call may sound again in the next frame.
    if (++cntPassFrame < GUARD_FRAMES) return;
    cntPassFrame = 0;
    playedInWindow.clear();
}

} // namespace pumvale
