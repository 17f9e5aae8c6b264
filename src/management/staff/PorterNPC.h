#pragma once

#include "core/character/CharacterTypes.h"
#include "management/staff/NpcBase.h"

namespace pumvale {

class GoodsStacker;
class ItemFacilities;
class ItemStorage;

/// Carries one kind of item from the shelves to the stands. Hire it only after every stand of that kind is built.
/// Further fields: `itemType`, `stacker`.
class PorterNPC final : public NpcBase {
public:
    HandItemType itemType() const { return _itemType; }
    GoodsStacker& stacker() const { return *_stacker; }
    /// The stand that it serves and the shelf that it uses.
    ItemFacilities* itemFacilities() const { return _itemFacilities; }
    ItemStorage* itemStorage() const { return _itemStorage; }

    void OnUnLock() override;
    void WorkLevelUp() override;
    engine::SceneObject* GetRestPosTf() const override { return _itemFacilities ? nullptr : NpcBase::GetRestPosTf(); }

    void SetitemFacilities(ItemFacilities& stand);
    /// With `isGet`, it goes there to put items back.
    void OnMoveToPorter(ItemStorage& shelf, bool isGet);
    void StopPorter();
    /// Its stand does not need it any more.
    bool CheckPorter();
    /// It carries enough for its stand, or all that it can.
    bool OnPorter() const;

    void Describe(engine::Fields& field) override;

private:
    void OnStart() override;

    HandItemType _itemType = HandItemType::Drinks;
    engine::Ref<GoodsStacker> _stacker;
    engine::Ref<ItemFacilities> _itemFacilities;
    engine::Ref<ItemStorage> _itemStorage;
};

} // namespace pumvale
