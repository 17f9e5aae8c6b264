/*
 * Runs a box through a cycle: offer, supply, hidden, and offer again. `CheckingShowUp` picks the
 * starting state from the stock saved in the hub, and has to run first because it sets the stand
 * that the supply feeds. Touching the offer opens a window, `Rewarded` turns the box into a
 * supply, and a timer then moves items to the stand one by one. The last item hides the box and
 * starts the wait for the next offer.
 */
#include "services/ads/offers/ADItemBox.h"

#include "core/config/PrefsDef.h"
#include "core/state/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Settings.h"
#include "foundation/base/QuonTags.h"
#include "foundation/ui/WindowManager.h"
#include "management/PopIn.h"
#include "management/items/ItemBox.h"
#include "management/items/ItemFacilities.h"
#include "ui/world/NumTipsWorldUI.h"

namespace pumvale {

namespace {
constexpr float SUPPLY_SECONDS = 0.1f;
}

void ADItemBox::Describe(engine::Fields& field) {
    field("idHub", _idHub);
    field("window4Open", _window4Open);
    field.Required("itemBoxArray", _itemBoxArray);
    field.Required("anim", _anim);
    field("fx", _fx);
    field("itemType", _itemType);
    field("adCD", _adCD);
    field.Required("ui", _ui);
}

engine::SceneObject& ADItemBox::model() const {
    return _anim->object();
}

void ADItemBox::ShowOffer(bool isShow) {
    engine::Ref(GetComponent<engine::Collider>())->SetEnabled(isShow);
    Show(_fx, isShow);
    _ui->object().SetActive(isShow);
}

void ADItemBox::CheckingShowUp(ItemFacilities& itemFacilities) {
    _itemFacilities = itemFacilities;
    ShowOffer(false);
    model().SetActive(false);
    if (engine::Settings::GetInt(_itemType == TOWELS ? PrefsDef::CARRY_TOWEL : PrefsDef::CARRY_WATER) != 1) return;

    const int stock = GameManager::inst()->GetItemInHub(_idHub);
    if (stock > 0)
        BecomeSupplyBox(stock);
    else
        FadeIn();
}

void ADItemBox::FadeIn() {
    // An active model means that an offer or a supply is already out, so a late timer can't lay an
    // offer over it.
    if (model().activeSelf()) return;
    for (ItemBox* crate : _itemBoxArray) crate->object().SetActive(crate == _itemBoxArray.front());
    _itemBoxArray.front()->FillUp();
    ShowOffer(true);
    _tlFade = PopIn(model(), engine::Vec3(1));
    _anim->SetTrigger("Idle");
    _ui->ShowUI("+12");
}

void ADItemBox::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != QuonTags::CFO) return;
    // Off at once, so that further contacts don't open the window again. `ShowOffer(true)` turns
    // it back on.
    GetComponent<engine::Collider>()->SetEnabled(false);
    lastADItemBox = this;
    WindowManager::Open(_window4Open, _itemType);
}

void ADItemBox::Rewarded(int itemNum) {
    GameManager::inst()->SetItemInHub(_idHub, itemNum);
    BecomeSupplyBox(itemNum);
}

void ADItemBox::BecomeSupplyBox(int itemNum) {
    ShowOffer(false);
    model().SetActive(true);
    _curItemNum = 0;
    for (ItemBox* crate : _itemBoxArray) {
        // Each crate is asked to take what the ones before it left over: of 8 towels, if the first
        // holds 6, the second is asked for 2. The sum of the real counts becomes the stock.
        crate->InitCount(itemNum - _curItemNum, 1);
        crate->object().SetActive(!crate->isNull());
        _curItemNum += crate->curCount();
    }
    _anim->SetTrigger("Drop");
    StartAutoLoadItem();
}

void ADItemBox::StartAutoLoadItem() {
    // A stand in manual mode is left alone, and `_onLoad` keeps a second call from starting the
    // supply twice.
    if (!canLoad() || _onLoad || _itemFacilities->loadItemMode() == LoadItemMode::MANUAL || _itemFacilities->needCount() <= 0) return;
    _onLoad = true;
    _itemFacilities->SetLoadItemMode(LoadItemMode::AUTO);
    ui::Timers::Every(SUPPLY_SECONDS, {this, &ADItemBox::AutoSupplyItem});
}

void ADItemBox::AutoSupplyItem() {
    // The stand is full but stock remains, so the box stays out and `StartAutoLoadItem` can resume
    // later.
    if (_itemFacilities->needCount() <= 0) return StopLoadItem();

    // Searches from the back, so the last crate empties first. There is one to find as long as
    // `_curItemNum` matches the crates' contents.
    ItemBox& crate = **std::find_if(_itemBoxArray.rbegin(), _itemBoxArray.rend(), [](const ItemBox* box) { return !box->isNull(); });
    _itemFacilities->AddItem(*crate.GetItem());
    // Saved after each item, so that `CheckingShowUp` can rebuild the supply with what is left.
    GameManager::inst()->SetItemInHub(_idHub, --_curItemNum);
    crate.object().SetActive(!crate.isNull());
    if (canLoad()) return;
    // The timer has to end here, since another tick would find no filled crate to take from.
    StopLoadItem();
    OnClose();
}

void ADItemBox::StopLoadItem() {
    _onLoad = false;
    _itemFacilities->SetLoadItemMode(LoadItemMode::STOP);
    ui::Timers::Remove({this, &ADItemBox::AutoSupplyItem});
}

void ADItemBox::OnClose() {
    ShowOffer(false);
    model().SetActive(false);
    engine::Kill(_tlFade);
    ui::Timers::After(_adCD, {this, &ADItemBox::FadeIn});
}

} // namespace pumvale
