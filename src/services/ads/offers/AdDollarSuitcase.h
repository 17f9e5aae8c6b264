#pragma once

#include "foundation/base/SingletonMonoBase.h"

namespace engine {
class Tween;
}

namespace pumvale {

class SuitcaseNumTipsWorlUI;

/// One stack of suitcases, with its `SuitcaseSit`. The public members are its fields.
class ListSuitcase final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> arrObj;
    std::vector<engine::Ref<SuitcaseNumTipsWorlUI>> arrUI;

    void ShowNumTips();
    void HideNumTips();

    void Describe(engine::Fields& field) override;
};

/// The suitcases that pay money for a video, and come back a while after they were used.
/// Fields: `objBox` (optional: pops up with them), `arrListSuitcase` (children: one more stack shows at each gym level).
class AdDollarSuitcase final : public SingletonMonoBase<AdDollarSuitcase> {
public:
    static constexpr float ITV_SHOW_UP = 30;

    void CheckingShowUp();
    void Rewarded();
    void FadeIn();
    void FadeOut();

    void Describe(engine::Fields& field) override;

private:
    void RidesUnlocked();

    engine::Ref<engine::SceneObject> _objBox;
    std::vector<engine::Ref<ListSuitcase>> _arrListSuitcase;
    engine::Ref<engine::Tween> _tlFade;
};

} // namespace pumvale
