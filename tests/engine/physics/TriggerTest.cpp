/*
 * Moves a ball past a thin trigger gate and checks which of the two hears of entry, stay and exit.
 * StepTo places the ball, runs one physics step and returns the notes of that step alone. Contact
 * is judged along the way from the previous position, so each test depends on where the last step
 * left the ball, and the constructor makes a first step far away.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Probe.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::Probe;
using testing::ElementsAre;
using testing::IsEmpty;

/// A thin gate at the origin, and a ball that waits in front of it.
class Triggers : public testing::Test {
protected:
    Triggers() {
        gateBox.isTrigger = true;
        gateBox.size = {4, 4, 0.1f};
        Probe::watched = {"enter", "stay", "exit"};
        StepTo({0, 0, -20});
    }

    std::vector<std::string> StepTo(Vec3 position) {
        ball.transform().SetPosition(position);
        Physics::Step();
        return Probe::TakeNotes();
    }

    Probe& gate = Probe::Create("Gate");
    Probe& ball = Probe::Create("Ball");
    BoxCollider& gateBox = gate.object().AddComponent<BoxCollider>();
    SphereCollider& ballSphere = ball.object().AddComponent<SphereCollider>();
};

TEST_F(Triggers, BothSidesHearOfEntryStayAndExit) {
    // The ball's radius of 0.5 brings its edge to -0.1, just short of the gate's face at -0.05.
    EXPECT_THAT(StepTo({0, 0, -0.6f}), IsEmpty());
    EXPECT_THAT(StepTo({0, 0, -0.5f}), ElementsAre("Gate enter", "Ball enter"));
    EXPECT_THAT(StepTo({0, 0, 0}), ElementsAre("Gate stay", "Ball stay"));
    EXPECT_THAT(StepTo({0, 0, 20}), ElementsAre("Gate exit", "Ball exit"));

    gateBox.isTrigger = false;
    EXPECT_THAT(StepTo({0, 0, 0}), IsEmpty());
}

TEST_F(Triggers, EnablingIsANewEntryAndDisablingIsNoExit) {
    StepTo({0, 0, 0});
    // Nothing steps between the two calls, and still the contact is forgotten and begins anew
    // without an exit.
    gateBox.SetEnabled(false);
    gateBox.SetEnabled(true);
    EXPECT_THAT(StepTo({0, 0, 0}), ElementsAre("Ball enter", "Gate enter"));

    ballSphere.SetEnabled(false);
    EXPECT_THAT(StepTo({0, 0, 0}), IsEmpty());
}

TEST_F(Triggers, AFastMoverIsSeenButNotOneThatIsTeleported) {
    // The ball jumps from -20 to 33 and overlaps the gate at neither end, so only the path between
    // them can show the contact.
    EXPECT_THAT(StepTo({0, 0, 33}), ElementsAre("Gate enter", "Ball enter"));
    EXPECT_THAT(StepTo({0, 0, 66}), ElementsAre("Gate exit", "Ball exit"));

    // The way back crosses the gate too, but this call makes the step count as a new place and not
    // as a movement.
    Physics::Teleported(ball.object());
    EXPECT_THAT(StepTo({0, 0, -20}), IsEmpty());
}

TEST_F(Triggers, ATurnedBoxIsNotTheUprightBoxAroundIt) {
    gate.transform().SetEulerAngles({0, 45, 0});
    ballSphere.DestroyImmediate();
    // The ball is moved before it gets its box, because the way here from z = -20 leads through
    // the turned gate.
    ball.transform().SetPosition({1.2f, 0, 1.2f});
    ball.object().AddComponent<BoxCollider>();

    // The upright box round the turned gate reaches to about 1.45 in x and z and so contains this
    // point, though the gate itself runs along the other diagonal.
    EXPECT_THAT(StepTo({1.2f, 0, 1.2f}), IsEmpty());
    EXPECT_THAT(StepTo({1.2f, 0, -1.2f}), ElementsAre("Gate enter", "Ball enter"));
}

TEST_F(Triggers, TheOthersStillHearWhenAHandlerDestroysItsComponentOrObject) {
    gate.on["enter"] = [this] { gate.DestroyImmediate(); };
    // The first handler removes only its component, so this second probe on the same object must
    // still be called. It then destroys the whole object, and the ball must hear nonetheless.
    Probe& second = gate.object().AddComponent<Probe>();
    second.on["enter"] = [&] { second.object().DestroyImmediate(); };

    EXPECT_THAT(StepTo({0, 0, 0}), ElementsAre("Gate enter", "Gate enter", "Ball enter"));
    EXPECT_THAT(StepTo({0, 0, 0}), IsEmpty());
}

} // namespace
} // namespace engine
