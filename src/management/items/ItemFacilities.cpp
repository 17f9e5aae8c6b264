/*
 * Keeps a stand's count of goods, a porter's claim on it and its loading mode, and has the HUD ask
 * for goods that customers are waiting for. InitState reads the count from the hub's saved number,
 * and subclasses change it as goods come and go. OnUpdate works out the tip afresh from the count
 * and the queues, so a sale or delivery need not announce itself.
 */
#include "management/items/ItemFacilities.h"

#include "core/config/PrefsDef.h"
#include "core/state/GameManager.h"
#include "engine/storage/Settings.h"
#include "management/desks/FiniteQueuer.h"
#include "management/desks/TicketGate.h"
#include "management/staff/PorterNPC.h"
#include "services/ads/offers/ADItemBox.h"
#include "ui/gym/GameFrameWindow.h"

namespace pumvale {

void ItemFacilities::Describe(engine::Fields& field) {
    Facilities::Describe(field);
    field("maxItemNum", _maxItemNum);
    field("tfRestock", _tfRestock);
    field("itemType", _itemType);
    field("idHub", _idHub);
    field("itemBox", _itemBox);
    field.Check(_maxItemNum > 0, "maxItemNum must be above 0");
}

void ItemFacilities::InitState() {
    InitCount();
    if (_itemBox) _itemBox->CheckingShowUp(*this);
}

void ItemFacilities::InitCount() {
    // With maxItemNum 8, a saved 12 becomes 8.
    _curItemCount = std::clamp(GameManager::inst()->GetItemInHub(_idHub), 0, _maxItemNum);
}

bool ItemFacilities::IsNeedFilling(PorterNPC& porter) {
    // Until FillingEnd drops the claim, other porters get false.
    if (!_porterNPC && needCount() > 0) _porterNPC = porter;
    return _porterNPC == &porter;
}

void ItemFacilities::SetLoadItemMode(LoadItemMode mode) {
    const LoadItemMode before = std::exchange(_loadItemMode, mode);
    // Leaving AUTO ends here, so the box's own loading does not start the box again.
    if (mode != LoadItemMode::STOP || before == LoadItemMode::AUTO || !_itemBox) return;

    _itemBox->StartAutoLoadItem();
    const std::string_view carried = _itemType == HandItemType::Drinks ? PrefsDef::CARRY_WATER : PrefsDef::CARRY_TOWEL;
    // Drinks and other goods have separate flags, so the box fades in here once for either kind.
    if (engine::Settings::GetInt(carried) == 1) return;
    engine::Settings::SetInt(carried, 1);
    _itemBox->FadeIn();
}

bool ItemFacilities::IsKeepingCustomersWaiting() const {
    if (!isItemSoldOut() || (_itemBox && _itemBox->canLoad())) return false;
    return std::ranges::any_of(_arrTicketGates, [](const TicketGate* gate) { return !gate->queue().queueNull(); });
}

void ItemFacilities::OnUpdate() {
    // A waiting queue brings the tip up, but only new stock takes it down: it stays if the
    // customers leave.
    const bool isShow = _onShowUI ? isItemSoldOut() : IsKeepingCustomersWaiting();
    const auto hud = GameFrameWindow::Inst();
    if (std::exchange(_onShowUI, isShow) == isShow || !hud) return;
    if (isShow)
        hud->ShowTips(_itemType);
    else
        hud->HideTips(_itemType);
}

} // namespace pumvale
