#include "support/Frames.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/currency/TweenTraverser.h"
#include "ui/preload/UIBannerPlaceHolder.h"

#include <gmock/gmock.h>

namespace pumvale {

namespace {

TEST(PumvaleMoneyFormat, RoundsToTwoDecimalsAndDropsZeros) {
    const std::pair<int, const char*> cases[] = {
        {-5000, "-5000"}, {999, "999"},      {1000, "1K"},    {1005, "1.01K"},       {1500, "1.5K"},
        {10000, "10K"},   {999999, "1000K"}, {1000000, "1M"}, {2147483647, "2.15B"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(PumvaleMoneyFormat::MoneyFormatToKMB(number), text);
}

TEST(PumvaleMoneyFormat, WritesSpeedsAndGainsWithAtMostOneDecimal) {
    const std::pair<float, const char*> cases[] = {{10, "10"}, {6.25f, "6.3"}, {9.96f, "10"}, {0.5f, ".5"}, {0, ""}};
    for (const auto& [number, text] : cases) EXPECT_EQ(PumvaleMoneyFormat::UpToOneDecimal(number), text);
}

TEST(BannerPlaceHolder, SizesTheBannerByTheScreensHeightInIndependentUnits) {
    using UI::Preload::UIBannerPlaceHolder;
    EXPECT_EQ(UIBannerPlaceHolder::CalSmartBannerHeightInPx(400, 160), 32);
    EXPECT_EQ(UIBannerPlaceHolder::CalSmartBannerHeightInPx(1438, 320), 100);
    EXPECT_EQ(UIBannerPlaceHolder::CalSmartBannerHeightInPx(2400, 420), 236.25f);
}

TEST(TweenTraverser, CallsEveryIntegerOnceEvenWithinOneFrame) {
    std::vector<int> forward, backward;
    TweenTraverser::To(1, 5, 0.001f, calleeInt2Void::Unowned([&](int i) { forward.push_back(i); }), engine::Ease::Linear, false);
    TweenTraverser::To(1, 5, 0.5f, calleeInt2Void::Unowned([&](int i) { backward.push_back(i); }), engine::Ease::Linear, true);
    test::RunSeconds(1);
    EXPECT_THAT(forward, testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(backward, testing::ElementsAre(4, 3, 2, 1, 0));
}

} // namespace

} // namespace pumvale
