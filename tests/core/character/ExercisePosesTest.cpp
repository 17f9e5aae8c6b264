/*
 * Puts real bodies on real equipment and measures, moment by moment, whether hands and feet stay
 * where the exercise needs them. Exercise builds the pair and starts both animations, Step moves
 * them on and poses them, and the tests then compare bone positions with a bar or pedal. Body and
 * equipment are animated separately, so loop and speed changes have to be given to both.
 */
#include "app/components/Components.h"
#include "core/character/CustomerActor.h"
#include "core/character/muscles/MuscleControl.h"
#include "core/machine/FacilitieSkinControl.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Prefab.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace pumvale {
namespace {

using engine::SceneObject;
using engine::Vec3;

// How far the middle of the fist lies from the hand bone, along the bone's negative x axis.
constexpr float PALM = 0.118f;
// The greatest distance that still counts as contact.
constexpr float TOUCHING = 0.06f;

/// A real body on a real ride or machine.
struct Exercise {
    Exercise(const std::string& person, const std::string& equipment, RidesType type, int power = 0)
        : body(engine::Prefab::Load("prefabs/people/" + person).Instantiate()),
          actor(SceneObject::Create("Actor").AddComponent<CustomerActor>()),
          machine(engine::Prefab::Load("prefabs/" + equipment).Instantiate().GetComponent<FacilitieSkinControl>()->UpdateModel(1)) {
        actor.InitOutLook(body);
        // All seven muscles get the same power.
        body.GetComponent<MuscleControl>()->InitMuscle(std::vector(7, power));
        machine.object().SetActive(true);
        machine.PlayAnim(true);
        machine.SetAnimLoop(true);
        actor.ChangeAnim(type, true, 1);
        actor.SetAnimLoop(true);
    }

    /// Moves on to another moment of the repetition.
    void Step() const {
        // Time is advanced first and the animators are posed afterwards, so the bones are read at
        // the moment just reached. Equipment may have no animator of its own, hence the check.
        test::RunFrames(7);
        body.GetComponent<engine::Animator>()->Pose();
        if (auto* animator = machine.GetComponent<engine::Animator>()) animator->Pose();
    }

    Vec3 LeftFist() const { return body.Find("**/hand_L")->TransformPoint({-PALM, 0, 0}); }

    // These refer to objects living in the scene; Exercise neither owns nor destroys them.
    SceneObject& body;
    CustomerActor& actor;
    FitnessModelControl& machine;
};

float DistanceFromBar(Vec3 point, const SceneObject& bar) {
    // The bar runs along its own x axis, so x is left out and a hand may slide along it freely. A
    // local point (0.4, 0.03, 0.04) is 0.05 away, which counts as touching.
    const Vec3 local = bar.InverseTransformPoint(point);
    return std::hypot(local.y, local.z);
}

class ExercisePoses : public testing::Test {
    void SetUp() override { RegisterComponents(); }
};

TEST_F(ExercisePoses, HandsSlideOutAlongTheBarAsTheAvatarGrowsAndNeverLeaveIt) {
    float lastGrip = 0;
    for (const int power : {0, 50, 100}) {
        const Exercise squat("man", "rides/squat_rack", RidesType::Squat, power);
        test::RunSeconds(1);
        for (int moment = 0; moment < 12; ++moment) {
            squat.Step();
            EXPECT_LT(DistanceFromBar(squat.LeftFist(), *squat.body.Find("**/Barbell")), TOUCHING) << "at power " << power;
        }
        // The left hand is on the negative x side, so -x grows outwards. Each power must move the
        // grip more than 0.1 beyond the last one: after 0.35 it has to pass 0.45.
        EXPECT_GT(-squat.LeftFist().x, lastGrip + 0.1f) << "at power " << power;
        lastGrip = -squat.LeftFist().x;
    }
}

TEST_F(ExercisePoses, FeetStayOnThePedalsThroughAStopAndAChangeOfSpeed) {
    const Exercise ride("woman", "rides/bike", RidesType::Bike, 100);
    const auto footOverPedal = [&] {
        return ride.body.Find("**/foot_L")->position() - ride.machine.object().Find("**/LeftPedal")->position();
    };
    // Actor and machine get the same loop flag and speed together; changing only one would let the
    // feet and pedals drift apart.
    const auto hold = [&](bool isHeld, float speed) {
        ride.actor.SetAnimLoop(isHeld);
        ride.machine.SetAnimLoop(isHeld);
        ride.actor.UpdateAnmSpeed(speed);
        ride.machine.ChangeAnimSpeed(speed);
        test::RunSeconds(0.4f);
    };
    hold(false, 1);
    ride.Step();
    // The whole offset at rest is kept, not just its length, so a foot that moves round to another
    // side of the pedal is noticed too.
    const Vec3 atRest = footOverPedal();
    EXPECT_LT(glm::length(atRest), 0.4f);

    for (const float speed : {1.0f, 2.7f}) {
        hold(true, speed);
        for (int moment = 0; moment < 9; ++moment) {
            ride.Step();
            EXPECT_LT(glm::distance(footOverPedal(), atRest), TOUCHING) << "at speed " << speed;
        }
        hold(false, speed);
    }
}

TEST_F(ExercisePoses, AMachinesWeightKeepsTimeWithItsCustomer) {
    const std::tuple<std::string, RidesType, std::string> machines[] = {{"bench_press", RidesType::BenchPress, "Barbell"},
                                                                        {"squat", RidesType::Squat, "Barbell"},
                                                                        {"dumbbell_lie", RidesType::Dumbbell_Lie, "LeftDumbbell"},
                                                                        {"dumbbell_stand", RidesType::Dumbbell_Stand, "LeftDumbbell"}};
    for (const auto& [kind, type, weight] : machines) {
        const Exercise workout("crowd_man", "machines/" + kind, type);
        // Twenty-five steps of 7 frames make 175 frames, long enough for a difference in pace
        // between customer and weight to add up.
        for (int moment = 0; moment < 25; ++moment) {
            workout.Step();
            EXPECT_LT(DistanceFromBar(workout.LeftFist(), *workout.machine.object().Find("**/" + weight)), TOUCHING) << kind;
        }
    }
}

} // namespace
} // namespace pumvale
