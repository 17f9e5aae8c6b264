/*
 * Implements stands that show their goods in a box, and a machine that shows a number. Single
 * sales and deliveries go through ChangeCount, which keeps the count, the hub's saved number and
 * the display in step. A delivery that fills the stand also ends the porter's claim on it.
 */
#include "management/items/Stands.h"

#include "core/character/items/HandItem.h"
#include "core/state/GameManager.h"
#include "management/items/ItemBox.h"
#include "services/ads/offers/ADItemBox.h"
#include "ui/world/ColaVendingScreen.h"
#include "ui/world/TipsWorldUI.h"

namespace pumvale {

void OpenStand::Describe(engine::Fields& field) {
    ItemFacilities::Describe(field);
    field.Required("tipsUI", _tipsUI);
}

void OpenStand::InitCount() {
    // Must come first: the box is laid out from the count that this call loads and clamps.
    ItemFacilities::InitCount();
    _box->InitCount(_curItemCount, _itemScale);
    UpdateTip();
}

void OpenStand::AddItem(HandItem& item) {
    _box->AddItem(item, _itemScale);
    ChangeCount(1);
    if (needCount() <= 0) FillingEnd();
}

HandItem* OpenStand::BuyOneItem() {
    HandItem* item = _box->GetItem();
    // An empty box gives null, and the count then stays as it is.
    if (item) ChangeCount(-1);
    if (_itemBox) _itemBox->StartAutoLoadItem();
    return item;
}

void OpenStand::FillUp() {
    _box->FillUp(_itemScale);
    _curItemCount = _maxItemNum;
    UpdateTip();
}

void OpenStand::ChangeCount(int delta) {
    _curItemCount += delta;
    GameManager::inst()->SetItemInHub(_idHub, _curItemCount);
    UpdateTip();
}

void OpenStand::UpdateTip() {
    if (isItemSoldOut())
        _tipsUI->ShowUI();
    else
        _tipsUI->HideUI();
}

void DrinkFacilities::Describe(engine::Fields& field) {
    OpenStand::Describe(field);
    // OpenStand uses the box unchecked, so a subclass has to bind it, under a field name of its
    // own.
    field.Required("drinkBox", _box);
}

void TowelFacilities::Describe(engine::Fields& field) {
    OpenStand::Describe(field);
    field.Required("towelBox", _box);
    field("unlockTf", _unlockTf);
    field("ticketPrice", _ticketPrice);
}

void ColaStore::Describe(engine::Fields& field) {
    ItemFacilities::Describe(field);
    field.Required("screen", _screen);
}

void ColaStore::InitCount() {
    ItemFacilities::InitCount();
    _screen->UpdateCnt(_curItemCount);
}

void ColaStore::AddItem(HandItem& item) {
    item.ChangeParent(object(), 1, true);
    ChangeCount(1);
    if (needCount() <= 0) FillingEnd();
}

HandItem* ColaStore::BuyOneItem() {
    // Nothing here stops the count from falling below 0, so callers check isItemSoldOut first. The
    // null result is normal for a sale here, not a failure.
    ChangeCount(-1);
    return nullptr;
}

void ColaStore::ChangeCount(int delta) {
    _curItemCount += delta;
    GameManager::inst()->SetItemInHub(_idHub, _curItemCount);
    _screen->UpdateCnt(_curItemCount);
}

} // namespace pumvale
