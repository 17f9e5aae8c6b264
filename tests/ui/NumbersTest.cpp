/*
 * Compares texts, a banner height and the calls of a tween with fixed expectations. The money
 * format is tested twice: first against a table of amounts around the edges of the units, then by
 * turning its texts back into numbers with `ReadBack` and holding them against the amount. The
 * tween test fills its lists through callbacks, so frames have to run before the lists are read.
 */
#include "core/state/Amount.h"
#include "support/Frames.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/currency/TweenTraverser.h"
#include "ui/preload/UIBannerPlaceHolder.h"

#include <gmock/gmock.h>

#include <map>

namespace pumvale {

namespace {

TEST(PumvaleMoneyFormat, CutsMoneyDownAndRoundsPricesUpAtTheEdgeOfEachUnit) {
    struct Case {
        int amount;
        const char* money;
        const char* price;
    };
    // At 1001 money is cut to 1K while a price goes up to 1.01K. At 999'991 the price rounds up to
    // a full 1000K, which has to be written as 1M. Negative amounts get no unit.
    const Case cases[] = {
        {-5000, "-5000", "-5000"},
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1K", "1K"},
        {1001, "1K", "1.01K"},
        {1005, "1K", "1.01K"},
        {1050, "1.05K", "1.05K"},
        {1500, "1.5K", "1.5K"},
        {9999, "9.99K", "10K"},
        {10'000, "10K", "10K"},
        {99'999, "99.99K", "100K"},
        {100'000, "100K", "100K"},
        {999'990, "999.99K", "999.99K"},
        {999'991, "999.99K", "1M"},
        {999'999, "999.99K", "1M"},
        {1'000'000, "1M", "1M"},
        {1'009'999, "1M", "1.01M"},
        {1'999'999, "1.99M", "2M"},
        {999'999'999, "999.99M", "1B"},
        {1'000'000'000, "1B", "1B"},
        {2'147'483'647, "2.14B", "2.15B"},
    };
    for (const auto& [amount, money, price] : cases) {
        EXPECT_EQ(PumvaleMoneyFormat::MoneyFormatToKMB(amount), money) << amount;
        EXPECT_EQ(PumvaleMoneyFormat::PriceFormatToKMB(amount), price) << amount;
    }
}

/// What a player reads in a formatted amount.
std::int64_t ReadBack(const std::string& text) {
    static const std::map<char, std::int64_t> UNITS{{'K', 1'000}, {'M', 1'000'000}, {'B', 1'000'000'000}};
    const auto unit = UNITS.find(text.back());
    // A text that ends in a digit has no unit and is read whole.
    if (unit == UNITS.end()) return std::stoll(text);
    const std::string number = text.substr(0, text.size() - 1);
    // Without a point, `find` gives `npos`, which is brought down to the length, so the whole
    // number counts as the part before the point.
    const std::size_t point = std::min(number.find('.'), number.size());
    // Padding makes the decimals hundredths: "1.5K" gives "50", and "10K" gives "00".
    const std::string decimals = (number.substr(std::min(point + 1, number.size())) + "00").substr(0, 2);
    // The difference counts the point too, so 3 stands for a point and two digits.
    EXPECT_LE(number.size() - point, 3U) << text << " has more than two decimals";
    EXPECT_LT(std::stoll(number.substr(0, point)), 1000) << text << " belongs in the next unit";
    // "1.05K" is 1 * 1000 + 5 * 1000 / 100 = 1050. Multiplying first keeps the division exact.
    return std::stoll(number.substr(0, point)) * unit->second + std::stoll(decimals) * unit->second / 100;
}

TEST(PumvaleMoneyFormat, MoneyThatReadsAsMuchAsAPriceCanPayIt) {
    std::vector<std::int64_t> amounts;
    for (std::int64_t amount = 0; amount <= 30'000; ++amount) amounts.push_back(amount);
    // The edges at 1'000 and 10'000 already lie in the range above.
    for (std::int64_t edge = 100'000; edge <= 1'000'000'000; edge *= 10)
        for (std::int64_t amount = edge - 3'000; amount <= edge + 3'000; ++amount) amounts.push_back(amount);
    for (std::int64_t amount = MAX_AMOUNT - 3'000; amount <= MAX_AMOUNT; ++amount) amounts.push_back(amount);

    for (const std::int64_t amount : amounts) {
        // Money reads as at most what is held, and a price as at least what is asked, so the one reaching the other pays it; and
        // either is within a hundredth of its unit.
        const std::int64_t hundredth = amount >= 1'000'000'000 ? 10'000'000 : amount >= 1'000'000 ? 10'000 : amount >= 1'000 ? 10 : 1;
        const std::int64_t money = ReadBack(PumvaleMoneyFormat::MoneyFormatToKMB(static_cast<int>(amount)));
        const std::int64_t price = ReadBack(PumvaleMoneyFormat::PriceFormatToKMB(static_cast<int>(amount)));
        // For 1001 a hundredth is 10, so money may read from 992 to 1001 and a price from 1001 to
        // 1010.
        ASSERT_TRUE(money <= amount && money > amount - hundredth) << amount << " is held as " << money;
        ASSERT_TRUE(price >= amount && price < amount + hundredth) << amount << " is asked as " << price;
    }
}

TEST(PumvaleMoneyFormat, WritesSpeedsAndGainsWithAtMostOneDecimal) {
    // A half rounds up, a zero after the point is dropped, a zero before it is left out, and zero
    // itself is an empty text.
    const std::pair<float, const char*> cases[] = {{10, "10"}, {6.25f, "6.3"}, {9.96f, "10"}, {0.5f, ".5"}, {0, ""}};
    for (const auto& [number, text] : cases) EXPECT_EQ(PumvaleMoneyFormat::UpToOneDecimal(number), text);
}

TEST(BannerPlaceHolder, SizesTheBannerByTheScreensHeightInIndependentUnits) {
    using UI::Preload::UIBannerPlaceHolder;
    EXPECT_EQ(UIBannerPlaceHolder::CalSmartBannerHeightInPx(400, 160), 32);
    // 1438 pixels at 320 dots per inch are 719 independent units. The banner is 50 of them, which
    // makes 100 pixels.
    EXPECT_EQ(UIBannerPlaceHolder::CalSmartBannerHeightInPx(1438, 320), 100);
    EXPECT_EQ(UIBannerPlaceHolder::CalSmartBannerHeightInPx(2400, 420), 236.25f);
}

TEST(TweenTraverser, CallsEveryIntegerOnceEvenWithinOneFrame) {
    std::vector<int> forward, backward;
    // The callbacks hold the lists by reference, so both tweens must end before the lists go. The
    // longer one takes half a second of the one that runs.
    TweenTraverser::To(1, 5, 0.001f, calleeInt2Void::Unowned([&](int i) { forward.push_back(i); }), engine::Ease::Linear, false);
    TweenTraverser::To(1, 5, 0.5f, calleeInt2Void::Unowned([&](int i) { backward.push_back(i); }), engine::Ease::Linear, true);
    test::RunSeconds(1);
    EXPECT_THAT(forward, testing::ElementsAre(1, 2, 3, 4, 5));
    // Backward, the same bounds give 4 down to 0, so 5 is not called.
    EXPECT_THAT(backward, testing::ElementsAre(4, 3, 2, 1, 0));
}

} // namespace

} // namespace pumvale
