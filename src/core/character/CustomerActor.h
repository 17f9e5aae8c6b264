#pragma once

#include "core/character/CharacterTypes.h"
#include "core/machine/RidesType.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace pumvale {

class HandItem;
class HandItemControl;

/// Drives a body model's animator for the game, and looks after the towels and bottles that the character carries.
class CustomerActor final : public engine::Component {
public:
    /// Makes the model this actor's body.
    void InitOutLook(engine::SceneObject& model);

    void ChangeAnim(RidesType ridesType, bool isTrue, int skinId);
    void ChangeAnim(HandItemType handItemType, bool isTrue);
    /// Shows or hides the barbell or dumbbells that go with a ride.
    void ChangeHandItemSkin(RidesType ridesType, bool isShow, int skinId);

    void AddItem(HandItem& item, bool isPlay);
    /// Uses the carried items one after another.
    void StartLoopAnim();
    void StopLoopAnim();
    /// Returns every carried item to its pool.
    void ClearItem();

    /// Rests plainly or with one of the carried items, at random.
    void OnRest(int actionIdx, bool isSeat);
    void OnRestEnd();

    /// How fast the character travels.
    void UpdateSpeed(float speed);
    /// How fast the animator plays.
    void UpdateAnmSpeed(float speed);
    void StopAnim(bool isStop);

    void DisPlayDance(bool isPlay, int danceidx);
    void OnArgue(bool isArgue, int argueAnimIdx);
    void OnHurt(bool isHurt);
    void OnSleep(bool isSleep);
    void OnSwim(bool isSwim);
    void OnRun(bool isRun);
    void SetRunFast(bool isFast);
    void SetRunOver(bool isOver);
    void SetAnimLoop(bool isLoop);
    void SetAnimTrg();

    /// Fields: `anmChar`, `handItemControl`; not needed where `InitOutLook` brings the body.
    void Describe(engine::Fields& field) override;

private:
    HandItem* currentItem() const;
    void PlayNextItem();
    void PlayCurrentItem();
    void StopCurrentItem();

    engine::Ref<engine::Animator> _anmChar;
    engine::Ref<HandItemControl> _handItemControl;
    std::vector<engine::Ref<HandItem>> _lstItem;
    int _curItemIdx = -1;
    float _anmSpeed = 1;
};

} // namespace pumvale
