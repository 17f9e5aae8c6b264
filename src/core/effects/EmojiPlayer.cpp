/*
 * Spawns pooled emoji, places them and animates many of them with tweens. The `Play` methods go
 * through `Pop`, which frees an emoji from its earlier tweens and parent before they set a new
 * parent, scale or rise. Level-up bursts can also be queued per button and played by a routine,
 * one at a time with a pause between them. Emoji on a bus are remembered as well, so that
 * `OnBusDestory` can detach them, and `Reset` forgets them.
 */
#include "core/effects/EmojiPlayer.h"

#include "core/camera/CameraManager.h"
#include "core/workout/FitnessPlayer.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/extend/Collections.h"
#include "foundation/pool/ObjectPooler.h"

#include <fmt/core.h>

namespace pumvale {

using engine::Random;
using engine::SceneObject;
using engine::UP;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

constexpr float QUICK_RISE = 0.33f;
constexpr float SLOW_RISE = 0.5f;
constexpr float LV_UP_GAP = 0.3f;

/// The tag of one of `count` variants, which are numbered from 1.
std::string AnyOf(std::string_view tagFormat, int count) {
    // The upper bound of the integer range is exclusive, so `count + 1` lets the last variant come
    // up: a count of 9 gives 1 to 9.
    return fmt::format(fmt::runtime(tagFormat), Random::Range(1, count + 1));
}

std::string AnyJoy() {
    return AnyOf(ObjectPoolerTags::JOY_EMOJI, 9);
}

} // namespace

void EmojiPlayer::Describe(engine::Fields& field) {
    field.Required("poolEmoji", _poolEmoji);
}

SceneObject& EmojiPlayer::Pop(std::string_view tag, Vec3 pos) {
    SceneObject& emoji = _poolEmoji->SpawnFromPool(tag);
    // The pool is a ring, so this one may still be rising over somebody else.
    engine::Tween::KillAllOf(emoji);
    emoji.SetParent(nullptr);
    emoji.SetPosition(pos);
    return emoji;
}

void EmojiPlayer::PopOnHolder(std::string_view tag, SceneObject& holder, Vec3 pos, float scale) {
    SceneObject& emoji = Pop(tag, pos);
    emoji.SetParent(&holder);
    emoji.SetLocalScale(0);
    tween::Scale(emoji, scale, 1);
    // The local height is read after parenting, so the rise starts from the emoji's place in the
    // holder's space.
    tween::MoveLocal(emoji, tween::Axis::Y, emoji.localPosition().y + 1, SLOW_RISE);
}

void EmojiPlayer::PopRising(std::string_view tag, Vec3 pos, float rise) {
    SceneObject& emoji = Pop(tag, pos);
    emoji.SetLocalScale(1 + Random::Value());
    // `Pop` left the emoji without a parent, so local height and world height are the same here.
    tween::MoveLocal(emoji, tween::Axis::Y, pos.y + rise, QUICK_RISE);
}

std::string EmojiPlayer::NextAngryTag() {
    // The exchange returns the old index and stores the other: `unlike0`, `unlike1`, then
    // `unlike0` again.
    return fmt::format("unlike{}", std::exchange(_idxUnlikeLoop, 1 - _idxUnlikeLoop));
}

void EmojiPlayer::PlaySad(SceneObject& holder, Vec3 pos) {
    PopOnHolder("sad1", holder, pos, 4);
}

void EmojiPlayer::PlayGood(SceneObject& holder, Vec3 pos) {
    PopOnHolder(AnyOf("good{}", 5), holder, pos, 0.8f);
}

void EmojiPlayer::PlayHeal(Vec3 pos) {
    Pop("heal", pos + UP * Random::Value() * 3.0f);
}

void EmojiPlayer::PlayUnlock(Vec3 pos) {
    Pop("unlock", pos + UP * 3.0f).SetLocalScale(7.5f);
}

void EmojiPlayer::PlayStaffUnlock(Vec3 pos) {
    Pop("staff", pos + UP).SetLocalScale(2);
}

void EmojiPlayer::PlayOpenBox(Vec3 pos) {
    Pop("openBox", pos).SetLocalScale(2);
}

void EmojiPlayer::PlayFood(Vec3 pos) {
    Pop(AnyOf("food{}", 3), pos);
}

void EmojiPlayer::PlayEmojiInBus(Vec3 pos, SceneObject& holder) {
    SceneObject& emoji = Pop(NextAngryTag(), pos + UP * 2.0f);
    emoji.SetParent(&holder);
    QuonListExtend::AddSole(_lstEmojiInBus, &emoji);
    tween::Scale(emoji, 1.5f, QUICK_RISE);
    // The emoji starts 2 above `pos`, so this lifts it by a further 1 to 4.
    tween::Move(emoji, tween::Axis::Y, pos.y + 2 + Random::Range(1.0f, 4.0f), SLOW_RISE);
}

void EmojiPlayer::PlayJoyRdmInScreen(Vec3 pos) {
    PopRising(AnyJoy(), pos, 3.5f);
}

void EmojiPlayer::PlaySadRdmInScreen(Vec3 pos) {
    PopRising(AnyOf(ObjectPoolerTags::SAD_EMOJI, 4), pos, 3.5f);
}

void EmojiPlayer::PlayAngryRdmInScreen(Vec3 pos) {
    if (CameraManager::IsTargetInScreen(pos)) PopRising(NextAngryTag(), pos, 6);
}

void EmojiPlayer::PlayFollowJoyRdm(SceneObject& parent) {
    SceneObject& emoji = Pop(AnyJoy(), parent.position());
    emoji.SetParent(&parent);
    emoji.SetLocalScale(1);
    tween::MoveLocal(emoji, tween::Axis::Y, parent.position().y + 6, QUICK_RISE);
}

void EmojiPlayer::PlayLvUp(Vec3 pos) {
    Pop("lvup", pos);
}

void EmojiPlayer::PlayLvUp(BtnType type) {
    if (type == BtnType::Max) return;
    Pop(fmt::format(ObjectPoolerTags::LV_UP, static_cast<int>(type)), FitnessPlayer::inst()->transform().position()).SetLocalScale(1);
}

void EmojiPlayer::AddPlayLvUpCount(int idx, int count) {
    // Replaces the count instead of adding to it, and throws for an index outside the buttons.
    _lstPlayLvUpCount.at(idx) = count;
}

void EmojiPlayer::PlayLvUp() {
    // Ends an earlier run first, so that two never play the same counts at once.
    StopPlayLvUp();
    _lvUpRoutine = StartRoutine(PlayWaitingLvUps());
}

void EmojiPlayer::StopPlayLvUp() {
    StopRoutine(_lvUpRoutine);
}

engine::Routine EmojiPlayer::PlayWaitingLvUps() {
    co_await engine::WaitSeconds(LV_UP_GAP);
    for (std::size_t button = 0; button < _lstPlayLvUpCount.size(); ++button) {
        for (int played = 0; played < _lstPlayLvUpCount[button]; ++played) {
            PlayLvUp(static_cast<BtnType>(button));
            co_await engine::WaitSeconds(LV_UP_GAP);
        }
        // Cleared only after the button's last burst: if 3 wait and the routine is stopped after
        // 2, the next run plays all 3 again.
        _lstPlayLvUpCount[button] = 0;
    }
}

void EmojiPlayer::OnBusDestory() {
    // A pooled emoji that is still a child would be destroyed together with the bus.
    for (const auto& emoji : _lstEmojiInBus)
        if (emoji) emoji->SetParent(nullptr);
}

void EmojiPlayer::Reset() {
    _lstEmojiInBus.clear();
    _poolEmoji->Rebirth();
}

} // namespace pumvale
