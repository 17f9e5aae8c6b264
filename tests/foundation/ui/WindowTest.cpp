/*
 * Checks the life of a window under WindowManager: asked for, opening, fading in, shown, fading
 * out, and then kept or destroyed. The fixture registers a few window classes that share one skin,
 * and the tests open them by id, let time pass and look at the stage. A new window appears a frame
 * after the request, which is why the tests count frames and fractions of a second. Further tests
 * cover the stack of full screen windows, packages that outlast a restart, and the markup for line
 * breaks.
 */
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "foundation/FoundationTest.h"
#include "foundation/ui/BrUBBParser.h"
#include "foundation/ui/OcclusionFullWinExtend.h"
#include "foundation/ui/UITool.h"
#include "foundation/ui/WindowManager.h"

namespace pumvale {
namespace {

using engine::Ref;
using engine::Vec2;
using testing::ElementsAre;

// The manager's warnings spell these names out. UNKNOWN is never registered.
enum class Id { POPUP, TOAST, HOME, RACE, UNKNOWN };
// Has the same name and value as Id::POPUP, so only the type tells the two apart.
enum class OtherId { POPUP };

struct Skin : ui::Binding<Skin> {
    static constexpr std::string_view URL = "ui://Sample/Dialog";
};

struct Popup final : WindowExtend {
    std::string title;
    // Counts finished fade-ins: a window closed halfway through its fade-in adds nothing.
    int shown = 0;

    explicit Popup(std::string text = "") : title(std::move(text)) {
        useModal = closeWhenClickModal = closeWhenEscape = true;
        fadeInType = FadeInType::ScaleIn;
        fadeOutType = FadeOutType::DownOut;
    }
    Vec2 closeButton() const { return frame()->GetChild("btnClose")->globalRect().center(); }
    void OnShown() override {
        WindowExtend::OnShown();
        ++shown;
    }
};

/// Asks for a popup as its frame's steps run, and again after the UI has been updated.
struct Opener final : engine::Component {
    void OnUpdate() override { WindowManager::Open(Id::POPUP); }
    void OnLateUpdate() override {
        WindowManager::Open(Id::POPUP);
        // Keeps later frames from asking again, so that exactly two requests are made, both in one
        // frame.
        SetEnabled(false);
    }
};

struct Toast final : WindowExtend {
    Toast() { closeWhenEscape = true; }
};

struct FullScreen final : OcclusionFullWinExtend {
    // Stays empty until the window is first told whether it is covered, so "never told" differs
    // from "covered".
    std::optional<bool> uncovered;

    FullScreen() {
        fitType = FitScreen::FullScreen;
        fadeOutType = FadeOutType::AlphaOut;
        _ignoreAdapt = false;
    }
    void OnInit() override {
        OcclusionFullWinExtend::OnInit();
        UIStacker::OcclusionFullWinUpdate(false);
    }
    void OnUpdateOcclus(bool show) override { uncovered = show; }
};

struct Windows : FoundationTest {
    Windows() {
        WriteAsset("UI/Sample/package.xml", R"(<package id="sample00"/>)");
        WriteAsset("UI/Sample/Dialog.xml", R"(<panel size="600,400"><graph size="100%,100%"/>
            <group name="frame" size="100%,100%"><button name="btnClose" size="100,100"/></group></panel>)");
        ui::Factory::Bind<Skin>();
        // The signatures name the constructors that the values given to Open may match: none, or
        // one string. An int matches neither and makes Open throw.
        Register(Id::POPUP, WindowClass::Of<Popup, void(), void(std::string)>());
        Register(Id::TOAST, WindowClass::Of<Toast>(), true);
        // One class serves two ids, so that two full screen windows can cover each other.
        Register(Id::HOME, WindowClass::Of<FullScreen>());
        Register(Id::RACE, WindowClass::Of<FullScreen>());
    }

    static void Register(Id id, WindowClass type, bool multiOpen = false) {
        WindowManager::Register(id, "Sample", nullptr, SkinClass::Of<Skin>(), type, multiOpen);
    }

    /// Lets the frame pass in which the window is asked for, so that it is showing.
    template <class Window, class... Values>
    static Ref<Window> Open(Id id, Values... values) {
        WindowManager::Open(id, values...);
        Frames(1);
        // The last in the list is the newest, which matters for an id that is open more than once.
        // The window must really have opened, as back() needs a list that is not empty.
        return WindowManager::GetWindows<Window>(id).back();
    }
};

TEST_F(Windows, FadeInBeforeTheyTakeTouchesAndFadeOutBeforeTheyGo) {
    const Ref<Popup> popup = Open<Popup>(Id::POPUP, "Hello");
    EXPECT_EQ(popup->title, "Hello");
    EXPECT_EQ(popup->alpha(), 0);
    Wait(0.2f);
    // At 0.2 seconds the button does not take touches yet, so this tap closes nothing.
    Tap(popup->closeButton());
    EXPECT_FALSE(WindowManager::IsClosing(Id::POPUP));
    Wait(0.1f);
    // Touches are taken by 0.3 seconds, while the pane is still growing to its full scale.
    EXPECT_TRUE(popup->contentPane()->touchable());
    EXPECT_NE(popup->contentPane()->scale(), Vec2(1));
    Wait(0.3f);
    // A dialog of 600 by 400 units centred on 1080 by 1920 starts at (240, 760), which is pixel
    // (120, 380).
    EXPECT_EQ(popup->contentPane()->globalRect(), (engine::Rect{120, 380, 300, 200}));
    EXPECT_EQ(popup->modalLayer->globalRect(), (engine::Rect{0, 0, 540, 960}));

    Tap(popup->closeButton());
    WindowManager::Open(Id::POPUP);
    EXPECT_TRUE(Warned("@WindowManager can't open closing window POPUP"));
    Wait(0.25f);
    EXPECT_GT(popup->contentPane()->y(), 0);
    Wait(0.1f);
    // A Ref turns false once its object is gone, so this means destroyed and not merely hidden.
    EXPECT_FALSE(popup);
    EXPECT_FALSE(WindowManager::IsOpened(Id::POPUP));
    EXPECT_EQ(ui::Stage::widgetCount(), 1) << "only the root is left";
}

TEST_F(Windows, OneAskedForTwiceInAFrameIsOpeningUntilTheNext) {
    Spawn<Opener>();
    // The request from OnUpdate is accepted, and the one from OnLateUpdate is turned down with a
    // warning because the first is still pending.
    Frames(1);
    EXPECT_TRUE(Warned("@WindowManager can't open opening window POPUP"));
    EXPECT_TRUE(WindowManager::IsOpening(Id::POPUP));
    WindowManager::Close(Id::POPUP);
    EXPECT_TRUE(Warned("@WindowManager can't close opening window POPUP"));

    Frames(1);
    EXPECT_FALSE(WindowManager::IsOpening(Id::POPUP));
    EXPECT_TRUE(WindowManager::IsOpened(Id::POPUP));
    EXPECT_THAT(WindowManager::GetWindows(Id::POPUP), testing::SizeIs(1));
}

TEST_F(Windows, AClosedOneEndsItsFadeInForGood) {
    const Ref<Popup> popup = Open<Popup>(Id::POPUP);
    Wait(0.1f);
    // With true the window is taken off the stage but kept for the next opening, so `popup` stays
    // valid below.
    WindowManager::Close(Id::POPUP, true);
    // Goes past the 0.3 seconds by which an undisturbed fade-in has switched touches on. A fade-in
    // left running would show up here.
    Wait(0.25f);
    EXPECT_FALSE(popup->contentPane()->touchable()) << "still on its way out";
    Wait(0.1f);
    EXPECT_FALSE(popup->isShowing());
    EXPECT_EQ(popup->shown, 0);

    WindowManager::Open(Id::POPUP);
    Wait(0.5f);
    EXPECT_TRUE(popup->contentPane()->touchable());
    EXPECT_EQ(popup->shown, 1);
}

TEST_F(Windows, EscapeClosesOnlyTheTopOneAndTheModalLayerItsOwn) {
    const Ref<Popup> popup = Open<Popup>(Id::POPUP);
    const Ref<Toast> lower = Open<Toast>(Id::TOAST), upper = Open<Toast>(Id::TOAST);
    Wait(1);
    // The popup closes on escape as well, but it lies beneath both toasts, and one press closes
    // one window.
    engine::Input::PressEscape();
    Frames(2);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);

    // The dialogs cover pixels (120, 380) to (420, 580), so this tap lands outside them, on the
    // popup's modal layer.
    Tap({10, 10});
    Wait(0.5f);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(lower);
}

TEST_F(Windows, AKeptOneIsShownAgainAsItWasOrClosedAtOnce) {
    const Ref<Popup> popup = Open<Popup>(Id::POPUP);
    WindowManager::Open(Id::POPUP);
    EXPECT_TRUE(Warned("@WindowManager window has added into stage POPUP"));
    WindowManager::Close(Id::POPUP, true);
    Wait(1);
    // A kept window still counts as opened, although it is no longer on the stage.
    EXPECT_TRUE(WindowManager::IsOpened(Id::POPUP));
    EXPECT_FALSE(WindowManager::HasWindowInStage());

    int opened = 0;
    WindowManager::Open(Id::POPUP, Call([&] { ++opened; }), WindowArgs());
    // No frame has passed since the request: for a kept window the callback runs within Open
    // itself.
    EXPECT_EQ(opened, 1);
    Wait(1);
    EXPECT_TRUE(popup->contentPane()->isOnScreen());
    EXPECT_TRUE(popup->modalLayer);

    WindowManager::Close(Id::POPUP, true);
    Wait(1);
    // The window is already off the stage, so there is no fade-out to wait for and it is gone when
    // Close returns.
    WindowManager::Close(Id::POPUP);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(Open<Popup>(Id::POPUP)->isShowing());
    // The callback belonged to one opening and is not run for a later one.
    EXPECT_EQ(opened, 1);
}

TEST_F(Windows, AllInstancesOfAMultiOpenIdCloseForGood) {
    const Ref<Toast> first = Open<Toast>(Id::TOAST);
    Open<Toast>(Id::TOAST);
    // An id that may be open more than once can't keep a closed window. Asking for that logs this
    // error, and the window is destroyed all the same.
    ExpectError("multi open window must be dispose when close!");
    WindowManager::Close(first->uuid, true);
    EXPECT_FALSE(first);
    Open<Toast>(Id::TOAST);
    WindowManager::Close(Id::TOAST);
    EXPECT_TRUE(ui::Stage::root().windows().empty());
}

TEST_F(Windows, BadRequestsChangeNothing) {
    // The first registration stands: the last line of this test still gets a Popup for this id.
    Register(Id::POPUP, WindowClass::Of<Toast>());
    EXPECT_TRUE(Warned("@WindowManager registered POPUP"));
    WindowManager::Open(Id::UNKNOWN);
    EXPECT_TRUE(Warned("@WindowManager unregister UNKNOWN"));
    WindowManager::Open(OtherId::POPUP);
    EXPECT_THROW(WindowManager::Open(Id::POPUP, 7), std::invalid_argument);
    EXPECT_FALSE(WindowManager::HasWindowInStage());

    Open<Popup>(Id::POPUP)->Dispose();
    EXPECT_EQ(ui::Timers::liveCount(), 0);
    WindowManager::Open(Id::POPUP);
    // Comes before the frame in which the window would appear, so it is disposed of while opening,
    // and its timers have to go with it.
    WindowManager::GetWindow(Id::POPUP)->Dispose();
    EXPECT_EQ(ui::Timers::liveCount(), 0) << "nor does one that was still opening";
    EXPECT_TRUE(Open<Popup>(Id::POPUP)->isShowing());
}

TEST_F(Windows, FullScreenOnesKnowWhenTheyAreCoveredAndMakeRoomForTheBanner) {
    std::vector<std::string> names;
    UIStacker::OnActiveChange += {Core::inst(), [&](const std::string& name) { names.push_back(name); }};
    // These hooks tell the stacker of windows that come and go, so they are set before the first
    // one opens.
    WindowExtend::calleeWindowOpen = &UIStacker::OnWindowOpen;
    WindowExtend::calleeWindowClose = &UIStacker::OnWindowClose;

    const Ref<FullScreen> home = Open<FullScreen>(Id::HOME), race = Open<FullScreen>(Id::RACE);
    EXPECT_EQ(home->uncovered, false);
    EXPECT_EQ(race->uncovered, true);
    race->Close();
    // Home is told as soon as Race starts to close, without waiting for its fade-out.
    EXPECT_EQ(home->uncovered, true);

    // The banner takes 120 of the 1920 units, which leaves 1800 for the pane once the stacker has
    // resized it.
    OcclusionFullWinExtend::FixBottomHeight = 120;
    UIStacker::AdaptWinValidateSize();
    EXPECT_EQ(home->contentPane()->size(), Vec2(1080, 1800));
    Wait(0.5f);
    home->Close();
    Wait(0.5f);
    EXPECT_THAT(names, ElementsAre("WIN_HOME", "WIN_RACE", "WIN_HOME", "STATE_NONE"));
}

TEST_F(Windows, APackageOutlastsARestartIfAnyoneAskedForThat) {
    Open<Toast>(Id::TOAST);
    UITool::RemoveAllPackage();
    EXPECT_FALSE(UITool::HasLoaded("Sample"));
    UITool::LoadUIPackage("Sample", true);
    // A later false does not take back the earlier true, so the package is still there to make the
    // skin from.
    UITool::LoadUIPackage("Sample", false);
    UITool::RemoveAllPackage();
    EXPECT_TRUE(Skin::CreateInstance());
}

TEST(BreakMarkup, BecomesALineBreak) {
    // The opening tag becomes the break and the closing tag vanishes.
    EXPECT_EQ(BrUBBParser().Parse("a[br]b[/br]c"), "a<br>bc");
}

} // namespace
} // namespace pumvale
