/*
 * Runs the upgrade buttons, from showing level and price to taking payment. UpdateLvBtn reads the
 * level and price, then UpdateState compares that price with the balance and stores the way to pay
 * as the page of ctrlAd. OnBtnClick acts on that page, and a successful payment ends in LevelUp,
 * which runs both updates again. A static list of buttons serves the automatic purchase and the
 * highest-price query.
 */
#include "ui/game/UILvUpItemBtn.h"

#include "core/state/GameManager.h"
#include "core/text/GameText.h"
#include "foundation/base/MsgType.h"
#include "services/ads/ADTrader.h"
#include "services/ads/AdLabor.h"
#include "services/ads/AdSceneName.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/WinTool.h"

#include <algorithm>

namespace pumvale::UI::Game {

namespace {
constexpr int MAX_MONEY_WITHOUT_BUTTONS = 100;
constexpr float UNAFFORDABLE_ALPHA = 0.5f;
constexpr float VIDEO_POLL_SECONDS = 1;
} // namespace

void UILvUpItemBtn::AutoLvUpBtn() {
    UILvUpItemBtn* cheapest = nullptr;
    // Buttons at the highest level are skipped, because their price of 0 would otherwise win. On
    // equal prices the earlier button is kept.
    for (UILvUpItemBtn* button : _lstBtn)
        if (!button->isMaxLv() && (!cheapest || button->_money < cheapest->_money)) cheapest = button;
    if (cheapest && GameManager::inst()->money() >= cheapest->_money) cheapest->OnBtnClick();
}

int UILvUpItemBtn::GetMaxMoney() {
    if (_lstBtn.empty()) return MAX_MONEY_WITHOUT_BUTTONS;
    return std::ranges::max(_lstBtn, {}, [](const UILvUpItemBtn* button) { return button->_money; })->_money;
}

int UILvUpItemBtn::PicturePage(BtnType type) {
    const bool hasSecondPicture = type != BtnType::Money && GameManager::inst()->gameTheme() == ThemeType::Bike_Run;
    // In Bike_Run the types other than Money have a second picture two pages further on, so a type
    // with value 1 uses page 3 there and page 1 elsewhere.
    return static_cast<int>(type) + (hasSecondPicture ? 2 : 0);
}

void UILvUpItemBtn::ConstructFromXML() {
    _lstBtn.emplace_back(this);
}

void UILvUpItemBtn::Dispose() {
    // Taken off the static list, so that AutoLvUpBtn and GetMaxMoney no longer consider this
    // button.
    std::erase(_lstBtn, this);
    Button::Dispose();
}

void UILvUpItemBtn::InitLvBtn(BtnType btnType) {
    _btnType = btnType;
    ctrlType->SetPage(PicturePage(btnType));
    onClick += {this, &UILvUpItemBtn::OnBtnClick};
    for (engine::Event<>* change : {&MsgType::MONEY_CHANGE, &MsgType::CONPON_CHANGE})
        if (!change->Contains({this, &UILvUpItemBtn::UpdateState})) *change += {this, &UILvUpItemBtn::UpdateState};
    UpdateLvBtn();
    UpdateState();
}

void UILvUpItemBtn::UpdateLvBtn() {
    const GameManager& game = *GameManager::inst();
    int level = 0;
    // GetBtnLv writes the level into its second argument and returns whether it is the highest.
    const bool isMax = game.GetBtnLv(_btnType, level);
    _money = isMax ? 0 : game.GetBtnCost(_btnType, level);

    ctrlLv->SetPage(isMax ? 1 : 0);
    SetTouchable(!isMax);
    txtLv->SetVar("level", level);
    txtPrice->SetText(PumvaleMoneyFormat::PriceFormatToKMB(_money));
}

void UILvUpItemBtn::UpdateState() {
    const GameManager& game = *GameManager::inst();
    // Must run before the page changes, since it reads the old page to tell whether a video was on
    // offer.
    StopOfferingVideo();
    img->SetAlpha(1);

    // Money comes first, then a coupon, then a video. At a price of 500 with 300 in hand and one
    // coupon, the page is COUPON; with no coupon and no video allowed, it is MONEY again, with the
    // picture dimmed.
    if (game.money() >= _money) {
        ctrlAd->SetPage(MONEY);
    } else if (game.coupon() > 0) {
        ctrlAd->SetPage(COUPON);
    } else if (game.showBtnAd()) {
        OfferVideo();
    } else {
        ctrlAd->SetPage(MONEY);
        img->SetAlpha(UNAFFORDABLE_ALPHA);
    }
}

void UILvUpItemBtn::OfferVideo() {
    MsgType::UPDATE_BTN_STATE += {this, &UILvUpItemBtn::UpdateState};
    if (ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_POWERUP)) return ctrlAd->SetPage(VIDEO_READY);

    ctrlAd->SetPage(VIDEO_LOADING);
    AdLabor::LoadVideoAD(AdSceneName::SCN_VIDEO_POWERUP, true);
    // Each tick reruns UpdateState, which removes this timer and sets a new one only if the video
    // is still loading.
    ui::Timers::Every(VIDEO_POLL_SECONDS, {this, &UILvUpItemBtn::UpdateState});
}

void UILvUpItemBtn::StopOfferingVideo() {
    // OfferVideo leaves one of these two pages, so on others there is no timer or subscription of
    // its making to remove.
    if (ctrlAd->page() != VIDEO_LOADING && ctrlAd->page() != VIDEO_READY) return;
    ui::Timers::Remove({this, &UILvUpItemBtn::UpdateState});
    MsgType::UPDATE_BTN_STATE -= {this, &UILvUpItemBtn::UpdateState};
}

void UILvUpItemBtn::OnBtnClick() {
    GameManager& game = *GameManager::inst();
    switch (static_cast<Payment>(ctrlAd->page())) {
    case MONEY: {
        // Copied because LevelUp replaces _money with the price of the following level, while the
        // player owes the old one.
        const int price = _money;
        if (game.money() < price) return WinTool::FlashTip(GameText::UI_11());
        LevelUp();
        game.AddMoney(-price);
        break;
    }
    case COUPON:
        if (game.TryUseCoupon(1)) LevelUp();
        break;
    case VIDEO_READY:
        if (ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_POWERUP))
            AdLabor::ShowVideo(AdSceneName::SCN_VIDEO_POWERUP, {this, &UILvUpItemBtn::OnVideoClose});
        else
            AdLabor::LoadVideoAD(AdSceneName::SCN_VIDEO_POWERUP, true);
        break;
    case VIDEO_LOADING: break;
    }
}

void UILvUpItemBtn::OnVideoClose(bool isRwd) {
    MsgType::UPDATE_BTN_STATE();
    if (isRwd) LevelUp();
}

void UILvUpItemBtn::LevelUp() {
    GameManager::inst()->BtnLvUp(_btnType, 1, true);
    // The price must be renewed first, because UpdateState compares the balance with it.
    UpdateLvBtn();
    UpdateState();
    tlLvUp->Play();
}

} // namespace pumvale::UI::Game
