/*
 * Answers whether the walking player is free, and turns a money reward into pooled notes scattered
 * around a point, which are then sent to the player as one batch.
 */
#include "core/camera/CameraManager.h"
#include "core/state/GameManager.h"
#include "engine/base/Random.h"
#include "foundation/pool/ObjectPooler.h"
#include "foundation/sound/SoundCache.h"
#include "management/money/MoneyItem.h"
#include "management/player/PlayerControl.h"

namespace pumvale {

namespace {

constexpr int REWARD_NOTE_VALUE = 5;
constexpr int MAX_REWARD_NOTES = 100;
constexpr float REWARD_SCATTER = 2;

} // namespace

bool GameManager::isFreeInIlde() {
    const CineCameraId camera = CameraManager::inst()->curCamera();
    // The guide camera counts as free even with a window open or the joystick locked.
    if (camera == CineCameraId::GUIDE) return true;
    const auto player = PlayerControl::inst();
    return !(player && player->IsJoystickLocked()) && camera == CineCameraId::Idle && cntTopWindow <= 0;
}

void GameManager::AdRewardMoney2Player(int moneyValue, engine::Vec3 position) {
    // A reward of 37 makes 7 notes, 600 stops at 100, and less than 5 makes none. The batch below
    // still gets the full `moneyValue`, so rounding here loses nothing.
    std::vector<engine::Ref<MoneyItem>> notes(std::clamp(moneyValue / REWARD_NOTE_VALUE, 0, MAX_REWARD_NOTES));
    for (auto& note : notes) {
        engine::Vec3 place = position + engine::Normalized(engine::Random::InsideUnitSphere()) * REWARD_SCATTER;
        // Mirrors a note that would lie below height 0: -0.8 becomes 0.8.
        place.y = std::abs(place.y);
        note = ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::MONEY, place, engine::NO_ROTATION).GetComponent<MoneyItem>();
    }
    MoneyItem::BatchBeSucked(notes, moneyValue, PlayerControl::inst()->object());
    SoundCache::PlayMoneyExplode();
}

} // namespace pumvale
