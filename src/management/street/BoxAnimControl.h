#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace pumvale {

/// A box that opens with an animation, and then hides its parent. Field: `anim`, with the trigger "open" and the two events below.
class BoxAnimControl final : public engine::Component {
public:
    void PlayOpenAinm(engine::Action onOpen);
    void OnOpen() { _onOpen(); }
    void OnOpenEnd() { object().parent()->SetActive(false); }

    void Describe(engine::Fields& field) override;

private:
    void OnWake() override;

    engine::Ref<engine::Animator> _anim;
    engine::Action _onOpen;
};

} // namespace pumvale
