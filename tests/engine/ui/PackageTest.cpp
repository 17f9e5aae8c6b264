/*
 * Checks how packages of XML and pictures are loaded, turned into widgets and bound to C++
 * classes, and how mistakes in them are reported. Most tests write a small package from strings
 * and show or create a component from it. Faulty data must raise a DataError that names the place,
 * and must leave neither widgets nor a half-added package behind. The last test runs over the
 * game's real interface folders instead.
 */
#include "engine/ui/package/Package.h"

#include "engine/base/DataError.h"
#include "engine/base/Resources.h"
#include "engine/ui/UiTest.h"
#include "support/Errors.h"

namespace engine::ui {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using UiPackage = UiTest;

// A class that stands for one component of a package. Its Child members find their targets by
// name, so the names here must match the markup in OFFER.
class Offer : public Binding<Offer, Button> {
public:
    // Joins the package id test0001 and the component id of1, which STYLES and the markup carry;
    // the item is matched to this class through them.
    static constexpr std::string_view URL = "ui://test0001of1";

    Child<Controller> state{this, "state"};
    Child<Text> price{this, "price"};
    Child<Transition> pop{this, "pop"};
    std::string priceAtConstruction;

protected:
    // Records the price before the attributes of the particular use are applied. The price may be
    // empty, as when the component lacks that child, so it is tested first.
    void ConstructFromXML() override { priceAtConstruction = price ? price->text() : ""; }
};

const std::string OFFER = R"(<button id="of1"><controller name="state" pages="3"/>
    <group><text name="price" text="5" style="loud"/><text name="title"/></group><image name="icon"/><transition name="pop"/></button>)";
const std::string STYLES =
    R"(<package id="test0001"><style name="text" fontSize="20" outline="3"/><style name="loud" fontSize="60"/></package>)";

TEST_F(UiPackage, ABoundItemIsMadeAsItsClassAlsoInsideOthers) {
    const Files files{{"shop/Offer.xml", OFFER}, {"package.xml", STYLES}};
    // Before Bind the item is an ordinary button, so the cast gives null.
    EXPECT_EQ(dynamic_cast<Offer*>(Show("<panel><Offer name='it'/></panel>", files).GetChild("it")), nullptr);

    Factory::Bind<Offer>();
    auto& offer =
        Get<Offer>(Show("<panel><Offer name='it' title='Buy' state='2'><set target='price' text='9'/></Offer></panel>", files), "it");
    // The hook saw the component's own 5; the 9 given where the offer is used came afterwards.
    EXPECT_EQ(offer.priceAtConstruction, "5");
    EXPECT_EQ(offer.price->text(), "9");
    EXPECT_EQ(offer.price->style().fontSize, 60);
    // The loud style sets only the size, so the outline of 3 comes from the general text style.
    EXPECT_EQ(offer.price->style().outline, 3);
    EXPECT_EQ(offer.text(), "Buy");
    EXPECT_EQ(offer.state->page(), 2);
    EXPECT_TRUE(Offer::CreateInstance()->pop);
}

TEST_F(UiPackage, AMissingChildIsReportedAndOneOfAnotherKindRefused) {
    Factory::Bind<Offer>();
    AddPackage({{"Offer.xml", "<button id='of1'><controller name='state' pages='1'/><transition name='pop'/></button>"}});
    test::ExpectError("finds no \"price\"");
    // A missing child is only reported and stays empty, whereas one of the wrong kind, below,
    // makes the creation throw.
    EXPECT_FALSE(Offer::CreateInstance()->price);

    AddPackage({{"Offer.xml", "<button id='of1'><controller name='state' pages='1'/><graph name='price'/></button>"}});
    EXPECT_THAT(Offer::CreateInstance, ThrowsMessage<DataError>(HasSubstr("\"price\" is a Graph")));
}

TEST_F(UiPackage, WidgetsKeepWorkingAfterTheirPackageIsRemoved) {
    const Panel& screen = Show("<panel><image name='image'/><list name='list' item='Row'/></panel>", {{"Row.xml", "<panel size='10'/>"}});
    // Existing widgets must still be able to load a picture and build rows; only new requests by
    // package name fail.
    Package::Remove("Test");
    Get<Image>(screen, "image").SetSrc("quarters");
    Get<List>(screen, "list").SetItemCount(2);
    EXPECT_EQ(Get(screen, "image").size(), Vec2(40));
    EXPECT_THROW(Factory::Create("Test", "Row"), DataError);
}

TEST_F(UiPackage, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    // Each line is placed in a panel whose controller has two pages, 0 and 1. That is why page 3
    // is unknown and three values are too many.
    const std::pair<const char*, const char*> mistakes[] = {
        {"<graph></text>", "mismatch"},
        {"<grap/>", "neither a kind of widget nor a component"},
        {"<Main/>", "contains itself"},
        {"<list item='Main' count='1'/>", "contains itself"},
        {"<graph fontSize='3'/>", "unknown attribute \"fontSize\""},
        {"<graph x='1' x='2'/>", "twice"},
        {"<graph pos='1,2,3'/>", "pos: expected"},
        {"<graph size='nan'/>", "a number"},
        {"<graph color='red'/>", "#RRGGBB"},
        {"<graph anchor='middle'/>", "bottom-right"},
        {"<graph style='absent'/>", "no style"},
        {"<image src='absent'/>", "name of a picture"},
        {"<graph show='state:3'/>", "no page \"3\""},
        {"<graph x.absent='1|2'/>", "no controller"},
        {"<graph x.state='1|2|3'/>", "more values than pages"},
        {"<controller name='other' pages='0'/>", "no pages"},
        {"<transition><x target='absent' keys='0: 1'/></transition>", "no child \"absent\""},
        {"<transition><x keys='1: 1; 0: 2'/></transition>", "order of their times"},
        {"<transition><x keys='0: 1 Wobble'/></transition>", "a number"},
    };
    // Called before counting, so that any widgets made along with the root are part of the
    // baseline.
    Stage::root();
    const int widgets = Stage::widgetCount();
    for (const auto& [line, problem] : mistakes) {
        const std::string xml = std::string("<panel><controller name='state' pages='2'/><group><text/></group>\n") + line + "</panel>";
        // A component that contains itself is reported at its own first line, not at the line that
        // uses it.
        const char* place = std::string_view(problem) == "contains itself" ? "Test/Main.xml:1" : "Test/Main.xml:2";
        EXPECT_THAT([&xml] { Show(xml); }, ThrowsMessage<DataError>(AllOf(HasSubstr(place), HasSubstr(problem)))) << line;
        EXPECT_EQ(Stage::widgetCount(), widgets) << line;
    }
}

TEST_F(UiPackage, AMalformedPackageIsNotAdded) {
    const std::pair<Files, const char*> packages[] = {
        {{{"package.xml", ""}}, "Test/package.xml:1"},
        {{{"package.xml", "<package uses='Test'/>"}}, "use each other"},
        {{{"package.xml", "<package uses='Absent'/>"}}, "no package \"Absent\""},
        {{{"package.xml", "<package><picture name='quarters' slice='21'/></package>"}}, "slices are larger"},
        {{{"package.xml", "<package><picture name='bad' slice='1'/></package>"}, {"bad.png", "GIF89a"}}, "Test/bad.png: not a PNG"},
        {{{"A.xml", "<panel id='x'/>"}, {"B.xml", "<panel id='x'/>"}}, "Test/A.xml:1"},
    };
    for (const auto& [files, problem] : packages) {
        EXPECT_THAT([&] { AddPackage(files); }, ThrowsMessage<DataError>(HasSubstr(problem)));
        // The name must stay free after a failure, also for the next entry, which uses it again.
        EXPECT_EQ(Package::Find("Test"), nullptr);
    }
}

TEST_F(UiPackage, EveryComponentOfTheGameBuildsAndItsTextsFit) {
    for (const auto& folder : std::filesystem::directory_iterator(Resources::root() / "UI")) {
        const Package& package = Package::Add("UI/" + folder.path().filename().string());
        for (const std::string& name : package.ComponentNames()) {
            Ref<Panel> component;
            EXPECT_NO_THROW(component = Factory::Create(package.name(), name));
            // After a failed creation the test goes on, so one run shows all the broken
            // components.
            if (!component) continue;
            // Only texts on the stage are listed below, so the component has to be added first.
            Stage::root().AddChild(*component);
            for (const Text* text : Stage::TextsOnScreen()) EXPECT_FALSE(text->overflows()) << name << ": " << text->text();
            // Removed before the next one, whose check would otherwise include these texts.
            component->Dispose();
        }
    }
}

} // namespace
} // namespace engine::ui
