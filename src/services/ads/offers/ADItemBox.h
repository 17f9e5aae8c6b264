#pragma once

#include "core/state/Records.h"
#include "engine/scene/Component.h"
#include "ui/WindowId.h"

namespace engine {
class Animator;
class Tween;
} // namespace engine

namespace pumvale {

class ItemBox;
class ItemFacilities;
class NumTipsWorldUI;

/// A box beside a stand: an offer of items for a video, and then a supply that feeds the stand. The trigger is on its own object.
///
/// Fields: `itemType` (0 drinks, 1 towels), `idHub`, `itemBoxArray` (one crate of 12 drinks, or two of 6 towels), `anim` (on the model,
/// a child that holds the crates; triggers "Idle" and "Drop"), `fx`, `ui`, `adCD`, `window4Open`.
class ADItemBox final : public engine::Component {
public:
    static constexpr int DRINKS = 0, TOWELS = 1;

    /// The box whose window was opened last.
    static inline engine::Ref<ADItemBox> lastADItemBox;

    /// It has stock.
    bool canLoad() const { return _curItemNum > 0; }

    void CheckingShowUp(ItemFacilities& itemFacilities);
    /// Shows the offer.
    void FadeIn();
    void Rewarded(int itemNum);
    void StartAutoLoadItem();
    /// Hides it until the offer returns.
    void OnClose();

    void Describe(engine::Fields& field) override;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    engine::SceneObject& model() const;
    void ShowOffer(bool isShow);
    void BecomeSupplyBox(int itemNum);
    void AutoSupplyItem();
    void StopLoadItem();

    ItemHubID _idHub = ItemHubID::ADItemBox1;
    WindowId _window4Open = WindowId::ITEM_BOX;
    std::vector<engine::Ref<ItemBox>> _itemBoxArray;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::SceneObject> _fx;
    int _itemType = DRINKS;
    float _adCD = 30;
    engine::Ref<NumTipsWorldUI> _ui;

    int _curItemNum = 0;
    engine::Ref<ItemFacilities> _itemFacilities;
    engine::Ref<engine::Tween> _tlFade;
    bool _onLoad = false;
};

} // namespace pumvale
