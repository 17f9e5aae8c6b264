#pragma once

#include "management/items/ItemFacilities.h"

namespace pumvale {

class ColaVendingScreen;
class ItemBox;
class TipsWorldUI;

/// A stand whose stock lies on show in an `ItemBox` of `maxItemNum` slots. Further field: `tipsUI`, shown while it is empty.
class OpenStand : public ItemFacilities {
public:
    void InitCount() override;
    void AddItem(HandItem& item) override;
    HandItem* BuyOneItem() override;
    void FillUp();

    void Describe(engine::Fields& field) override;

protected:
    explicit OpenStand(float itemScale) : _itemScale(itemScale) {}

    engine::Ref<ItemBox> _box;

private:
    void ChangeCount(int delta);
    void UpdateTip();

    float _itemScale;
    engine::Ref<TipsWorldUI> _tipsUI;
};

/// The drink stand, which takes its price and camera from its `roomControl`. Further field: `drinkBox`.
class DrinkFacilities final : public OpenStand {
public:
    DrinkFacilities() : OpenStand(1.5f) {}

    void Describe(engine::Fields& field) override;
};

/// The towel stand. Further fields: `towelBox`, `unlockTf` (the level-up camera's place), `ticketPrice` (unless it is in a room).
class TowelFacilities final : public OpenStand {
public:
    TowelFacilities() : OpenStand(1) {}

    int ticketPrice() const override { return _roomControl ? Facilities::ticketPrice() : _ticketPrice; }
    engine::SceneObject& GetLvUpCameraTf() override { return *_unlockTf; }

    void Describe(engine::Fields& field) override;

private:
    Anchor _unlockTf;
    int _ticketPrice = 0;
};

/// The vending machine: it hands out no bottle. Price and camera are its `roomControl`'s. Further field: `screen`.
class ColaStore final : public ItemFacilities {
public:
    void InitCount() override;
    void AddItem(HandItem& item) override;
    HandItem* BuyOneItem() override;

    void Describe(engine::Fields& field) override;

private:
    void ChangeCount(int delta);

    engine::Ref<ColaVendingScreen> _screen;
};

} // namespace pumvale
