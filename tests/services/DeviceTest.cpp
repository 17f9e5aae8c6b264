#include "engine/app/Application.h"
#include "engine/base/DataError.h"
#include "platform/Services.h"
#include "platform/local/LocalDevice.h"
#include "services/sdk/ThirdSDK.h"
#include "services/sdk/inactive/InactiveAdapters.h"
#include "services/sdk/inactive/SupportTools.h"

#include <gtest/gtest.h>

namespace pumvale::ThirdInnerSdk {
namespace {

TEST(Device, TheCountryComesFromTheLocaleOrElseFromItsLanguage) {
    const struct {
        const char *locale, *country, *fixedCountry;
    } cases[] = {{"de_DE.UTF-8", "DE", "DE"}, {"pt", "", "BR"}, {"zh", "", "CN"}, {"sr_RS@latin", "RS", "RS"}, {"C", "", ""}, {"", "", ""}};
    for (const auto& [locale, country, fixedCountry] : cases) {
        engine::Application::locale = locale;
        EXPECT_EQ(ThirdSDK::inst().GetCurCountryCode(), country) << locale;
        EXPECT_EQ(ThirdSDK::inst().GetCurFixedCountryCode(), fixedCountry) << locale;
    }
}

TEST(Device, ANotchThatCannotBeAskedAboutHasItsMakersUsualSize) {
    struct BrokenPhone final : platform::LocalDevice {
        std::string name;
        std::string model() const override { return name; }
        bool HasNotchInScreenAt(std::string_view) const override { throw std::runtime_error("no plug-in"); }
        int GetNotchSizeAt(std::string_view) const override { throw std::runtime_error("no plug-in"); }
    };
    const auto phone = std::make_shared<BrokenPhone>();
    platform::services().device = phone;

    for (const auto& [model, size] : {std::pair{"Xiaomi 9", 89}, {"oppo A5", 80}, {"vivo", 32}, {"Huawei", 0}, {"Oppo by Samsung", 0}}) {
        phone->name = model;
        EXPECT_EQ(ThirdSDK::inst().GetCutoutSize(), size) << model;
        EXPECT_FALSE(ThirdSDK::inst().HasCutoutInScreen()) << model;
    }
}

TEST(SupportTools, TextsAreEscapedAndCut) {
    EXPECT_EQ(EmailTool::EscapeURL("a b+c&body=$(é)\n"), "a%20b%2Bc%26body%3D%24%28%C3%A9%29%0A");
    EXPECT_EQ(KochavaManager::SubCreativeId("spring (12) sale (345) x"), "345");
    EXPECT_EQ(KochavaManager::SubCreativeId("a) plain (one"), "a) plain (one");
}

TEST(SupportTools, DecryptsOnlyWhatMatchesItsTag) {
    const std::string key(32, '0'), nonce(24, '0'); // The second test case of the GCM paper.
    std::string content = "0388dace60b6a392f328c2b971b2fe78ab6e47d42cec13bdf53a67b21257bddf";
    EXPECT_EQ(BouncyCastleAesGcmTool::Decrypt(content, key, nonce), std::string(16, '\0'));
    content[0] = '1';
    EXPECT_THROW(BouncyCastleAesGcmTool::Decrypt(content, key, nonce), engine::DataError);
}

} // namespace
} // namespace pumvale::ThirdInnerSdk
