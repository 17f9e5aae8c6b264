#pragma once

#include "foundation/ui/Toolkit.h"

#include <vector>

namespace pumvale {

class GameManager;

/// A counter of coupons or gems. A gain can be announced by a burst of items, and the number then rolls up as they arrive.
class CurrencyCom : public ui::Label {
public:
    ui::Child<ui::Graph> gpPos{this, "gpPos"};

    engine::Vec2 FetchGlobalPos2FlyIn() const { return gpPos->LocalToGlobal({0, 0}); }
    void UpdateCurMoney();
    void OnCoinChange();

    void Dispose() override;

protected:
    /// What all the counters of one currency share.
    struct Currency {
        int (GameManager::*held)() const;
        engine::Event<>& changed;
        void (*flyItem)(engine::Vec2 from, engine::Vec2 to);
        engine::Vec2& posLastBuy;

        /// From the oldest to the newest, which is the one that items fly to.
        std::vector<engine::Ref<CurrencyCom>> counters{};
        float delay2PlayValueChange = 0;

        void FlyIn(int gain);
        engine::Vec2 posGlobal2FlyIn() const;
    };

    virtual Currency& currency() const = 0;
    void ConstructFromXML() override;

private:
    int held() const;
    void ShowCount(int count);

    int _curCount = 0;
    engine::Ref<engine::Tween> _twCount;
};

} // namespace pumvale
