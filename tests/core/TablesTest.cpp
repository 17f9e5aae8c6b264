/*
 * Feeds small JSON and XML tables to the loaders and checks both what they give back and how they
 * refuse bad values. Workout tables go through UseAssets and GameDataManager, gym tables are
 * parsed straight from text, and the language tests run LangueModel's Init. A refusal has to be a
 * DataError whose message leads to the file, and for a bad value also to the row or field, so the
 * expected strings pin down the path format as well as the rule.
 */
#include "core/CoreTest.h"
#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "core/text/GameText.h"
#include "core/text/LangueModel.h"
#include "engine/app/Application.h"
#include "engine/base/DataError.h"
#include "engine/ui/text/Fonts.h"
#include "management/gym/TicketPriceData.h"
#include "management/rooms/RoomData.h"
#include "management/slots/Investment.h"
#include "management/staff/ConductorData.h"
#include "platform/Services.h"

#include <fmt/core.h>

#include <functional>

namespace pumvale {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using LanguageTest = CoreTest;

/// A workout table of good rows, the last of which has one value replaced.
struct WorkoutTable {
    // The loaders share one signature, so a single helper can call whichever one belongs to the
    // table.
    void (GameDataManager::*load)(std::string_view, const engine::Action&);
    std::string_view row;
    // With two rows the replaced one has index 1, which shows that rows after the first are
    // checked and that the message counts from 0.
    int rows = 2;
};

// Each row has to be acceptable as it stands, since it is repeated unchanged before the last one.
// The decorations table is given as many rows as there are decorations to save.
const std::map<std::string_view, WorkoutTable> WORKOUT_TABLES = {
    {"hand",
     {&GameDataManager::LoadHandBtnData, R"({"cost":21, "musclePower":3, "fatigueDropSpeed":20.6, "notClickSpeed":0.17, "clickSpeed":0.17,
          "swimSpeedAdd":4.4, "minFitnessSpeed":1.01, "maxFitnessSpeed":1.27, "fitnessAcc":0.31, "addMoneyCount":0.82})"}},
    {"foot", {&GameDataManager::LoadFootBtnData, R"({"cost":23, "musclePower":3, "fatigueUpSpeed":17.0, "minSwimSpeed":6.5})"}},
    {"money", {&GameDataManager::LoadMoneyBtnData, R"({"cost":11, "money":2})"}},
    {"decorations",
     {&GameDataManager::LoadDecorateValueData, R"({"cost":45, "value":25, "decorateType":"TowelRack"})", SavedProgress::DECORATION_COUNT}},
    {"race",
     {&GameDataManager::LoadRaceLevelData, R"({"poolNums":3, "winMoney":88, "loseMoney":10, "aiGender":1, "aiHairSkinIdx":1, "aiSkinIdx":1,
          "aiPower":105, "minSpeed":8.2, "maxSpeed":11.1, "acc":0.73, "musclePower":"16,16,16,4,4,10,10"})"}},
};

class TablesTest : public CoreTest {
protected:
    /// Loads the table `name`, with `good` in its last row replaced by `bad`.
    void LoadWorkoutTable(std::string_view name, std::string_view good = {}, std::string_view bad = {}) const {
        const WorkoutTable& table = WORKOUT_TABLES.at(name);
        std::string last(table.row);
        // The text in good must occur in the row exactly as written, spaces included; otherwise
        // find returns npos and replace throws std::out_of_range instead of the DataError a test
        // waits for. Only the first occurrence is replaced.
        if (!good.empty()) last.replace(last.find(good), good.size(), bad);
        std::string text = "[";
        for (int i = 1; i < table.rows; ++i) text += std::string(table.row) + ",";
        UseAssets({{std::string(name) + ".json", text + last + "]"}});
        (GameDataManager::Inst().*table.load)(name, {});
    }
};

template <class T>
std::function<void()> Reading(std::string text) {
    // Parsing is put off until the returned function is called, so that a matcher can catch what
    // it throws. The text is moved into the closure because callers pass temporaries.
    return [text = std::move(text)] { engine::FromJsonText<T>(text, "table.json"); };
}

TEST_F(TablesTest, LevelsStopAtTheThemesHighestOrTheTablesLast) {
    UseAssets({{"money.json", R"([{"cost":0,"money":1}, {"cost":5,"money":2}, {"cost":9,"money":3}])"}});
    GameDataManager& tables = GameDataManager::Inst();
    tables.LoadMoneyBtnData("money");

    // Levels outside the table are brought back to its first or last row.
    EXPECT_EQ(tables.GetMoneyBtnData(-3).money, 1);
    EXPECT_EQ(tables.GetMoneyBtnData(7).money, 3);
    // The limit counts levels from one, but the corrected level is a row index. A limit of 2 gives
    // min(2, 3) - 1 = 1, and a limit of 15 is cut to the three rows, giving 2.
    EXPECT_EQ(tables.CorrectionLevel(BtnType::Money, 30, 2), 1);
    EXPECT_EQ(tables.CorrectionLevel(BtnType::Money, 30, 15), 2);
    // Here the level itself counts from one: 2 is the highest under a limit of 2, and 3 is the
    // highest in a table of three rows, whatever the larger limit says.
    EXPECT_TRUE(tables.IsMaxLv(BtnType::Money, 2, 2));
    EXPECT_TRUE(tables.IsMaxLv(BtnType::Money, 3, 15));
    EXPECT_FALSE(tables.IsMaxLv(BtnType::Money, 2, 15));
    EXPECT_TRUE(tables.IsMaxLv(BtnType::Max, 1, 99));
}

TEST_F(TablesTest, ABadTableSaysWhichAndWhy) {
    UseAssets({{"empty.json", "[]"}, {"short.json", R"([{"cost":0}])"}, {"torn.json", R"([{"cost":0,)"}});
    // Each name is both the asset to load and a text the message must contain.
    for (const auto& [name, problem] : {std::pair("absent", ""), {"empty", "0 rows"}, {"short", "money"}, {"torn", ""}}) {
        EXPECT_THAT([name = name] { GameDataManager::Inst().LoadMoneyBtnData(name); },
                    ThrowsMessage<engine::DataError>(AllOf(HasSubstr(name), HasSubstr(problem))));
    }
}

TEST_F(TablesTest, ValuesThatCannotBePlayedAreRefusedNamingTheFileAndField) {
    // Loading the unchanged rows first shows that the refusals below come from the one replaced
    // value and not from a fault in the sample row.
    for (const auto& [name, table] : WORKOUT_TABLES) EXPECT_NO_THROW(LoadWorkoutTable(name)) << name;

    const struct {
        std::string_view table, good, bad, problem;
    } cases[] = {
        {"race", R"("poolNums":3)", R"("poolNums":0)", "poolNums: 0 is less than 1"},
        {"race", R"("winMoney":88)", R"("winMoney":-88)", "winMoney: -88 is negative"},
        {"race", R"("aiSkinIdx":1)", R"("aiSkinIdx":-1)", "aiSkinIdx: -1 is negative"},
        {"race", R"("maxSpeed":11.1)", R"("maxSpeed":-11.1)", "maxSpeed: -11.1 is negative"},
        {"money", R"("cost":11)", R"("cost":-11)", "cost: -11 is negative"},
        {"money", R"("money":2)", R"("money":-2)", "money: -2 is negative"},
        {"hand", R"("maxFitnessSpeed":1.27)", R"("maxFitnessSpeed":0)", "maxFitnessSpeed: 0 is not above 0"},
        {"hand", R"("addMoneyCount":0.82)", R"("addMoneyCount":0)", "addMoneyCount: 0 is not above 0"},
        {"hand", R"("clickSpeed":0.17)", R"("clickSpeed":-0.17)", "clickSpeed: -0.17 is negative"},
        {"foot", R"("fatigueUpSpeed":17.0)", R"("fatigueUpSpeed":0)", "fatigueUpSpeed: 0 is not above 0"},
        {"foot", R"("minSwimSpeed":6.5)", R"("minSwimSpeed":-6.5)", "minSwimSpeed: -6.5 is negative"},
        {"decorations", R"("cost":45)", R"("cost":-45)", "cost: -45 is negative"},
    };
    for (const auto& c : cases) {
        const int last = WORKOUT_TABLES.at(c.table).rows - 1;
        const auto load = [this, &c] { LoadWorkoutTable(c.table, c.good, c.bad); };
        // For the race table this builds "race.json: [1].poolNums: 0 is less than 1": file, row
        // index, field, then the reason.
        EXPECT_THAT(load, ThrowsMessage<engine::DataError>(HasSubstr(fmt::format("{}.json: [{}].{}", c.table, last, c.problem))));
    }
}

TEST(GymTables, ValuesThatCannotBePlayedAreRefusedNamingTheFileAndField) {
    // The rates bring their own leading comma, so the whole member can be left out and the rest is
    // still valid JSON. Doubled braces come out of fmt as single ones.
    const auto prices = [](std::string_view tickets, std::string_view uses,
                           std::string_view rates = R"(, "arrRidesPriceRate": [1, 2, 3])") {
        return fmt::format(R"({{"arrTicketPrice": {}, "arrRidesUseNum": {}{}}})", tickets, uses, rates);
    };
    const auto staff = [](std::string_view moves) {
        return fmt::format(R"({{"iconIdx": 1, "arrMoveSpeed": {}, "arrWorkEfficiency": [[4, 0, 0], [5, 300, 1]]}})", moves);
    };
    // The second pair of parentheses runs the reader; without it nothing would be parsed and the
    // check would pass on any text.
    EXPECT_NO_THROW(Reading<TicketPriceData>(prices("[0, 10, 15]", "[12, 20, 40]"))());
    EXPECT_NO_THROW(Reading<ConductorData>(staff("[[7, 0, 0], [8.5, 300, 1]]"))());
    EXPECT_NO_THROW(Reading<RoomDataList>(R"({"roomDataList": [{"ticketPrice": 20}]})")());

    // Paths carry the index at each depth, so arrMoveSpeed[1][0] is the first number of the second
    // entry. That number must be above 0, while the one after it may be 0 but not negative, as the
    // good sample's [7, 0, 0] shows. A list that is absent is refused like one with 0 entries.
    const std::pair<std::function<void()>, std::string_view> cases[] = {
        {Reading<TicketPriceData>(prices("[]", "[12]")), "table.json: arrTicketPrice: it has 0 entries, needs at least 2"},
        {Reading<TicketPriceData>(prices("[0]", "[12]")), "table.json: arrTicketPrice: it has 1 entries, needs at least 2"},
        {Reading<TicketPriceData>(prices("[0, 10, -15]", "[12]")), "table.json: arrTicketPrice[2]: -15 is negative"},
        {Reading<TicketPriceData>(prices("[0, 10]", "[0, 0, 0]")), "table.json: arrRidesUseNum[0]: 0 is less than 1"},
        {Reading<TicketPriceData>(prices("[0, 10]", "[12]", "")), R"(table.json: "arrRidesPriceRate" has 0 entries, needs at least 1)"},
        {Reading<ConductorData>(staff("[[7, 0, 0], [0, 300, 1]]")), "table.json: arrMoveSpeed[1][0]: 0 is not above 0"},
        {Reading<ConductorData>(staff("[[7, 0, 0], [8.5, -300, 1]]")), "table.json: arrMoveSpeed[1][1]: -300 is negative"},
        {Reading<RoomDataList>(R"({"roomDataList": [{"ticketPrice": 5}, {"ticketPrice": 5, "fitnessPrice": -20}]})"),
         "table.json: roomDataList[1].fitnessPrice: -20 is negative"},
        {Reading<RidesSlotInfo>(R"({"numSlot": 101, "cost": -100})"), "table.json: cost: -100 is negative"},
    };
    for (const auto& [read, problem] : cases) EXPECT_THAT(read, ThrowsMessage<engine::DataError>(HasSubstr(problem))) << problem;
}

TEST_F(LanguageTest, FollowsTheDevice) {
    // The cases cover more than plain language codes: zh_SG and zh_HK are sent to one of two
    // Chinese texts, an encoding or @ suffix is ignored, and the region MY selects ms even when
    // the language is it. A language without texts, as in it_IT, falls back to en_US.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT", "de"}, {"zh_CN", "zh_CN"},   {"zh_SG", "zh_CN"},    {"zh_TW", "zh_TW"}, {"zh_HK", "zh_TW"},
        {"fr_CA", "fr"}, {"id_ID", "id"},      {"ja_JP.UTF-8", "ja"}, {"ko_KR", "ko"},    {"pt_PT", "pt"},
        {"ru_UA", "ru"}, {"es_ES@euro", "es"}, {"tr", "tr"},          {"vi_VN", "vi"},    {"ms_MY", "ms"},
        {"it_MY", "ms"}, {"it_IT", "en_US"},   {"", "en_US"},         {"th_TH", "th"},
    };
    for (const auto& [locale, code] : cases) {
        // Init reads the locale, so it has to be set first. The same model is initialised again
        // for each case and must follow every change.
        engine::Application::locale = locale;
        LangueModel::inst().Init();
        EXPECT_EQ(LangueModel::inst().langueCode, code) << locale;
    }
    // This depends on th_TH being the last case, as the default font follows the language chosen
    // last.
    EXPECT_EQ(engine::ui::Fonts::defaultName(), "th");
}

TEST_F(LanguageTest, RepeatedAndEmptyEntriesAreSkipped) {
    // The first entry for a wins over its repetition, and b has no text of its own, so looking it
    // up gives back the key. The three lookups join to "first" + "b" + "last".
    UseAssets({{"Langue/en_US_code.xml", R"(<texts><!-- a note --><text original="a">first</text><text original="a">second</text>
                                            <text original="b"/><text original="c">last</text></texts>)"}});
    bool isDone = false;
    LangueModel::inst().Init(engine::Action::Unowned([&isDone] { isDone = true; }));
    // No frame is run after Init, so the callback must already have been called by the time it
    // returns.
    EXPECT_TRUE(isDone);
    EXPECT_EQ(GameText::_("a") + GameText::_("b") + GameText::_("c"), "firstblast");
}

} // namespace
} // namespace pumvale
