/*
 * Checks the labels that float in the gym's world: work rings, the ticket clock, pads, the vending
 * screen and money labels. Most tests make a label from its prefab with `Make`, start it, let play
 * time pass and read the view behind it. Callbacks are counted in `calls`, so a test can tell one
 * call from none or two. Money labels come from the object pool instead, because going back to it
 * is part of what is tested.
 */
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "foundation/pool/ObjectPooler.h"
#include "scenarios/gym/GymScenario.h"
#include "ui/gamescene/UICleanTimeCom.h"
#include "ui/gamescene/UICutTicketTimeCom.h"
#include "ui/gamescene/UIRidesUnlockCom.h"
#include "ui/gamescene/UIVendingScreenCom.h"
#include "ui/world/CleanTimeWorldUI.h"
#include "ui/world/ColaVendingScreen.h"
#include "ui/world/CutTicketTimeUIProbe.h"
#include "ui/world/MoneyWorldUI.h"

namespace pumvale {
namespace {

using namespace UI::GameScene;

class LabelsTest : public GymScenario {
protected:
    // The gym is already running when a test body begins, so changes to `_saved` there would come
    // too late.
    LabelsTest() { Start(); }

    // The prefab's root must carry the `Probe` component that is asked for.
    template <class Probe>
    static Probe& Make(const std::string& label) {
        engine::SceneObject& object = engine::Prefab::Load("prefabs/gym/labels/" + label).Instantiate();
        object.SetActive(true);
        return *object.GetComponent<Probe>();
    }

    // Each action made here raises the same counter, so a test that starts two jobs sees the sum
    // of both.
    engine::Action Counter() {
        return {&game(), [this] { ++calls; }};
    }

    int calls = 0;
};

TEST_F(LabelsTest, AWorkRingKeepsItsProgressThroughABreakAndCallsBackOnce) {
    auto& ring = Make<CleanTimeWorldUI>("work_ring");
    ring.CleanCD(50, Counter());
    Do("wait 1");
    ring.HideUI();
    Do("wait 3");
    const auto& view = dynamic_cast<UICleanTimeCom&>(*ring.ui());
    // At 50 the ring fills by half in a second. The three hidden seconds must add nothing.
    EXPECT_NEAR(view.bar->fillAmount(), 0.5, 0.02);

    // The second half takes one more second, so nothing may be called after 0.9 s. The long wait
    // that follows would reveal a second call.
    ring.CleanCD(50, Counter());
    Do("wait 0.9");
    EXPECT_EQ(calls, 0);
    Do("wait 5");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(view.visible());
}

TEST_F(LabelsTest, LabelsDoNotCrowdACloseView) {
    EXPECT_EQ(Make<CleanTimeWorldUI>("work_ring").ui()->displayObject().layer, engine::LayerByName("Idle_only"));

    auto& bubble = Make<QuonWorldUIProbe>("need");
    // Puts the bubble straight ahead of the camera at the given depth and lets a moment pass so
    // that the label can follow before its scale is read.
    const auto scaleAt = [&](float depth) {
        const engine::Transform& camera = engine::Camera::Main()->transform();
        bubble.transform().SetPosition(camera.position() + camera.forward() * depth);
        Do("wait 0.1");
        return bubble.ui()->displayObject().localScale().x;
    };
    // Far away the label has its full size. Close up its scale follows the distance, so at depth
    // 10 it is twice that at 5.
    EXPECT_FLOAT_EQ(scaleAt(80), 1);
    EXPECT_NEAR(scaleAt(10), 2 * scaleAt(5), 0.02);
}

TEST_F(LabelsTest, ACancelledWorkRingStartsTheNextJobEmpty) {
    auto& ring = Make<CleanTimeWorldUI>("work_ring");
    ring.CleanCD(50, Counter());
    Do("wait 1.5");
    ring.Cancel();
    ring.ShowUI();
    ring.CleanCD(50, Counter());
    // The cancelled job had reached three quarters. Had that been kept, the new job would finish
    // after 0.5 s, but from empty it takes 2 s, so it is still running at 1.5 s and done at 2.5 s.
    Do("wait 1.5");
    EXPECT_EQ(calls, 0);
    Do("wait 1");
    EXPECT_EQ(calls, 1);
}

TEST_F(LabelsTest, ATicketClockIsHiddenUntilItRunsDownAndCallsBackOnce) {
    auto& clock = Make<CutTicketTimeUIProbe>("ticket_timer");
    Do("wait 0.1");
    const auto& view = dynamic_cast<UICutTicketTimeCom&>(*clock.ui());
    EXPECT_FALSE(view.visible());

    clock.CutTicketCD(3, Counter());
    Do("wait 0.75");
    // Three quarters full after 0.75 s means that the clock runs for about one second, and the
    // next wait goes far beyond that.
    EXPECT_NEAR(view.imgProgress->fillAmount(), 0.75, 0.02);
    Do("wait 5");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(view.visible());
}

TEST_F(LabelsTest, APadAndAVendingScreenShowTheirAmounts) {
    auto& pad = dynamic_cast<UIRidesUnlockCom&>(*Make<QuonWorldUIProbe>("room_pad").ui());
    // Taken before the first update, which shrinks the bar.
    const float fullHeight = pad.imgProgress->height();
    // 500 of 2000 is paid, so 1500 remains and the bar stands at a quarter.
    pad.UpdateProgress(500, 2000);
    EXPECT_EQ(pad.lblRemain->text(), "1.5K");
    EXPECT_FLOAT_EQ(pad.imgProgress->height(), fullHeight / 4);
    // 2000 - 953 = 1047, which is rounded up to 1.05K.
    pad.UpdateProgress(953, 2000);
    EXPECT_EQ(pad.lblRemain->text(), "1.05K") << "what is left to pay never reads as less than it is";

    auto& screen = Make<ColaVendingScreen>("vending_screen");
    screen.UpdateCnt(7); // Before its label exists.
    const auto& view = dynamic_cast<UIVendingScreenCom&>(*screen.ui());
    EXPECT_EQ(view.lbl->text(), "7");
    screen.UpdateCnt(0);
    EXPECT_EQ(view.ctrlState->page(), 1);
}

TEST_F(LabelsTest, AMoneyLabelPaysItsLatestAmountOnceAndGoesBackToItsPool) {
    engine::SceneObject& object = ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::MONEYUI);
    auto& label = *object.GetComponent<MoneyWorldUI>();
    label.Init(10);
    Do("wait 0.5");
    // A second amount replaces the first and starts the time over: 1.4 s after the first call
    // nothing has been paid yet.
    label.Init(40);
    Do("wait 0.9");
    EXPECT_EQ(Money(), 0);
    // Clears the list of played sounds, so that the count below covers the payment alone.
    engine::Audio::ForgetPlayed();
    Do("wait 1");
    EXPECT_EQ(Money(), 40);
    EXPECT_EQ(std::ranges::count(engine::Audio::played(), "money_in", &engine::PlayedSound::clip), 1);
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(LabelsTest, AMoneyLabelPopsUpAndFadesAgainEachTimeThePoolGivesItOut) {
    const engine::SceneObject* last = nullptr;
    // The second round gets the same object back, so an alpha left over from the first fade would
    // fail the check at 0.5 s.
    for (const int amount : {10, 20}) {
        engine::SceneObject& object = ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::MONEYUI);
        EXPECT_TRUE(!last || last == &object) << "a second label, where the first was given out again";
        last = &object;
        auto& label = *object.GetComponent<MoneyWorldUI>();
        label.Init(amount);
        Do("wait 0.5");
        EXPECT_EQ(label.ui()->alpha(), 1) << amount;
        Do("wait 0.45");
        EXPECT_LT(label.ui()->alpha(), 0.5) << amount;
        Do("wait 0.2");
        EXPECT_FALSE(object.activeSelf());
    }
}

} // namespace
} // namespace pumvale
