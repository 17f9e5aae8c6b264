#pragma once

#include "core/character/CharacterTypes.h"
#include "core/state/Records.h"
#include "management/facilities/Facilities.h"

namespace pumvale {

class ADItemBox;
class HandItem;
class PorterNPC;

/// Who is loading a stand: nobody, so that it sells; its advert box; or a carrier.
enum class LoadItemMode { STOP, AUTO, MANUAL };

/// A stand that sells towels or drinks. Carriers unload in a trigger tagged "ItemBuy" on it or below it.
///
/// Further fields: `itemType`, `maxItemNum`, `idHub`, `tfRestock` (in that trigger), `itemBox` (its `ADItemBox`; optional).
class ItemFacilities : public Facilities {
public:
    ItemFacilities() { _facilitieType = FacilitieType::Item; }

    HandItemType itemType() const { return _itemType; }
    engine::SceneObject& tfRestock() const { return *_tfRestock; }
    int needCount() const { return _maxItemNum - _curItemCount; }
    bool isItemSoldOut() const { return _curItemCount <= 0; }
    /// Customers queue at it for nothing, and its box cannot help: the HUD asks the player for goods.
    bool IsKeepingCustomersWaiting() const;
    LoadItemMode loadItemMode() const { return _loadItemMode; }
    void SetLoadItemMode(LoadItemMode mode);

    void InitState() override;
    virtual void InitCount();
    virtual void AddItem(HandItem&) {}
    virtual HandItem* BuyOneItem() { return nullptr; }

    /// Whether this porter is to fill it. An unclaimed stand with room becomes this porter's.
    bool IsNeedFilling(PorterNPC& porter);
    void FillingEnd() { _porterNPC = nullptr; }

    void Describe(engine::Fields& field) override;

protected:
    int _maxItemNum = 0;
    HandItemType _itemType = HandItemType::Drinks;
    ItemHubID _idHub = ItemHubID::Sell1;
    engine::Ref<ADItemBox> _itemBox;
    int _curItemCount = 0;

private:
    void OnUpdate() override;

    Anchor _tfRestock;
    engine::Ref<PorterNPC> _porterNPC;
    LoadItemMode _loadItemMode = LoadItemMode::STOP;
    bool _onShowUI = false;
};

} // namespace pumvale
