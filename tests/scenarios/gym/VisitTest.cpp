/*
 * Follows customers from the queue to their way home and checks what they pay, in what order they
 * do things and what can hold them up: a missing machine, an injury, a quarrel or a VIP that waits
 * for its coach. Tests usually keep a Ref to one customer, drive the player or the clock, and take
 * the Ref turning empty as the sign that the customer has left the scene. Money is compared as a
 * sum, since it may lie in piles, on the floor or in the player's purse.
 */
#include "core/camera/CameraManager.h"
#include "engine/storage/Settings.h"
#include "management/desks/FiniteQueuer.h"
#include "management/desks/FrontDeskSit.h"
#include "management/desks/TicketGate.h"
#include "management/items/Stands.h"
#include "management/jobs/CustomerSpots.h"
#include "management/jobs/MachineSpots.h"
#include "management/money/MoneyItem.h"
#include "management/rooms/RoomControl.h"
#include "scenarios/gym/GymScenario.h"

namespace pumvale {
namespace {

using engine::Ref;

class VisitTest : public GymScenario {
protected:
    static FiniteQueuer& EntranceQueue() { return gym().gate()->object().GetComponentInChildren<TicketGate>()->queue(); }
    static const RoomData& FirstRoom() { return Machine(101).object().GetComponentInParent<RoomControl>()->curRoomData(); }
    static int VipCount() { return std::ranges::count_if(customers().lstAllCustomers(), &Customer::isVip); }

    /// Makes the first in the queue a VIP, and takes the player as far as its workout window.
    Ref<Customer> CoachVip() {
        const Ref<Customer> vip = customers().lstAllCustomers().front();
        vip->ChangeToVip();
        // The seat for the coach exists only while a VIP is waiting, so finding one shows that the
        // customer has arrived.
        Until("the VIP waits at its machine", 30, [] { return !engine::Scene::FindComponents<ConductorSit>().empty(); });
        // Gives the workout time to start by mistake, which the check after it would notice.
        player.Wait(3);
        EXPECT_FALSE(vip->hasTicketChecked()) << "began without the player";
        player.StepOnto(The<ConductorSit>().transform().position());
        Do("until FITNESS");
        EXPECT_TRUE(body().IsJoystickLocked(BreakJoyStickType::DUTY));
        return vip;
    }

    void StartQuarrel() {
        // The queue has to be full before the event is triggered, as a quarrel needs customers
        // standing in line.
        Until("the queue is full", 20, [] { return EntranceQueue().isBusy(); });
        customers().TriggerCustomerArgueEvent();
        Until("they argue", 20, [] { return MediateCheck::inst()->needsWorker(); });
    }
};

TEST_F(VisitTest, ACustomerPaysForTicketTowelWorkoutAndDrinkAndIsReplaced) {
    Own({TICKET_MAN, TOWEL_STAND, DRINK_STAND});
    SaveItems({24, 24, 5, 5});
    Start();
    const std::size_t crowd = customers().lstAllCustomers().size();
    // The Ref turns false once the customer is destroyed, so it can be tested safely after the
    // customer has gone home.
    const Ref<Customer> first = customers().lstAllCustomers().front();
    auto& towels = The<TowelFacilities>();
    auto& drinks = The<DrinkFacilities>();
    // needCount() is the room left and not the stock, so each sale raises it by one.
    const int towelRoom = towels.needCount(), drinkRoom = drinks.needCount();

    Until("it has a ticket", 30, [&] { return first->hasJoinGym(); });
    const int ticket = gym().GetPrice(first->data().targetLevel);
    EXPECT_EQ(MoneyInPiles(), ticket);
    EXPECT_TRUE(gym().isFull());

    Until("it has a towel", 20, [&] { return towels.needCount() == towelRoom + 1; });
    // The towel comes before the workout, and the unchanged drinkRoom below shows that the drink
    // comes after it.
    EXPECT_EQ(first->enjoyfitnessCount(), 0);
    Until("it has trained", 40, [&] { return first->enjoyfitnessCount() == 1; });
    EXPECT_EQ(drinks.needCount(), drinkRoom);
    Until("it has gone home", 60, [&] { return !first; });

    EXPECT_EQ(drinks.needCount(), drinkRoom + 1);
    // Nobody has collected anything, so the piles must hold the four payments of this one visit:
    // ticket, towel, workout and drink.
    EXPECT_EQ(MoneyInPiles(), ticket + towels.ticketPrice() + FirstRoom().fitnessPrice + drinks.ticketPrice());
    EXPECT_EQ(customers().lstAllCustomers().size(), crowd);
    // The only machine is dirty after the workout and no cleaner is owned, so the ticket man must
    // not let in the next customer.
    EXPECT_FALSE(CustomerWho(&Customer::hasJoinGym)) << "was let in to a dirty machine";
}

TEST_F(VisitTest, AVipTrainsOnlyAsFastAsThePlayerTapsAndLeavesNotesOnTheFloor) {
    Own({TICKET_MAN});
    Start();
    const Ref<Customer> vip = CoachVip();
    for (int tap = 0; tap < FirstRoom().vip_FitnessCount; ++tap) {
        // The three seconds before each tap show that the workout does not go on by itself. The
        // count has to stay at 0 up to the last tap.
        player.Wait(3);
        ASSERT_EQ(vip->enjoyfitnessCount(), 0);
        Do("tap FITNESS/clickArea");
    }
    player.Wait(2);
    EXPECT_EQ(vip->enjoyfitnessCount(), 1);
    EXPECT_FALSE(body().IsJoystickLocked());
    EXPECT_EQ(CameraManager::inst()->curCamera(), CineCameraId::CloseUpCamera);

    Until("the camera is back", 5, GameManager::isFreeInIlde);
    player.Wait(2);
    // Notes on the floor are in neither the purse nor the piles, so the player has to walk over
    // those that still have a value before the sum is made.
    for (const MoneyItem* note : engine::Scene::FindComponents<MoneyItem>())
        if (note->moneyValue() > 0) player.WalkTo(note->transform().position());
    // Taking off the ticket leaves the price of each tap plus the price of the workout: 5 taps at
    // 10 and a workout at 20 would make 70.
    EXPECT_EQ(Money() + MoneyInPiles() - gym().GetPrice(vip->data().targetLevel),
              FirstRoom().vip_FitnessCount * FirstRoom().vip_FitnessPrice + FirstRoom().fitnessPrice);
}

TEST_F(VisitTest, ASuperCustomerFreesThePlayerAndComesBackForFourWorkouts) {
    Own({TICKET_MAN, CLEANER});
    Start();
    const Ref<Customer> hero = CoachVip();
    // The mark has to be set before RestFitness(), which then lets the customer go on without the
    // player.
    hero->data().markVip = VipMark::Super;
    hero->RestFitness();
    player.Wait(1);
    EXPECT_FALSE(IsShown("FITNESS"));
    EXPECT_TRUE(GameManager::isFreeInIlde());

    // Nobody else is let in, so that the machine is free for it.
    gym().gate()->object().GetComponentInChildren<TicketGate>()->OnStopTicketChecker();
    int workouts = 0;
    Until("it has left for good", 600, [&] {
        // Copied on each poll, because the customer can no longer be asked once it has left. The
        // last value read is the one that is checked.
        if (hero) workouts = hero->enjoyfitnessCount();
        // A hurt customer stays where it is until somebody cures it, which would use up the whole
        // wait.
        if (hero && hero->isHurt()) hero->OnCure();
        return !hero;
    });
    EXPECT_EQ(workouts, 4);
}

TEST_F(VisitTest, AVipWhoIsSentHomePaysIsReplacedAndMakesRoomForTheNext) {
    engine::Settings::SetString("guide_mark", "1"); // The tutorial's first customer is a VIP.
    Start();
    const std::size_t crowd = customers().lstAllCustomers().size();
    const Ref<Customer> vip = customers().lstAllCustomers().front();
    ASSERT_TRUE(vip->isVip());
    player.StepOnto(The<FrontDeskSit>().transform().position());
    Do("until FITNESS_PLAN");
    // Lets the window finish coming in before its button is tapped.
    player.Wait(1.5f);
    Do("tap FITNESS_PLAN/btnPlay");
    while (IsShown("FITNESS_PLAN")) player.Wait(0.05f);
    player.WalkTo(gym().RdmPosInGymWaitingArea());

    Until("it has gone", 40, [&] { return !vip; });
    EXPECT_EQ(customers().lstAllCustomers().size(), crowd);
    // The customer pays the lowest ticket price although it never trains. Purse and piles are
    // added up, as the walk may have collected some of it.
    EXPECT_EQ(Money() + MoneyInPiles(), gym().GetPrice(0));
    // There may be only one VIP at a time, so the next can come only after this one no longer
    // counts.
    Until("there is another VIP", 65, [] { return VipCount() == 1; });
}

TEST_F(VisitTest, AnEntranceThatFindsNoMachineTriesTheSameCustomerAgain) {
    Own({TICKET_MAN});
    Start();
    const Ref<Customer> first = customers().lstAllCustomers().front();
    Machine(101).object().SetActive(false); // As it is while the camera travels to it, with the register unaware.
    // Long enough for the entrance to try and fail while the machine is switched off. The customer
    // must keep its place and be let in on a later try.
    player.Wait(20);
    EXPECT_FALSE(first->hasJoinGym());
    Machine(101).object().SetActive(true);
    Until("it is let in", 8, [&] { return first->hasJoinGym(); });
}

TEST_F(VisitTest, AHurtCustomerStaysUntilThePlayerCuresIt) {
    Own({TICKET_MAN});
    Start();
    const Ref<Customer> patient = HurtSomeone();
    EXPECT_EQ(patient->enjoyfitnessCount(), 1);
    const engine::Vec3 place = patient->transform().position();
    player.Wait(10);
    // Compares positions over ten seconds, so a patient that wanders off is noticed even if it is
    // still marked as hurt.
    EXPECT_LT(glm::distance(patient->transform().position(), place), 0.1f);

    GoTo(patient->transform());
    // Read before the cure, so that the 10 counted below can only be what the cure brings in.
    const int before = Money();
    Until("it is cured", 8, [&] { return !patient->isHurt(); });
    player.Wait(1);
    player.WalkTo(place - engine::RIGHT * 2.0f);
    EXPECT_EQ(Money() - before, 10);
    Until("it has gone home", 40, [&] { return !patient; });
}

TEST_F(VisitTest, AQuarrelHoldsUpThoseBehindItUntilThePlayerCalmsIt) {
    // More machines than the quarrel lets customers through to. A count that stops at 4 is then
    // due to the quarrel and not to a full gym.
    Own({103, 102, 104, 1011, 1012, 1031});
    Start();
    StartQuarrel();
    GoTo(The<FrontDeskSit>().transform());
    Until("those in front are in", 60, [] { return gym().curInUseNum() == 4; });
    // The player sits at the desk all this time, so the fifth customer would get in if the quarrel
    // did not block the way.
    player.Wait(10);
    EXPECT_EQ(gym().curInUseNum(), 4);

    GoTo(MediateCheck::inst()->transform());
    Until("the quarrel is over", 8, [] { return !EntranceQueue().isQueueJam(); });
    // Calming the quarrel took the player away from the desk, and without a ticket man nobody is
    // let in until the player is back.
    player.StepOnto(The<FrontDeskSit>().transform().position());
    Until("the next is in", 20, [] { return gym().curInUseNum() == 5; });
}

TEST_F(VisitTest, AQuarrelIsCalledOffWhenOneOfTheTwoLeavesAndTheNextIsArmed) {
    Start();
    StartQuarrel();
    // The customer at index 5 is one of the two who quarrel, and its leaving must free the queue
    // at once, without the player.
    customers().lstAllCustomers().at(5)->LeaveGym();
    EXPECT_FALSE(EntranceQueue().isQueueJam());
    EXPECT_FALSE(MediateCheck::inst()->needsWorker());

    // With the wait below this sets a window for the next quarrel: not within 295 seconds, but
    // before 310.
    player.Wait(295);
    EXPECT_FALSE(EntranceQueue().isQueueJam());
    Until("they argue again", 15, [] { return MediateCheck::inst()->needsWorker(); });
}

} // namespace
} // namespace pumvale
