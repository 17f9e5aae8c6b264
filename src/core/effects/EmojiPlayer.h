#pragma once

#include "core/tables/BtnType.h"
#include "foundation/base/SingletonMonoBase.h"

#include <array>

namespace pumvale {

class ObjectPooler;

/// Pops short-lived emoji and bursts from a pool of its own.
class EmojiPlayer final : public SingletonMonoBase<EmojiPlayer> {
public:
    void PlaySad(engine::SceneObject& holder, engine::Vec3 pos);
    void PlayGood(engine::SceneObject& holder, engine::Vec3 pos);
    void PlayHeal(engine::Vec3 pos);
    void PlayUnlock(engine::Vec3 pos);
    void PlayStaffUnlock(engine::Vec3 pos);
    void PlayOpenBox(engine::Vec3 pos);
    void PlayFood(engine::Vec3 pos);
    void PlayEmojiInBus(engine::Vec3 pos, engine::SceneObject& holder);
    void PlayJoyRdmInScreen(engine::Vec3 pos);
    void PlaySadRdmInScreen(engine::Vec3 pos);
    void PlayFollowJoyRdm(engine::SceneObject& parent);
    /// Pops nothing for a point outside the middle of the screen.
    void PlayAngryRdmInScreen(engine::Vec3 pos);
    void PlayLvUp(engine::Vec3 pos);
    /// That button's burst, at the avatar.
    void PlayLvUp(BtnType type);

    /// Sets how many bursts of button `idx` wait for the player to be back.
    void AddPlayLvUpCount(int idx, int count);
    /// Plays the waiting bursts one after another.
    void PlayLvUp();
    void StopPlayLvUp();

    /// Lets go of the emoji that ride on a holder which is about to go.
    void OnBusDestory();
    void Reset();

    /// Fields: `poolEmoji`.
    void Describe(engine::Fields& field) override;

private:
    engine::SceneObject& Pop(std::string_view tag, engine::Vec3 pos);
    void PopOnHolder(std::string_view tag, engine::SceneObject& holder, engine::Vec3 pos, float scale);
    void PopRising(std::string_view tag, engine::Vec3 pos, float rise);
    std::string NextAngryTag();
    engine::Routine PlayWaitingLvUps();

    engine::Ref<ObjectPooler> _poolEmoji;
    std::vector<engine::Ref<engine::SceneObject>> _lstEmojiInBus;
    int _idxUnlikeLoop = 0;
    std::array<int, static_cast<int>(BtnType::Max)> _lstPlayLvUpCount{};
    engine::RoutineId _lvUpRoutine = 0;
};

} // namespace pumvale
