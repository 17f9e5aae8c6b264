/*
 * Checks that notes lying on the floor when the game closes are neither lost nor paid twice. Each
 * test earns tips, notes how much there is, restarts and compares. The first collects the money
 * again by walking and does so twice, and the second reads the saved piles directly. Amounts are
 * compared as sums over the player, the piles and the floor, since picking up only moves money
 * between them.
 */
#include "bots/gym/GymBot.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Settings.h"
#include "management/money/MoneyItem.h"
#include "management/money/MoneyMatrix.h"
#include "scenarios/gym/GymScenario.h"

namespace pumvale {
namespace {

using engine::Json;
using engine::Ref;
using engine::Vec3;

class LooseMoneyTest : public GymScenario {
protected:
    /// The notes that lie on the floor for the player to pick up.
    static std::vector<const MoneyItem*> LooseNotes() {
        // A note counts as loose only if it has a value and its collider is on. Other notes in the
        // scene are left out.
        std::vector<const MoneyItem*> notes;
        for (const MoneyItem* note : engine::Scene::FindComponents<MoneyItem>())
            if (note->moneyValue() > 0 && note->GetComponent<engine::Collider>()->enabled()) notes.push_back(note);
        return notes;
    }
    static int LooseMoney() {
        int money = 0;
        for (const MoneyItem* note : LooseNotes()) money += note->moneyValue();
        return money;
    }
    static const MoneyMatrix& Pile(MoneyHubID hub) {
        for (const MoneyMatrix* pile : MoneyMatrix::GetAllMoneyMatrix())
            if (pile->idHub() == hub) return *pile;
        throw std::runtime_error("there is no such pile");
    }
    // Two commands, and so two answers in the list that `Restart` returns.
    static std::string WalkTo(Vec3 place) { return fmt::format("walk {} {}\nwait 2\n", place.x, place.z); }
    static int MoneyIn(const Json& answer) { return static_cast<int>(answer["money"].AsInteger()); }
};

/// The parameter tells whether the player picks the tips up before the close.
class LooseMoneyAtAClose : public LooseMoneyTest, public testing::WithParamInterface<bool> {};

TEST_P(LooseMoneyAtAClose, IsInThePileAtTheNextStartAndPaysOnce) {
    engine::Settings::SetString("guide_mark", "1"); // The tutorial's first customer is a VIP.
    Start();
    // The customer may be gone before the condition is next tested. The `Ref` then reads as null,
    // which ends the wait as well.
    const Ref<Customer> vip = customers().lstAllCustomers().front();
    ASSERT_TRUE(vip->isVip());
    bots::GymBot bot(player);
    Until("the VIP has trained", 300, [&] {
        if (!vip || vip->enjoyfitnessCount() > 0) return true;
        // `Until` by itself only waits and answers windows, so the bot has to play from inside the
        // condition.
        bot.Act();
        return false;
    });
    Until("the camera is back", 10, GameManager::isFreeInIlde);
    player.Wait(2);

    // Those within the player's reach are picked up as they open.
    ASSERT_GT(LooseMoney(), 0);
    const Vec3 notes = LooseNotes().front()->transform().position();
    const MoneyMatrix& pile = Pile(MoneyHubID::F1);
    const Vec3 pileAt = pile.transform().position();
    // Must stay the same whether the tips are picked up or left, so it also proves that the
    // pick-up loses nothing.
    const auto worth = [&] { return Money() + pile.totalMoneyValue() + LooseMoney(); };
    const int total = worth();
    if (GetParam()) {
        player.WalkTo(notes);
        player.Wait(2);
        ASSERT_EQ(LooseMoney(), 0);
        ASSERT_EQ(worth(), total);
    }
    // Taken after the optional pick-up. The next start must show this amount before anything is
    // collected.
    const int held = Money();

    const std::string collect = WalkTo(notes) + WalkTo(pileAt) + "state\n";
    const std::vector<Json> answers = Restart("until GYM_HUD\nwait 1\nstate\n" + collect + collect);
    // Answers 0 to 2 belong to the opening lines. Each collecting round adds five, two walks with
    // their waits and a `state`, so the later amounts are at 7 and 12.
    EXPECT_EQ(MoneyIn(answers.at(2)), held);
    EXPECT_EQ(MoneyIn(answers.at(7)), total);
    // The second round visits both places again and must find nothing more.
    EXPECT_EQ(MoneyIn(answers.at(12)), total) << "paid twice";
}

INSTANTIATE_TEST_SUITE_P(, LooseMoneyAtAClose, testing::Bool(), [](const auto& info) { return info.param ? "PickedUp" : "Left"; });

TEST_F(LooseMoneyTest, ACuredCustomersThanksAreSavedWithAPile) {
    Own({TICKET_MAN});
    Start();
    const Ref<Customer> patient = HurtSomeone();
    GoTo(patient->transform());
    Until("it is cured", 8, [&] { return !patient->isHurt(); });
    player.Wait(1);
    // The thanks are two notes, still on the floor, where the save has to account for them.
    ASSERT_EQ(LooseMoney(), 2 * MoneyItem::MONEY_VALUE);
    const int kept = MoneyInPiles() + LooseMoney();

    const Json saved = Json::Parse(Restart("pref rides_inst").at(0)["value"].AsString());
    std::int64_t inPiles = 0;
    for (const Json& money : saved["moneyInHub"].AsArray()) inPiles += money.AsInteger();
    // The saved piles must hold what lay in the piles and on the floor together before the close.
    EXPECT_EQ(inPiles, kept);
}

} // namespace
} // namespace pumvale
