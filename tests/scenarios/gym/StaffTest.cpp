/*
 * Plays the duties of the gym from end to end: repairing, cleaning, checking tickets, restocking
 * and hiring, done by the player or by staff. Each test prepares the save first, through Own,
 * Saved, SaveItems or Settings, and only then calls Start. After that it moves the player or
 * waits, and reads the outcome from the live objects, from the records in game() or from the save.
 * Until polls a condition up to a limit, while a plain Wait followed by an unchanged state shows
 * that something did not happen.
 */
#include "engine/base/Time.h"
#include "engine/storage/Settings.h"
#include "foundation/base/MsgType.h"
#include "foundation/storage/PrefsJsonUtil.h"
#include "management/desks/TicketChecker.h"
#include "management/items/GarbageCan.h"
#include "management/items/ItemStorage.h"
#include "management/items/Stands.h"
#include "management/jobs/MachineSpots.h"
#include "management/player/GoodsStacker.h"
#include "management/player/PlayerConductor.h"
#include "management/slots/SlotBase.h"
#include "management/staff/PorterNPC.h"
#include "scenarios/gym/GymScenario.h"

namespace pumvale {
namespace {

class StaffTest : public GymScenario {
protected:
    static NpcBase& Staff(int slot) { return *engine::Ref(NpcBase::GetNpc(slot)); }

    // The walk begins only once canAwake() holds, because a worker that has just ended its last
    // job cannot be woken yet. After that, one second at its side has to be enough.
    void WakeUp(NpcBase& npc) {
        Until("it lies down", 30, [&] { return npc.canAwake(); });
        GoTo(npc.transform());
        player.Wait(1);
        EXPECT_FALSE(npc.IsSleep());
    }

    // Needed where both kinds of shelf matter, since the choice is made by item type and not by
    // order in the scene. A missing shelf throws, which fails the test at once instead of handing
    // back a null.
    static ItemStorage& ShelfOf(HandItemType itemType) {
        for (ItemStorage* shelf : engine::Scene::FindComponents<ItemStorage>())
            if (shelf->itemType() == itemType) return *shelf;
        throw std::runtime_error("there is no such shelf");
    }
};

TEST_F(StaffTest, ThePlayerRepairsAndThenCleansAndMayBreakOffTheCleaning) {
    // Both flags are set on the one machine that is there without Own, so the repair has to come
    // first and must leave the dirt for the second half.
    Saved(101).bad = Saved(101).dirty = 1;
    Start();
    FitnessFacilities& machine = Machine(101);
    EXPECT_TRUE(gym().isFull());

    GoTo(machine.repairChecker()->GetRepairTf());
    // A repair holds the stick under DUTY until it is done. The cleaning below does not, which is
    // why it can be broken off.
    EXPECT_TRUE(body().IsJoystickLocked(BreakJoyStickType::DUTY));
    Until("it is repaired", 6, [] { return game().FetchRidesInst(101).bad == 0; });
    EXPECT_FALSE(body().IsJoystickLocked());

    // The player has not moved since the repair, so being at work again means that the cleaning
    // began by itself from the same spot.
    player.Wait(0.3f);
    EXPECT_TRUE(body().conductor().onWork());
    player.WalkTo(gym().RdmPosInGymWaitingArea());
    // Five seconds is longer than the three that a whole cleaning is given below. A cleaning that
    // went on without the player would therefore show up here as a usable machine.
    player.Wait(5);
    EXPECT_FALSE(machine.canUse());
    EXPECT_FALSE(body().conductor().onWork());

    GoTo(machine.cleanChecker()->workTf());
    Until("it is open", 3, [&] { return machine.canUse(); });
    // No ticket man is owned and the player is not at the desk, so nobody may have been let in to
    // the open machine.
    EXPECT_EQ(gym().curInUseNum(), 0);
}

TEST_F(StaffTest, AMachineBreaksAtItsLastUseAndTheStaffPutItRightAlone) {
    Own({TICKET_MAN, CLEANER, REPAIRMAN});
    Start();
    Until("the ticket man is at work", 20, [] { return gym().isFull(); });
    // Taken while the staff are at work and compared at the end. A worker that added a handler
    // with each job, or failed to remove one, would change the number.
    const std::size_t listeners = MsgType::STAFF_LEVEL_UP.size();
    const RidesInst& record = game().FetchRidesInst(101);
    int uses = 0;
    bool wasDirty = false;
    Until("it breaks", 900, [&] {
        // Repeated on each poll because new customers keep coming. A VIP would wait for the player
        // to coach it and a quarrel would hold up the queue, and in both cases the machine would
        // stop being used.
        for (Customer* customer : customers().lstAllCustomers()) customer->data().markVip = VipMark::Normal;
        customers().DelayCustomerArgue();
        // Counts changes from clean to dirty, not polls that find dirt: readings of 0, 1, 1, 0, 1
        // add two uses. wasDirty has to be updated after this line, or no change would ever be
        // seen.
        uses += record.dirty && !wasDirty;
        wasDirty = record.dirty;
        return record.bad;
    });
    // The break must come with exactly the use that the first entry of the table allows, neither
    // one early nor one late.
    EXPECT_EQ(uses, gym().ticketPriceData()->arrRidesUseNum[0]);
    Until("it is open again", 60, [&] { return !record.bad && !record.dirty; });
    EXPECT_EQ(MsgType::STAFF_LEVEL_UP.size(), listeners);
}

TEST_F(StaffTest, ACleanerIsHiredOnItsPadAndWorksOnlyWhileAwake) {
    Own({103, 102});
    engine::Settings::SetInt("coin_cnt", 5000);
    Start();
    player.StepOnto(Pad(CLEANER).position());
    // Both conditions are needed: the worker has to be running, and the hiring window has to be
    // gone before the player can go on.
    Until("it is hired", 5, [&] { return Staff(CLEANER).isRunning() && !IsShown("STAFF_UNLOCK"); });
    EXPECT_EQ(Money(), 5000 - SlotBase::FetchCost(CLEANER));

    while (!Staff(CLEANER).OnJobEnd()) continue;
    // The loop above ends jobs until OnJobEnd() returns true, which sends the cleaner to sleep
    // without playing them through. Dirt made from now on has to stay until somebody wakes it.
    Machine(101).OnDirty();
    player.Wait(30);
    EXPECT_FALSE(Machine(101).canUse());
    WakeUp(Staff(CLEANER));
    Until("it is clean", 30, [] { return Machine(101).canUse(); });
}

TEST_F(StaffTest, TheDeskIsShutWhileTheTicketManSleeps) {
    Own({103, 102, TICKET_MAN});
    Start();
    NpcBase& ticketMan = Staff(TICKET_MAN);
    // Starts at 1 and so leaves one job over: with a jobCount of 5 it runs four times. The ticket
    // man uses up the last job with a real check, and then he sleeps.
    for (int job = 1; job < ticketMan.conductorData().jobCount; ++job) ticketMan.OnJobEnd();
    player.Wait(30);
    // That last check let in one customer. Of the machines 101, 102 and 103 two are still free, so
    // only the closed desk keeps the others out.
    EXPECT_EQ(gym().curInUseNum(), 1);
    WakeUp(ticketMan);
    Until("the desk is open again", 10, [] { return gym().curInUseNum() == 2; });
}

TEST_F(StaffTest, ALevelBoughtForTheTicketManLetsTheCheckThatRunsEnd) {
    Own({103, 102, TICKET_MAN});
    Start();
    NpcBase& ticketMan = Staff(TICKET_MAN);
    // The x of an entry is used below as the length of one ticket check in seconds, and it gets
    // shorter as the level rises.
    const auto& levels = ticketMan.conductorData().arrWorkEfficiency;
    const int bought = static_cast<int>(levels.size()) - 1; // The quickest, so that a check cut short shows.
    // The gap has to be more than twice the tolerance of 0.1 used at the end, or one measured time
    // could pass for both levels.
    ASSERT_GT(levels[0].x, levels[bought].x + 0.2f);
    TicketChecker& desk = *engine::Ref(engine::Scene::Find("Entrance")->Find("Gate")->GetComponent<TicketChecker>());
    // The handlers hold copies of these pointers, so the lists live on even if a handler is called
    // after the test body has ended.
    const auto begun = std::make_shared<std::vector<double>>(), through = std::make_shared<std::vector<double>>();
    // In spite of its name, this callback marks the start of a check. The time from here to
    // OnTicketChecked is what gets measured.
    desk.TicketCheckerSuccessful(engine::Action::Unowned([begun] { begun->push_back(engine::Time::now()); }), true);
    desk.OnTicketChecked += TicketChecker::Handler::Unowned([through] { through->push_back(engine::Time::now()); });

    Until("a check begins", 30, [&] { return !begun->empty(); });
    // Half of the first check has passed now, so the new level arrives in the middle of it.
    player.Wait(levels[0].x / 2);
    // The record has to hold the new level before WorkLevelUp() is called, so that the worker
    // finds it there.
    ticketMan.hiredInfo().workLevel = bought;
    ticketMan.WorkLevelUp();
    Until("two are through", 30, [&] { return through->size() == 2; });
    ASSERT_GE(begun->size(), 2u);
    // The check that was running keeps the length it began with, and only the next one is quicker.
    EXPECT_NEAR(through->at(0) - begun->at(0), levels[0].x, 0.1);
    EXPECT_NEAR(through->at(1) - begun->at(1), levels[bought].x, 0.1);
}

TEST_F(StaffTest, APorterFillsEveryStandOfHisKindAndPutsTheRestBack) {
    Own({TOWEL_STAND, DRINK_STAND, VENDING_MACHINE, DRINK_PORTER});
    SaveItems({24, 24, 1, 1});
    Start();
    const auto& porter = dynamic_cast<PorterNPC&>(Staff(DRINK_PORTER));
    Until("both are full", 240, [] { return The<DrinkFacilities>().needCount() == 0 && The<ColaStore>().needCount() == 0; });
    Until("his hands are empty", 30, [&] { return !porter.stacker().hasItem(); });
    // The towel stand is owned as well and is still short, as this porter carries nothing but
    // drinks.
    EXPECT_GT(The<TowelFacilities>().needCount(), 0);

    // A sale after he has put everything away shows that he sets out again, and does not stop for
    // good once both stands have been full.
    The<ColaStore>().BuyOneItem();
    Until("it is full again", 60, [] { return The<ColaStore>().needCount() == 0; });
}

TEST_F(StaffTest, ThePlayerUnloadsWhatFitsAndPutsTheRestBack) {
    Own({TOWEL_STAND});
    SaveItems({-5, 1000, 1000, 1000}); // More than a shelf or a stand holds.
    Start();
    auto& stand = The<TowelFacilities>();
    auto& shelf = The<ItemStorage>();
    // Saved numbers below zero and far above the capacity both have to end up as full stock.
    EXPECT_EQ(stand.needCount(), 0);
    EXPECT_TRUE(shelf.isFullyLoaded());
    stand.BuyOneItem();
    stand.BuyOneItem();

    GoTo(shelf.pickupPos());
    player.Wait(1);
    const int load = body().stacker().count();
    // The load was counted before this call, and the sum below relies on the call leaving that
    // number as it is.
    EXPECT_TRUE(body().stacker().OnPorter(999));
    GoTo(stand.tfRestock());
    player.Wait(1);
    EXPECT_EQ(stand.needCount(), 0);
    // The two sales left room for two, so a load of 8 would come down to 6. The rest stays in the
    // player's arms until it is taken back to the shelf.
    EXPECT_EQ(body().stacker().count(), load - 2);
    EXPECT_EQ(stand.loadItemMode(), LoadItemMode::STOP);

    GoTo(shelf.pickupPos());
    player.Wait(1);
    EXPECT_FALSE(body().stacker().hasItem());
}

TEST_F(StaffTest, WalkingIntoAFullStandShowsItsBoxTheFirstTime) {
    Own({TOWEL_STAND, DRINK_STAND});
    SaveItems({96, 48, 12, 12});
    Start();
    // Pairs each stand with the settings key that must hold 1 once the player has brought it a
    // first load.
    const struct {
        ItemFacilities& stand;
        std::string_view firstCarried;
    } stands[] = {{The<TowelFacilities>(), "carry_towel"}, {The<DrinkFacilities>(), "carry_water"}};
    for (const auto& [stand, firstCarried] : stands) {
        SCOPED_TRACE(firstCarried);
        const engine::SceneObject& box = *stand.object().Find("Offer/Crate");
        // The box has to be hidden beforehand, or finding it shown later would prove nothing.
        ASSERT_FALSE(box.activeInHierarchy());
        ItemStorage& shelf = ShelfOf(stand.itemType());
        GoTo(shelf.pickupPos());
        player.Wait(1);
        const int load = body().stacker().count();
        ASSERT_GT(load, 0);

        player.StepOnto(stand.tfRestock().position()); // Where the box's offer may come up and stop the walk.
        player.Wait(1);
        EXPECT_EQ(engine::Settings::GetInt(firstCarried), 1);
        EXPECT_TRUE(box.activeInHierarchy());
        EXPECT_EQ(stand.loadItemMode(), LoadItemMode::STOP);
        // A full stand takes nothing, so the load is the same as when it left the shelf.
        EXPECT_EQ(body().stacker().count(), load);
        // Back past the box and the machines, whose windows may come up on the way.
        for (int tries = 0; tries < 6 && !player.StepOnto(shelf.pickupPos().position()); ++tries) player.AnswerWindow();
        // A window can stop the walk, in which case StepOnto() returns false and the window is
        // answered before the next of at most six tries. The hands must be empty before the second
        // stand, whose shelf holds another kind of item.
        Until("the hands are empty", 5, [] { return !body().stacker().hasItem(); });
    }
}

TEST_F(StaffTest, TheVendingMachineKeepsAStockOfItsOwn) {
    Own({DRINK_STAND, VENDING_MACHINE});
    SaveItems({96, 48, 5}); // As saved before the machine had a place of its own.
    Start();
    auto& machine = The<ColaStore>();
    auto& stand = The<DrinkFacilities>();
    // The saved list has no fourth number, so the machine must start empty and not share the five
    // that belong to the stand.
    EXPECT_TRUE(machine.isItemSoldOut());
    // The stand holds 12, and the 5 that were saved leave 7 to fill.
    EXPECT_EQ(stand.needCount(), 7);

    GoTo(ShelfOf(HandItemType::Drinks).pickupPos());
    player.Wait(1);
    GoTo(machine.tfRestock());
    Until("it is stocked", 5, [] { return !body().stacker().hasItem(); });
    machine.BuyOneItem();
    // Reads the save and not the live object. The list was written with three entries, so at()
    // throws unless it has been lengthened for the vending machine.
    const auto saved = [](ItemHubID hub) { return PrefsJsonUtil::GetList<int>("water_inst").value().at(static_cast<std::size_t>(hub)); };
    EXPECT_GT(saved(ItemHubID::Vending), 0);
    // What is saved is the stock, whereas needCount() is the room left: a machine that needs 1 of
    // its 12 must be saved as 11.
    EXPECT_EQ(saved(ItemHubID::Vending), 12 - machine.needCount());
    EXPECT_EQ(saved(ItemHubID::Sell1), 12 - stand.needCount());
}

TEST_F(StaffTest, WhatIsThrownAwayCountsTowardsTheShelfsRestocking) {
    Own({TOWEL_STAND});
    SaveItems({0, 2});
    Start();
    auto& shelf = The<ItemStorage>();
    GoTo(shelf.pickupPos());
    // Two towels are all the shelf has, so one visit takes both and leaves it bare.
    Until("the shelf is empty", 2, [&] { return !shelf.hasItem(); });
    EXPECT_EQ(body().stacker().count(), 2);

    GoTo(The<GarbageCan>().transform());
    Until("the hands are empty", 2, [] { return !body().stacker().hasItem(); });
    // The shelf fills up again although the towels never reached a stand. If only sold goods
    // counted, it would stay empty for good.
    EXPECT_TRUE(shelf.isFullyLoaded());
}

} // namespace
} // namespace pumvale
