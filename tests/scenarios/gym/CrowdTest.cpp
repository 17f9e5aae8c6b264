/*
 * Checks who is in the gym's crowd and who is dropped from it: VIPs picked from the queue, the
 * limit on those outside, the `crowd` command, the saved customer records and the places of a
 * double queue. The crowd tests start the real gym and hold a reference to its live customer list,
 * so sizes read later reflect each change. The records and the queue are tested without a gym.
 */
#include "foundation/storage/PrefsJsonUtil.h"
#include "management/desks/FiniteQueuer.h"
#include "management/guide/GuideManager.h"
#include "scenarios/gym/GymScenario.h"
#include "support/Frames.h"

namespace pumvale {
namespace {

using engine::SceneObject;
using CrowdTest = GymScenario;

TEST_F(CrowdTest, VipsAreTakenFromFurtherAndFurtherBackAndTheCrowdOutsideIsCapped) {
    Start();
    const auto& crowd = customers().lstAllCustomers();
    ASSERT_EQ(crowd.size(), 10u);
    ASSERT_EQ(customers().outsideGymNum(), 10);
    // The sixth, then the ninth of the others, and as there is no twelfth, a new one. Only that one is one more outside.
    for (const int outside : {10, 10, 11}) {
        customers().CreatVIPCustomer(gym().customerBornPos());
        EXPECT_EQ(customers().outsideGymNum(), outside);
    }
    std::vector<int> vips;
    for (int i = 0; i < std::ssize(crowd); ++i)
        if (crowd[i]->isVip()) vips.push_back(i);
    // The sixth of ten has index 5. Without it the ninth of the others has index 9. Eight others
    // are left, too few for a twelfth, so a new customer is added at index 10.
    EXPECT_THAT(vips, testing::ElementsAre(5, 9, 10));
    EXPECT_EQ(customers().vipNum(), 3);

    gym().ChangeUseNum(40);
    EXPECT_EQ(crowd.size(), 11u + CustomerManager::MAX_OUTSIDE_GYM_NUM);
    // A drop far below zero must stop at 0.
    gym().ChangeUseNum(-99);
    EXPECT_EQ(gym().curInUseNum(), 0);
}

TEST_F(CrowdTest, TheCrowdCommandSendsAwayTheBackOfTheQueueButNoVip) {
    Start();
    const auto& crowd = customers().lstAllCustomers();
    ASSERT_EQ(crowd.size(), 10u);
    customers().CreatVIPCustomer(gym().customerBornPos());
    // The VIP stands at index 5, so cutting the crowd to three keeps the first two and skips over
    // those in between to keep the VIP.
    std::vector<const Customer*> kept = {crowd[0], crowd[1], crowd[5]};
    ASSERT_TRUE(kept.back()->isVip());

    EXPECT_EQ(Do("crowd 3")["customers"].AsInteger(), 3);
    EXPECT_EQ(std::vector<const Customer*>(crowd.begin(), crowd.end()), kept);
    EXPECT_EQ(Do("crowd 1")["customers"].AsInteger(), 1);
    EXPECT_TRUE(crowd.at(0)->isVip());
    // Asking for none still leaves the VIP, and asking for more than there are fills the crowd up.
    EXPECT_EQ(Do("crowd 0")["customers"].AsInteger(), 1);
    EXPECT_EQ(Do("crowd 20")["customers"].AsInteger(), 20);
}

TEST_F(CrowdTest, DamagedTutorialMarksCountAsOpen) {
    // Replaces the finished tutorial that the fixture stores. The unreadable third mark becomes 0,
    // the short text is filled up with zeros, and the finished guide's mark lands at index 4 + 24
    // = 28.
    engine::Settings::SetString("guide_mark", "11x1");
    Start();
    GuideManager::inst()->FinishGuide(GUIDE_ID::CARRY_TOWEL);
    EXPECT_EQ(engine::Settings::GetString("guide_mark"), "1101" + std::string(24, '0') + "1");
}

TEST(CustomerRecords, TheHundredWhoCameFurthestAndAreNotLeavingAreKept) {
    CustomerFitnessDataSet set;
    for (int i = 0; i < 104; ++i) CustomerFitnessDataExtends::ApplyData(set)->markToured = i;
    // Number 103 came furthest but is leaving. Of the 103 others the best hundred run from 102
    // down to 3, so 0, 1 and 2 are dropped.
    set.lstCustomerFitnessData.back()->isLeaving = true;
    CustomerFitnessDataSet::Save(set);

    const auto kept = CustomerFitnessDataSet::FetchCache().lstCustomerFitnessData;
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.front()->name, "Adam102");
    EXPECT_EQ(kept.back()->markToured, 3);
}

TEST(Queues, TheColumnsOfADoubleQueueMoveUpInTurn) {
    // The parent is itself the first place, so with its four children the queue has five and
    // refuses the sixth person.
    SceneObject& places = SceneObject::Create("0");
    std::vector<SceneObject*> people;
    for (int i = 1; i < 5; ++i) SceneObject::Create(std::to_string(i), &places);
    auto& queue = places.AddComponent<MultiColumnQueue>();
    test::RunFrames(1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(queue.Append(*people.emplace_back(&SceneObject::Create("Customer"))), i < 5);

    // Gives one character for each person in order of arrival: the name of their place, or a dash
    // for none.
    const auto placesOfAll = [&] {
        std::string names;
        for (const SceneObject* person : people) names += queue.FetchPos(*person) ? queue.FetchPos(*person)->name : "-";
        return names;
    };
    queue.Remove(*people[0]);
    // Places 0, 2 and 4 form one column, 1 and 3 the other. Person 2 moves from 2 to 0 and person
    // 4 from 4 to 2, while the other column stays.
    EXPECT_EQ(placesOfAll(), "-1032-");
    queue.Remove(*people[2]);
    // Now the gap at 0 is filled from the other column: person 1 moves from 1 to 0 and person 3
    // from 3 to 1, while person 4 stays at 2.
    EXPECT_EQ(placesOfAll(), "-0-12-");
}

} // namespace
} // namespace pumvale
