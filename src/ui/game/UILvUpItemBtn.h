#pragma once

#include "core/tables/BtnType.h"
#include "foundation/ui/Toolkit.h"

#include <vector>

namespace pumvale::UI::Game {

/// One of the three upgrades. It asks for money, or for a coupon or a video when the money is short.
class UILvUpItemBtn final : public ui::Binding<UILvUpItemBtn, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlemgq8e";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Controller> ctrlLv{this, "ctrlLv"};
    ui::Child<ui::Controller> ctrlAd{this, "ctrlAd"};
    ui::Child<ui::Loader> img{this, "img"};
    ui::Child<ui::Text> txtLv{this, "txtLv"};
    ui::Child<ui::Text> txtPrice{this, "txtPrice"};
    ui::Child<ui::Transition> tlLoding{this, "tlLoding"};
    ui::Child<ui::Transition> tlLvUp{this, "tlLvUp"};

    /// Buys the cheapest upgrade if the money covers it.
    static void AutoLvUpBtn();
    /// The highest price that any button asks.
    static int GetMaxMoney();
    /// The page of `ctrlType` with that upgrade's picture in the present theme.
    static int PicturePage(BtnType type);

    void InitLvBtn(BtnType btnType);
    /// Shows the level and the price.
    void UpdateLvBtn();
    /// Chooses how the next level is paid for.
    void UpdateState();
    void OnBtnClick();
    void OnVideoClose(bool isRwd);

    void Dispose() override;

protected:
    void ConstructFromXML() override;

private:
    /// The pages of `ctrlAd`.
    enum Payment { MONEY, VIDEO_LOADING, VIDEO_READY, COUPON };

    bool isMaxLv() const { return ctrlLv->page() == 1; }
    void OfferVideo();
    void StopOfferingVideo();
    void LevelUp();

    static inline std::vector<engine::Ref<UILvUpItemBtn>> _lstBtn;

    BtnType _btnType = BtnType::Money;
    /// The price of the next level; 0 at the highest.
    int _money = 0;
};

} // namespace pumvale::UI::Game
