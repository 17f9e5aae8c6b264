#pragma once

#include "core/character/CharacterTypes.h"
#include "engine/scene/Component.h"
#include "management/Anchor.h"

namespace engine {
class Animator;
}

namespace pumvale {

class GarbageCan;
class HandItem;
class ItemFacilities;
class ItemStorage;

/// The towels or bottles that the player or a porter carries. The trigger on its object meets shelves, stands and garbage cans.
///
/// Fields: `lstDrinkTf` and `lstTowelTf` (the places from the bottom, at least 10 of each), `isPlayer`, `anim` (only a porter's).
class GoodsStacker final : public engine::Component {
public:
    bool hasItem() const { return !_lstitem.empty(); }
    int count() const { return static_cast<int>(_lstitem.size()); }
    HandItemType itemType() const { return _itemType; }
    /// It holds that many, or all that it can.
    bool OnPorter(int needCount) const { return count() >= std::min(needCount, capacity()); }

    /// Whether it may put items back on a shelf.
    bool CanStok() const { return _canStok; }
    void SetCanStok(bool canStok);
    void SetHandItemType(HandItemType itemType) { _itemType = itemType; }
    void SetCarryNum(int carryNum) { _maxCarryNum = carryNum; }
    void PlayWorkAnim(bool isWork);

    void Describe(engine::Fields& field) override;

private:
    enum class Transfer { None, Load, PutBack, Unload, Discard };

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    const std::vector<Anchor>& places() const { return _itemType == HandItemType::Drinks ? _lstDrinkTf : _lstTowelTf; }
    int capacity() const { return std::min(_maxCarryNum, static_cast<int>(places().size())); }
    void EnterShelf(ItemStorage& shelf);
    void EnterStand(ItemFacilities& stand);
    void Begin(Transfer transfer, engine::Component& partner);
    void End();
    /// Moves one item.
    void Step();
    /// These tell whether the transfer goes on.
    bool Load(ItemStorage& shelf);
    bool PutBack(ItemStorage& shelf);
    bool Unload(ItemFacilities& stand);
    bool Discard(GarbageCan& can);
    HandItem& HandOver();
    void Report();

    std::vector<Anchor> _lstDrinkTf, _lstTowelTf;
    engine::Ref<engine::Animator> _anim;
    bool _isPlayer = false;

    int _maxCarryNum = 0;
    std::vector<engine::Ref<HandItem>> _lstitem;
    HandItemType _itemType = HandItemType::None;
    bool _canStok = true;
    Transfer _transfer = Transfer::None;
    /// The shelf, stand or can of the transfer, and the tag of its trigger.
    engine::Ref<engine::Component> _partner;
    std::string _partnerTag;
    /// The transfer has not been reported yet.
    bool _isAnalysticsUtil = false;
};

} // namespace pumvale
