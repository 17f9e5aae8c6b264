/*
 * Joins the coupon balance, its change message and the coupon flight in one static Currency, which
 * the counter shares with the static functions. A burst can therefore be started without a counter
 * at hand.
 */
#pragma once

#include "core/state/GameManager.h"
#include "foundation/base/MsgType.h"
#include "foundation/ui/Toolkit.h"
#include "ui/currency/CurrencyCom.h"
#include "ui/game/UICouponItem.h"

namespace pumvale::UI::Game {

/// The coupon counter.
class UICouponCom final : public ui::Binding<UICouponCom, CurrencyCom> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxly83ncv";

    /// The global point from which the next burst starts.
    static inline engine::Vec2 posLastCouponBuy{0};

    static void CouponFlyIn(int cntCoupon) { _currency.FlyIn(cntCoupon); }
    static engine::Vec2 posGlobal2FlyIn() { return _currency.posGlobal2FlyIn(); }

private:
    Currency& currency() const override { return _currency; }

    // Stands after posLastCouponBuy, which it takes as an argument, so that the point is
    // initialised first.
    static inline Currency _currency{&GameManager::coupon, MsgType::CONPON_CHANGE, &UICouponItem::FlyMoney2, posLastCouponBuy};
};

} // namespace pumvale::UI::Game
