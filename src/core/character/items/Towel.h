#pragma once

#include "core/character/items/HandItem.h"

namespace pumvale {

/// A towel: folded until somebody takes it, and then an animated one that fits a man or a woman.
class Towel final : public HandItem {
public:
    void ChangeAnim(bool isMan);
    void UpdateSpeed(float value) override;
    void Recycle() override;

    /// Further fields: `manAnim`, `womanAnims`. Child i + 1 of each one's object is look i.
    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Animator> _manAnim;
    engine::Ref<engine::Animator> _womanAnims;
};

} // namespace pumvale
