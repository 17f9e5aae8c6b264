/*
 * Moves single notes between pool, floor, pile and player. Jumps are tweens that end by opening
 * the trigger, by recycling the note or by leaving it in place. A flight to a sucker has two legs:
 * BeSucked throws the note outwards, then Home pulls it in and SuckEnd recycles it. Notes in such
 * flights share a static list, through which BatchOnSuckEnd can end them together.
 */
#include "management/money/MoneyItem.h"

#include "core/state/GameManager.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "foundation/base/MsgType.h"
#include "foundation/base/QuonTags.h"
#include "foundation/extend/Collections.h"
#include "foundation/extend/QuonTransformExt.h"
#include "foundation/extend/Vectors.h"
#include "foundation/pool/ObjectPooler.h"
#include "foundation/sound/SoundCache.h"
#include "management/money/MoneyMatrix.h"
#include "management/player/PlayerControl.h"
#include "services/analytics/AnalysticsUtil.h"

namespace pumvale {

using engine::Random;
using engine::Vec3;

namespace {

constexpr float JUMP_HEIGHT = 4;
constexpr float DROP_SECONDS = 0.5f;
constexpr float PAY_SECONDS = 0.33f;
constexpr float PAY_SOUND_SECONDS = 0.06f;
constexpr float ARRIVE_SOUND_SECONDS = 0.03f;
constexpr float ARRIVAL_SCALE = 0.4f;

} // namespace

MoneyItem& MoneyItem::Pop(Vec3 position, engine::SceneObject* parent) {
    engine::SceneObject& note = ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::MONEY);
    note.SetParent(parent, false);
    // Set after the parent, so that this is a place in the world whatever the parent's own
    // position.
    note.SetPosition(position);
    return *engine::Ref(note.GetComponent<MoneyItem>());
}

// Leaves nothing of this use to the next. A tween still running could move or recycle a note that
// the pool has already handed out again.
void MoneyItem::Recycle() {
    KillTweens();
    SetTrigger(false);
    _moneyValue = 0;
    _keptIn.reset();
    ObjectPooler::inst()->PutBack2Pool(ObjectPoolerTags::MONEY, &object());
}

void MoneyItem::KillTweens() {
    engine::Kill(_tlMove);
    engine::Kill(_tlRotate);
}

void MoneyItem::SetTrigger(bool enabled) {
    engine::Ref(GetComponent<engine::Collider>())->SetEnabled(enabled);
}

void MoneyItem::OpenTrigger() {
    // Also the handler of IDLE_CAMERA, so it removes itself to run once per subscription.
    MsgType::IDLE_CAMERA -= {this, &MoneyItem::OpenTrigger};
    SetTrigger(true);
}

void MoneyItem::DoJump2(Vec3 to, int value, bool isDelay, float duration, const MoneyMatrix* keeper) {
    _moneyValue = value;
    if (keeper) {
        // Books the value under the pile's id. OnTriggerEnter takes the same amount off again, so
        // the value must not change in between.
        _keptIn = keeper->idHub();
        GameManager::inst()->AddLooseMoney(*_keptIn, value);
    }
    _tlMove = engine::tween::Jump(transform(), to, JUMP_HEIGHT, 1, duration).SetEase(engine::Ease::InSine);
    if (isDelay)
        MsgType::IDLE_CAMERA += {this, &MoneyItem::OpenTrigger};
    else
        _tlMove->OnComplete({this, &MoneyItem::OpenTrigger});
}

void MoneyItem::DoLocalJump2(Vec3 to, bool recycleOnEnd, float duration) {
    _tlMove = engine::tween::JumpLocal(transform(), to, JUMP_HEIGHT, 1, duration).SetEase(engine::Ease::InSine);
    if (recycleOnEnd) _tlMove->OnComplete({this, &MoneyItem::Recycle});
}

void MoneyItem::Paying(const engine::Transform& to) {
    // The target's position is read once, at the start; a target that moves is not followed.
    _tlMove = engine::tween::Jump(transform(), to.position(), JUMP_HEIGHT, 1, PAY_SECONDS).SetEase(engine::Ease::InQuad);
    _tlMove->OnComplete({this, &MoneyItem::Recycle});
    SoundCache::PlayOneShotIntv(SoundCache::moneyOut, 1, PAY_SOUND_SECONDS);
}

void MoneyItem::Paying(const engine::Transform& from, const engine::Transform& to) {
    QuonTransformExt::SyncGlobalPosAndFacing(transform(), from);
    Paying(to);
}

void MoneyItem::BeDroped(Vec3 dropPos, int value) {
    _moneyValue = value;
    DoLocalJump2(dropPos, false, DROP_SECONDS);
    StartRoutine(WaitForPlayer());
}

engine::Routine MoneyItem::WaitForPlayer() {
    const auto isPlayerNear = [this] {
        const Vec3 offset = PlayerControl::inst()->transform().position() - transform().position();
        // Compares squares, which saves the root: 25 means 5 units. An offset of (3, 0, 4) gives 9
        // + 16 = 25 and is just near enough. Height counts too.
        return glm::dot(offset, offset) <= DROPED_MONEY_BE_SUCKED_SQR_RANGE;
    };
    co_await engine::WaitSeconds(DROPED_MONEY_CAN_BE_SUCKED_WAIT_TIME);
    while (!isPlayerNear()) co_await engine::NextFrame();
    BeSucked(PlayerControl::inst()->sucker(), _moneyValue);
}

void MoneyItem::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != QuonTags::Player) return;
    // Closed before anything is paid, so that a second touch cannot pay the note again. The value
    // stays readable below, because Recycle clears it only when the flight ends.
    SetTrigger(false);
    BeSucked(other.object(), _moneyValue);
    GameManager& game = *GameManager::inst();
    game.HFT(_moneyValue);
    if (const auto keptIn = std::exchange(_keptIn, std::nullopt)) game.TakeLooseMoney(*keptIn, _moneyValue);
    AnalysticsUtil::CollectPickMoney(_moneyValue, game.money());
}

void MoneyItem::BatchBeSucked(std::span<const engine::Ref<MoneyItem>> notes, int totalValue, engine::SceneObject& sucker) {
    // An empty span has no front, and the share below would divide by zero.
    if (notes.empty()) return;
    const int others = static_cast<int>(notes.size()) - 1;
    // The first note takes the remainder, so the sum is exact: 23 over 5 notes gives a share of 4,
    // and the first gets 23 - 4 * 4 = 7.
    const int share = totalValue / (others + 1);
    notes.front()->BeSucked(sucker, totalValue - others * share);
    for (MoneyItem* note : notes.subspan(1)) note->BeSucked(sucker, share);
}

void MoneyItem::BeSucked(engine::SceneObject& sucker, int value) {
    _moneyValue = value;
    _tfSucker = sucker;
    // Ends a jump that is still running, whose completion could otherwise recycle the note or
    // reopen its trigger in mid-flight.
    KillTweens();
    QuonListExtend::AddSole(_lstMoney, this);

    const Vec3 position = transform().position();
    const float seconds = Random::Range(0.33f, 0.5f);
    const Vec3 away = engine::Normalized(QuonVector3Ext::Flat(position - sucker.position())) * Random::Range(1.0f, 3.0f);
    const Vec3 up = engine::UP * Random::Range(1.0f, 3.0f);
    _tlRotate = engine::tween::Rotate(transform(), engine::FromEuler(Random::InsideUnitSphere() * 180.0f), seconds);
    _tlMove = engine::tween::Move(transform(), position + away + up, seconds).OnComplete({this, [this] { StartRoutine(Home()); }});
}

engine::Routine MoneyItem::Home() {
    for (float passed = 0; passed < TIME_TO_SUCKER && _tfSucker;) {
        passed += engine::Time::delta();
        const float share = passed / TIME_TO_SUCKER;
        // Starts from where the note is now, so the pull grows and a moving sucker is followed. In
        // steps of 0.1 seconds the shares are 0.2, 0.4, 0.6, 0.8 and 1, leaving 0.8, 0.48, 0.19,
        // 0.04 and 0 of the way to a sucker at rest.
        transform().SetPosition(engine::Lerp(transform().position(), _tfSucker->position(), share));
        transform().SetLocalScale(engine::Lerp(transform().localScale(), Vec3(ARRIVAL_SCALE), share));
        co_await engine::NextFrame();
    }
    SuckEnd();
}

void MoneyItem::SuckEnd() {
    QuonListExtend::RemoveSole(_lstMoney, this);
    Recycle();
    MsgType::MONEY_CHANGE();
    SoundCache::PlayOneShotIntv(SoundCache::moneyIn, 1, ARRIVE_SOUND_SECONDS);
}

void MoneyItem::BatchOnSuckEnd() {
    // Takes the list away first, since SuckEnd removes each note from it and would disturb the
    // loop.
    for (MoneyItem* note : std::exchange(_lstMoney, {}))
        if (note) note->SuckEnd();
}

} // namespace pumvale
