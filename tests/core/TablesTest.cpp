#include "core/CoreTest.h"
#include "core/tables/GameDataManager.h"
#include "core/text/GameText.h"
#include "core/text/LangueModel.h"
#include "engine/app/Application.h"
#include "engine/base/DataError.h"
#include "engine/ui/text/Fonts.h"
#include "platform/Services.h"

namespace pumvale {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using TablesTest = CoreTest;
using LanguageTest = CoreTest;

TEST_F(TablesTest, LevelsStopAtTheThemesHighestOrTheTablesLast) {
    UseAssets({{"money.json", R"([{"cost":0,"money":1}, {"cost":5,"money":2}, {"cost":9,"money":3}])"}});
    GameDataManager& tables = GameDataManager::Inst();
    tables.LoadMoneyBtnData("money");

    EXPECT_EQ(tables.GetMoneyBtnData(-3).money, 1);
    EXPECT_EQ(tables.GetMoneyBtnData(7).money, 3);
    EXPECT_EQ(tables.CorrectionLevel(BtnType::Money, 30, 2), 1);
    EXPECT_EQ(tables.CorrectionLevel(BtnType::Money, 30, 15), 2);
    EXPECT_TRUE(tables.IsMaxLv(BtnType::Money, 2, 2));
    EXPECT_TRUE(tables.IsMaxLv(BtnType::Money, 3, 15));
    EXPECT_FALSE(tables.IsMaxLv(BtnType::Money, 2, 15));
    EXPECT_TRUE(tables.IsMaxLv(BtnType::Max, 1, 99));
}

TEST_F(TablesTest, ABadTableSaysWhichAndWhy) {
    UseAssets({{"empty.json", "[]"}, {"short.json", R"([{"cost":0}])"}, {"torn.json", R"([{"cost":0,)"}});
    for (const auto& [name, problem] : {std::pair("absent", ""), {"empty", "0 rows"}, {"short", "money"}, {"torn", ""}}) {
        EXPECT_THAT([name = name] { GameDataManager::Inst().LoadMoneyBtnData(name); },
                    ThrowsMessage<engine::DataError>(AllOf(HasSubstr(name), HasSubstr(problem))));
    }
}

TEST_F(LanguageTest, FollowsTheDevice) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT", "de"}, {"zh_CN", "zh_CN"},   {"zh_SG", "zh_CN"},    {"zh_TW", "zh_TW"}, {"zh_HK", "zh_TW"},
        {"fr_CA", "fr"}, {"id_ID", "id"},      {"ja_JP.UTF-8", "ja"}, {"ko_KR", "ko"},    {"pt_PT", "pt"},
        {"ru_UA", "ru"}, {"es_ES@euro", "es"}, {"tr", "tr"},          {"vi_VN", "vi"},    {"ms_MY", "ms"},
        {"it_MY", "ms"}, {"it_IT", "en_US"},   {"", "en_US"},         {"th_TH", "th"},
    };
    for (const auto& [locale, code] : cases) {
        engine::Application::locale = locale;
        LangueModel::inst().Init();
        EXPECT_EQ(LangueModel::inst().langueCode, code) << locale;
    }
    EXPECT_EQ(engine::ui::Fonts::defaultName(), "th");
}

TEST_F(LanguageTest, RepeatedAndEmptyEntriesAreSkipped) {
    UseAssets({{"Langue/en_US_code.xml", R"(<texts><!-- a note --><text original="a">first</text><text original="a">second</text>
                                            <text original="b"/><text original="c">last</text></texts>)"}});
    bool isDone = false;
    LangueModel::inst().Init(engine::Action::Unowned([&isDone] { isDone = true; }));
    EXPECT_TRUE(isDone);
    EXPECT_EQ(GameText::_("a") + GameText::_("b") + GameText::_("c"), "firstblast");
}

} // namespace
} // namespace pumvale
