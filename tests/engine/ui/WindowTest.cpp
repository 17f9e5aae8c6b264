/*
 * Checks when a window is built, how showing and hiding repeat, and which of several layers
 * receives a touch. The dialog writes its lifecycle steps into the fixture's log, and a
 * hand-driven package source decides when its content may be built.
 */
#include "engine/ui/UiTest.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UiWindow = UiTest;

class Dialog : public Window {
public:
    // Keeps a reference to the log, which must therefore outlive the window.
    explicit Dialog(std::vector<std::string>& log) : _log(log) {}

private:
    void OnInit() override {
        _log.emplace_back("init");
        SetContentPane(*Factory::Create("Test", "Card"));
        CenterInParent();
    }
    void OnShown() override { _log.emplace_back("shown"); }
    void OnHide() override { _log.emplace_back("hidden"); }

    std::vector<std::string>& _log;
};

// Holds on to the callback instead of loading, so the case chooses the moment of arrival.
struct SlowSource : PackageSource {
    void Load(Action callback) override { arrive = std::move(callback); }
    Action arrive;
};

const std::string CARD = R"(<panel size="400,200"><graph size="100%"/></panel>)";

TEST_F(UiWindow, IsBuiltOnceWhenItsPackageHasArrived) {
    AddPackage({{"Card.xml", CARD}});
    const Ref<Dialog> dialog = Create<Dialog>(log);
    auto owned = std::make_unique<SlowSource>();
    SlowSource& source = *owned;
    dialog->AddSource(std::move(owned));

    dialog->Show();
    EXPECT_THAT(log, IsEmpty());
    // The flag is set before the callback, so that the window finds its source loaded when it is
    // told.
    source.loaded = true;
    source.arrive();
    // Centred on a root of 1080x1920: (1080 - 400) / 2 = 340 and (1920 - 200) / 2 = 860.
    EXPECT_EQ(RectOf(*dialog->contentPane()), (Rect{340, 860, 400, 200}));
    dialog->Hide();
    // Hiding a hidden window logs nothing, and showing it again does not repeat the init.
    dialog->Hide();
    dialog->Show();
    EXPECT_THAT(log, ElementsAre("init", "shown", "hidden", "shown"));
}

TEST_F(UiWindow, AModalWindowAndTheOverlayBlockWhatLiesBelow) {
    Panel& below = Show(R"(<button size="100%"/>)", {{"Card.xml", CARD}});
    const Ref<Dialog> modal = Create<Dialog>(log), tip = Create<Dialog>(log);
    tip->SetSortingOrder(1);
    tip->Show();
    modal->modal = true;
    modal->Show();
    // The modal window was shown last but stays beneath the tip, whose sorting order is higher.
    EXPECT_THAT(Stage::root().windows(), ElementsAre(modal.get(), tip.get()));
    // This corner is outside both centred cards, so it is the modal state that keeps the touch
    // from the button.
    EXPECT_NE(Stage::HitTest({10, 10}), &below);

    modal->Dispose();
    EXPECT_EQ(Stage::HitTest({10, 10}), &below);

    const Ref<Panel> advert = Factory::Create("Test", "Main");
    Stage::overlay().AddChild(*advert);
    // The middle of the screen is also covered by the tip, so a hit on the advert proves that the
    // overlay lies above the windows.
    EXPECT_EQ(Stage::HitTest({270, 480}), advert.get());
}

} // namespace
} // namespace engine::ui
