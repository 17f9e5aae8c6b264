/*
 * Works the gym's windows as a player would and compares what the widgets show with the state of
 * the game behind them. Do sends text commands such as tap, wait, until and look, and Look returns
 * what is known about a widget as JSON. Windows are opened by play, such as sitting down at the
 * desk, or directly through WindowManager when only the window matters. Their fades take time, so
 * most steps wait before the next tap, and several tests check that the stick is free again once a
 * window is gone.
 */
#include "core/character/SkinControl.h"
#include "foundation/base/MsgType.h"
#include "foundation/ui/WindowManager.h"
#include "management/desks/FrontDeskSit.h"
#include "management/staff/NpcBase.h"
#include "playtest/Widgets.h"
#include "scenarios/gym/GymScenario.h"
#include "services/ads/widgets/BoostButtons.h"
#include "support/Errors.h"
#include "ui/WindowId.h"
#include "ui/game/UIFitnessPrgItemComp.h"
#include "ui/game/UIFrankWrapper.h"
#include "ui/game/UIGameFrame.h"
#include "ui/game/UIGlobalBufferCom.h"
#include "ui/game/UILeftGlobalBufferCom.h"
#include "ui/game/UIPrefabEffectWrapper.h"
#include "ui/game/UIStaffItemsCom.h"
#include "ui/gamescene/UINumTipsCom.h"
#include "ui/gym/BuildFrameWindow.h"
#include "ui/gym/FitnessWindow.h"
#include "ui/gym/GameFrameWindow.h"
#include "ui/world/SuitcaseNumTipsWorlUI.h"

namespace pumvale {
namespace {

using engine::Ref;

class GymWindowsTest : public GymScenario {
protected:
    engine::Json Look(const std::string& path) { return Do("look {}", path); }
    std::string Text(const std::string& path) { return Look(path)["text"].AsString(); }
    bool IsOnScreen(const std::string& path) { return Look(path)["visible"].AsBool(); }
    // Asks only about the lock that windows set. A lock for DUTY, as during a repair, does not
    // count here.
    static bool IsStickLocked() { return body().IsJoystickLocked(BreakJoyStickType::UI); }

    /// Waits until the window's way in has ended.
    void Await(std::string_view window) {
        Do("until {}", window);
        Do("wait 0.6");
    }

    /// Taps the button until it has a video, and sits through that.
    void WatchVideo(const std::string& button) {
        // The loop ends as soon as the ADVERT window shows, and after 20 tries at the latest. If
        // none has come up by then, the tap on its close button cannot succeed.
        for (int tries = 0; tries < 20 && !IsShown("ADVERT"); ++tries) {
            Do("tap {}", button);
            Do("wait 1");
        }
        // The video has to run for a while before it can be closed.
        Do("wait 5");
        Do("tap ADVERT/btnClose");
        Do("wait 0.6");
    }

    /// Sits down at the desk, and returns the customer whose plan comes up.
    Customer& ServeFirstCustomer() {
        Customer& first = *customers().lstAllCustomers().front();
        player.StepOnto(The<FrontDeskSit>().transform().position());
        Await("FITNESS_PLAN");
        return first;
    }

    // The page number is the type plus one, so a type with the value 2 is shown on page 3. A type
    // that is not on the first card is taken to be on the second without a check, so ask only for
    // one that the plan offers.
    std::string CardOf(RidesType type) {
        const bool isFirst = Look("FITNESS_PLAN/comPrgItem1")["pages"]["ridesType"].AsInteger() == static_cast<int>(type) + 1;
        return isFirst ? "FITNESS_PLAN/comPrgItem1" : "FITNESS_PLAN/comPrgItem2";
    }

    Ref<Customer> CoachVip() {
        Own({TICKET_MAN});
        Start();
        const Ref<Customer> vip = customers().lstAllCustomers().front();
        vip->ChangeToVip();
        Until("the VIP waits at its machine", 40, [] { return !engine::Scene::FindComponents<ConductorSit>().empty(); });
        player.StepOnto(The<ConductorSit>().transform().position());
        Await("FITNESS");
        return vip;
    }
};

TEST_F(GymWindowsTest, APlanBooksTheChosenMachineAndTakesOnlyOneAnswer) {
    Start();
    // The customer's needs are set before the player sits down, so that the plan which comes up is
    // made from them.
    CustomerFitnessData& data = customers().lstAllCustomers().front()->data();
    data.targetMuscleType = static_cast<int>(MuscleType::Thigh);
    data.listPartPower[MuscleIndex(MuscleType::Thigh)] = 85;
    const Customer& customer = ServeFirstCustomer();
    EXPECT_TRUE(IsStickLocked());
    EXPECT_EQ(GameManager::cntTopWindow, 1);

    Do("tap {}", CardOf(RidesType::Squat));
    // Looked at straight after the tap, while the window is still fading. The other answer must
    // already be dead, or one customer could be booked and sent home.
    EXPECT_FALSE(Look("FITNESS_PLAN/btnPlay")["touchable"].AsBool());
    Do("wait 0.6");

    EXPECT_EQ(customer.curFitnessFacilities(), &Machine(101));
    // Booking alone takes the machine, before the customer has reached it.
    EXPECT_FALSE(Machine(101).canUse());
    EXPECT_EQ(gym().curInUseNum(), 1);
    // The 85 set above is kept as the old value, next to the new target of 100.
    EXPECT_EQ(data.oldValue, 85);
    EXPECT_EQ(data.targetValue, 100);
    EXPECT_EQ(data.targetLevel, Machine(101).GetLevel(MuscleType::Thigh));
    EXPECT_EQ(MoneyInPiles(), gym().GetPrice(data.targetLevel));
    EXPECT_FALSE(IsStickLocked());
    // The count went up to 1 when the plan opened and has to come back to 0, or the game would go
    // on as if a window were open.
    EXPECT_EQ(GameManager::cntTopWindow, 0);
}

TEST_F(GymWindowsTest, APlanWithNothingToRecommendShowsGreyCardsAndCanOnlySendHome) {
    Start();
    Do("wait 8");
    // With the only machine booked, the plan has nothing left to recommend.
    Machine(101).OnBooking();
    // The error is announced before the window opens, because opening it without a machine to
    // offer is what reports it.
    test::ExpectError("没有设施2");
    const Ref<Customer> customer = customers().lstAllCustomers().front();
    WindowManager::Open(WindowId::FITNESS_PLAN, customer);
    Await("FITNESS_PLAN");

    for (const char* card : {"FITNESS_PLAN/comPrgItem1", "FITNESS_PLAN/comPrgItem2"}) {
        EXPECT_TRUE(IsOnScreen(card));
        EXPECT_FALSE(Look(card)["touchable"].AsBool());
    }
    // The same button that starts a plan sends the customer home when there is no machine to
    // choose.
    Do("tap FITNESS_PLAN/btnPlay");
    Do("wait 0.6");
    EXPECT_TRUE(customer->isLeaving());
    EXPECT_FALSE(IsShown("FITNESS_PLAN"));
}

TEST_F(GymWindowsTest, ARateListHasARowForEachMuscleThatTheMachineTrains) {
    Start();
    // The widget is created on its own, without a window around it, so it has to be given its
    // machine through Init() before the list is filled.
    const auto rates = UI::Game::UIFitnessPrgItemComp::CreateInstance();
    rates->Init(Machine(102));
    rates->RefreshFitnessDataList();
    EXPECT_EQ(rates->lstFitnessRate->itemCount(), std::ssize(Machine(102).ftnessData().lstMuscleType));
    // Machine 102 is not owned here: its rates can be read, but its card must not be chosen.
    EXPECT_FALSE(rates->comPrgItem->touchable()) << "it is not built";
}

TEST_F(GymWindowsTest, AWorkoutTakesOneTapForEachRepetitionAndLeavesNoWindowBehind) {
    CoachVip();
    // The HUD lies under the workout and must not take taps meant for it. It becomes touchable
    // again at the end.
    EXPECT_FALSE(Look("GYM_HUD")["touchable"].AsBool());
    Do("tap FITNESS/clickArea");
    // A second tap right after the first must not count twice: two seconds later the bar stands at
    // 1.
    Do("tap FITNESS/clickArea");
    Do("wait 2");
    EXPECT_EQ(Look("FITNESS/PrgFitness")["value"].AsNumber(), 1);

    Until("the workout is over", 30, [this] { return !IsShown("FITNESS"); });
    // Inst() must be empty as well, as a window that is only hidden would still be found by later
    // code.
    EXPECT_FALSE(FitnessWindow::Inst());
    EXPECT_TRUE(Look("GYM_HUD")["touchable"].AsBool());
}

TEST_F(GymWindowsTest, TheSuperOfferFreezesAWorkoutAndLeavesTheStickAlone) {
    const Ref<Customer> vip = CoachVip();
    Do("tap FITNESS/clickArea");
    // Opened while the repetition from the tap above is still under way.
    FitnessWindow::Inst()->OnSupermeIconClick();
    Await("SUPERME");
    Do("wait 2");
    // Two seconds are enough to finish a repetition, as the same wait shows below. A bar under 0.5
    // therefore means that the workout stands still behind the offer.
    EXPECT_LT(Look("FITNESS/PrgFitness")["value"].AsNumber(), 0.5);

    // Sets the lock again while the offer is open. Closing the offer must leave it in place, since
    // the workout behind it still needs it.
    body().LockJoystick(BreakJoyStickType::UI);
    Do("tap SUPERME/btnClose");
    Do("wait 2");
    EXPECT_TRUE(IsStickLocked());
    EXPECT_EQ(Look("FITNESS/PrgFitness")["value"].AsNumber(), 1);
    EXPECT_TRUE(IsOnScreen("FITNESS/btn1")) << "the repetition never ended";

    // The second time the offer is accepted, which turns the customer into a super customer and
    // ends the workout window.
    FitnessWindow::Inst()->OnSupermeIconClick();
    Await("SUPERME");
    WatchVideo("SUPERME/comSuperme/btnSuperme");
    EXPECT_EQ(vip->data().markVip, VipMark::Super);
    EXPECT_FALSE(IsShown("FITNESS"));
}

TEST_F(GymWindowsTest, TheSuperOfferShowsACopyOfItsCustomerWhichGoesWithTheWindow) {
    Start();
    const Ref<Customer> customer = customers().lstAllCustomers().front();
    WindowManager::Open(WindowId::SUPERME, customer);
    Await("SUPERME");
    // A cast to a reference throws if the widget is of another class, so a wrong class fails here
    // and not in the lines that use it.
    const auto& frame = dynamic_cast<UI::Game::UIFrankWrapper&>(playtest::WidgetAt("SUPERME/comSuperme/comFrank"));
    // Holds the Ref and not a plain pointer, so that the end of the test can see that the copy was
    // destroyed with the window.
    const Ref copy = frame.holderFrank->GetComponentFromNative<SkinControl>();
    EXPECT_EQ(copy->materialIdx(), customer->skinIdx());
    // Material and first skin part both have to match, or the offer would show somebody else.
    EXPECT_EQ(copy->skinList().front().curidx, customer->lstSkin().front().curidx);

    Do("tap SUPERME/btnClose");
    Do("wait 1");
    EXPECT_FALSE(copy);
}

TEST_F(GymWindowsTest, AMachineGetsNewSkinsAndKeepsThoseItHasEarned) {
    Start();
    const RidesInst& record = game().FetchRidesInst(101);
    const auto openBuildWindow = [this] {
        // Brings up the button by a direct call, so that the player need not walk to the machine
        // each time.
        GameFrameWindow::Inst()->ShowOpenBuildBtn(Machine(101));
        Do("wait 0.5");
        Do("tap GYM_HUD/btnOpenBuild");
        Await("BUILD_RIDES");
    };
    const std::string free = "BUILD_RIDES/compBuildLV/comBuildFree/btnBuild", video = "BUILD_RIDES/compBuildLV/comBuildAD/btnBuild";

    openBuildWindow();
    // The button that opened the window must not stay on screen beside it.
    EXPECT_FALSE(IsOnScreen("GYM_HUD/btnOpenBuild"));
    WatchVideo(video);
    EXPECT_EQ(Machine(101).skinId(), 1);

    openBuildWindow();
    Do("tap {}", free);
    // Going back to the free skin changes only what is worn. The one earned by the video must
    // still be there for the next step.
    EXPECT_EQ(Machine(101).skinId(), 0);

    openBuildWindow();
    Do("tap {}", video);
    // This skin was paid for with a video already, so it is put on at once and no second video
    // comes up.
    EXPECT_FALSE(IsShown("ADVERT"));
    EXPECT_EQ(Machine(101).skinId(), 1);

    // The third grade is hidden along with the gems.
    openBuildWindow();
    auto& window = dynamic_cast<BuildFrameWindow&>(*WindowManager::GetWindow(WindowId::BUILD_RIDES));
    // Without gems the call must change nothing and must leave the window open, since the same
    // window is used again below.
    window.OnClickBuildGem();
    EXPECT_EQ(record.maxSkinId, 1);
    // Exactly the price is added, so a gem balance of 0 afterwards shows that it was taken once
    // and in full.
    game().AddGem(gym().ticketPriceData()->gemNum);
    window.OnClickBuildGem();
    EXPECT_EQ(record.maxSkinId, 2);
    EXPECT_EQ(game().gem(), 0);
    EXPECT_FALSE(IsStickLocked());
}

TEST_F(GymWindowsTest, StaffAreHiredForVideosOrOnceForMoney) {
    Start();
    const auto offer = [this](int slot) {
        // The 100 is the price in money, which is why 250 comes down to 150 further on.
        WindowManager::Open(WindowId::STAFF_UNLOCK, 100, &game().FetchRidesInst(slot));
        Await("STAFF_UNLOCK");
    };
    const std::string video = "STAFF_UNLOCK/btnGetStaffMultAd";

    offer(CLEANER);
    // There is no money yet, so the tap must hire nobody and must leave the window open for the
    // video.
    Do("tap STAFF_UNLOCK/btnPay");
    EXPECT_FALSE(game().HasRidesUnlocked(CLEANER));
    WatchVideo(video);
    EXPECT_TRUE(game().HasRidesUnlocked(CLEANER));

    offer(DRINK_PORTER);
    WatchVideo(video);
    // This worker costs two videos. The first is only counted, and the window stays up for the
    // second.
    EXPECT_EQ(Text(video + "/txtProgress"), "1/2");
    EXPECT_FALSE(game().HasRidesUnlocked(DRINK_PORTER));
    WatchVideo(video);
    EXPECT_TRUE(game().HasRidesUnlocked(DRINK_PORTER));

    game().AddMoney(250);
    offer(REPAIRMAN);
    Do("tap STAFF_UNLOCK/btnPay");
    // Uses Run() instead of Do() to get the answer itself, because here the tap is meant to be
    // refused. A second payment would take the money from 150 down to 50.
    EXPECT_FALSE(driver.Run("tap STAFF_UNLOCK/btnPay")["ok"].AsBool()) << "could pay again while the window faded";
    EXPECT_EQ(Money(), 150);
    EXPECT_TRUE(game().HasRidesUnlocked(REPAIRMAN));
}

TEST_F(GymWindowsTest, TheStaffListSkipsGapsAndCountsVideosTowardsALevel) {
    constexpr int THIRD_CLEANER = 10007;
    // This cleaner is owned without the ones before it, which leaves the gap that the list has to
    // skip.
    Own({THIRD_CLEANER, TICKET_MAN, DRINK_PORTER, REPAIRMAN});
    Start();
    NpcInfo& cleaner = game().FetchNpcInfo(THIRD_CLEANER);
    cleaner.moveLevel = 1; // The next takes two videos.
    cleaner.workAD = 5;    // More than any takes, as after a change of the table.
    // Levels count from 0, so the last one is the size less one: a table of 5 entries ends at
    // level 4.
    game().FetchNpcInfo(TICKET_MAN).workLevel = std::ssize(NpcBase::GetNpc(TICKET_MAN)->conductorData().arrWorkEfficiency) - 1;
    WindowManager::Open(WindowId::HR);
    Await("HR");
    // The ticket man is in the first row. He has reached the top level for his work, so there is
    // nothing left to buy.
    EXPECT_FALSE(IsOnScreen("HR/listStaffInfo/0/comStaffWork/btnLvUp"));
    // The next row belongs to the third cleaner, with no empty rows for the cleaners who were not
    // hired.
    EXPECT_EQ(Text("HR/listStaffInfo/1/comStaffIcon/txtName"), NpcBase::GetNpc(THIRD_CLEANER)->conductorData().npcName);

    WatchVideo("HR/listStaffInfo/1/comStaffMove/btnLvUp");
    // The first of two videos must not raise the level yet. The second does, and it sets the count
    // back to 0.
    EXPECT_EQ(cleaner.moveLevel, 1);
    WatchVideo("HR/listStaffInfo/1/comStaffMove/btnLvUp");
    EXPECT_EQ(cleaner.moveLevel, 2);
    EXPECT_EQ(cleaner.moveAD, 0);
    EXPECT_FALSE(IsShown("HR"));

    // The list goes away when a level is gained and comes back by itself, so the test waits for it
    // without opening it.
    Await("HR");
    // With 5 already counted, one more video is enough. It must give a single level and clear the
    // count, not carry the surplus over into further levels.
    WatchVideo("HR/listStaffInfo/1/comStaffWork/btnLvUp");
    EXPECT_EQ(cleaner.workLevel, 1);
    EXPECT_EQ(cleaner.workAD, 0);
}

TEST_F(GymWindowsTest, ALevelPaidForKeepsTheVideosCountedTowardsTheNext) {
    Own({CLEANER});
    Start();
    NpcInfo& cleaner = game().FetchNpcInfo(CLEANER);
    cleaner.moveLevel = 1; // The next two take two videos each.
    const std::string button = "HR/listStaffInfo/0/comStaffMove/btnLvUp";
    WindowManager::Open(WindowId::HR);
    Await("HR");
    WatchVideo(button);
    ASSERT_EQ(cleaner.moveAD, 1);

    // The button takes money only before the first video, so the payment is made as it would make it.
    dynamic_cast<UI::Game::UIStaffItemsCom&>(playtest::WidgetAt("HR/listStaffInfo/0")).OnStaffMoveLvUp(false);
    EXPECT_EQ(cleaner.moveLevel, 2);
    // Paying raises the level from 1 to 2 and leaves the one video counted, so it now goes towards
    // level 3.
    EXPECT_EQ(cleaner.moveAD, 1);

    Await("HR");
    EXPECT_EQ(Text(button + "/txtProgress"), "1/2");
    // Only one more video is needed here: 1 of 2 was kept, and this one makes it 2 of 2.
    WatchVideo(button);
    EXPECT_EQ(cleaner.moveLevel, 3);
    EXPECT_EQ(cleaner.moveAD, 0);
}

TEST_F(GymWindowsTest, TheHudShowsEachStandsTipOnceAndStopsListeningWhenItIsGone) {
    Start();
    const Ref<GameFrameWindow> hud = GameFrameWindow::Inst();
    // The half second lets the tips take their places. Only the x of each is returned, in the
    // order of the children.
    const auto tipPlaces = [&] {
        Do("wait 0.5");
        std::vector<float> places;
        for (const ui::Widget* tip : dynamic_cast<UI::Game::UIGameFrame&>(*hud->contentPane()).tipsRoot->children())
            places.push_back(tip->x());
        return places;
    };
    // Drinks are asked for twice, yet there must be only one tip for them.
    for (const HandItemType item : {HandItemType::Drinks, HandItemType::Towel, HandItemType::Drinks}) hud->ShowTips(item);
    // The tips are centred on 0: two of them stand 70 to either side, and one left alone moves to
    // the middle.
    EXPECT_THAT(tipPlaces(), testing::ElementsAre(-70, 70));
    hud->HideTips(HandItemType::Drinks);
    EXPECT_THAT(tipPlaces(), testing::ElementsAre(0));

    const std::size_t listeners = MsgType::RIDES_UNLOCKED.size();
    hud->Close();
    EXPECT_FALSE(GameFrameWindow::Inst());
    // Closing must take away exactly the one handler that belonged to the HUD. A handler left
    // behind would be called for a window that no longer exists.
    EXPECT_EQ(MsgType::RIDES_UNLOCKED.size(), listeners - 1);
}

TEST_F(GymWindowsTest, TheBoostButtonsKeepTheirClassesOnceTheGymsWindowsAreRegistered) {
    Start();
    // Created after Start, when the gym's windows have registered their own widget classes. That
    // must not replace the classes of the buttons.
    const Ref<ui::Panel> right = UI::Game::UIGlobalBufferCom::CreateInstance(), left = UI::Game::UILeftGlobalBufferCom::CreateInstance();
    // The cast gives null if the button was made as a plain widget, so each line checks the class
    // and not just that the child exists.
    EXPECT_TRUE(dynamic_cast<AdMoneyBtn*>(right->GetChild("btnMoney")));
    EXPECT_TRUE(dynamic_cast<ADExerciseSpeedBtn*>(right->GetChild("btnExerciseSpeed")));
    EXPECT_TRUE(dynamic_cast<ADUnlimitedFatigueBtn*>(right->GetChild("btnUnlimitedFatigue")));
    EXPECT_TRUE(dynamic_cast<ADAutoWorkoutBtn*>(left->GetChild("btnAutoWorkout")));
    EXPECT_TRUE(dynamic_cast<ADAutoSpendMoneyBtn*>(left->GetChild("btnAutoSpendMoney")));
    // These panels belong to no window that would clear them away, so the test disposes of them
    // itself.
    right->Dispose();
    left->Dispose();
}

TEST_F(GymWindowsTest, ASuitcasePaysItsAmountOnceAndAnItemOfferNeedsNoBox) {
    // Eight rooms at the top level make the amount 1,920, which is written like any other prize.
    Own({102, 103, 104, 105, 106, 107, 108});
    // Room 101 is there without Own, so the range from 101 to 108 makes eight: 8 times 240 is the
    // 1,920 expected below.
    for (int room = 101; room <= 108; ++room) Saved(room).lv = 4;
    Start();
    // Has to hold first, as the two texts below are written from this amount.
    ASSERT_EQ(gym().FetchCurMoneyCnt(), 1920);
    EXPECT_EQ(dynamic_cast<const UI::GameScene::UINumTipsCom&>(*The<SuitcaseNumTipsWorlUI>().ui()).txtNum->text(), "+1.92K");
    WindowManager::Open(WindowId::SUIT_CASE);
    Await("SUIT_CASE");
    EXPECT_EQ(Text("SUIT_CASE/lblMoney"), "+ 1.92K");
    WatchVideo("SUIT_CASE/btnGetMoney");
    Do("wait 5");
    // The purse started empty, so the money must equal one payment. The wait before it leaves time
    // for a second payment to show up.
    EXPECT_EQ(Money(), gym().FetchCurMoneyCnt());

    // Opens the offer for each of the two item types although no box was touched in the scene. The
    // stick has to be free after each, or the lock of the first would hide a fault in the second.
    for (const int itemType : {0, 1}) {
        WindowManager::Open(WindowId::ITEM_BOX, itemType);
        Await("ITEM_BOX");
        EXPECT_TRUE(IsStickLocked());
        Do("tap ITEM_BOX/btnClose");
        Do("wait 0.5");
        EXPECT_FALSE(IsStickLocked());
    }
}

} // namespace
} // namespace pumvale
