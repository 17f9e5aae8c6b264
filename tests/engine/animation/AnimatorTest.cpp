/*
 * Drives an animator through a small controller and checks its states, events and poses. The
 * fixture writes the controller, builds a figure that uses it and gathers the names of fired
 * events in one string, so that a test can compare their order and number at once. Parameters set
 * by a test take effect in the following steps. Poses are worked out only on request, which is why
 * tests read positions through PosedX.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateBehaviour.h"
#include "engine/render/FigureTest.h"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

// Entering a state with this behaviour clears the trigger, so one that was set during the previous
// state cannot fire there.
struct ForgetTrigger final : StateBehaviour {
    void OnStateEnter(Animator& animator) const override { animator.ResetTrigger("go"); }
};

// Rep repeats while isLoop holds and otherwise leaves at the end of a pass. Slide keeps x at 4
// throughout, which makes the share of a fade or blend readable from a single number.
constexpr std::string_view CONTROLLER = R"({
    "clips": ["figure"],
    "keyframes": {"slide": {"linear": true, "nodes": {"Lower": {"position": [[0, [4, 0, 0]], [1, [4, 0, 0]]]}, "Nowhere": {"scale": [[0, 2]]}}}},
    "parameters": {"go": "trigger", "isLoop": "bool", "kind": "int", "pace": {"type": "float", "default": 1}},
    "any": [{"to": "Slide", "when": ["kind == 1"], "fade": 0.2}, {"to": "Mixed", "when": ["kind > 1"], "fade": 0}],
    "states": {
        "Idle": {"behaviours": ["ForgetTrigger"], "transitions": [{"to": "Rep", "when": ["go"], "fade": 0}]},
        "Rep": {"clip": "bend", "speedParameter": "pace",
                "events": [{"at": 0, "name": "<"}, {"at": 0.5, "name": "-"}, {"at": 1, "name": ">"}],
                "transitions": [{"to": "Idle", "when": ["!isLoop"], "exitTime": 1}]},
        "Slide": {"clip": "slide", "loop": false, "events": [{"at": 1, "name": ">"}]},
        "Mixed": {"blend": {"parameter": "pace", "clips": [{"at": 0, "clip": "bend"}, {"at": 4, "clip": "slide"}]}}
    }})";

class AnimatorTest : public FigureTest {
protected:
    AnimatorTest() {
        StateBehaviour::Register<ForgetTrigger>();
        Write("controller.json", CONTROLLER);
        animator = Make(R"({"model": "figure", "components": {"Animator": {"controller": "controller"}}})").GetComponent<Animator>();
        for (const char* name : {"<", "-", ">"}) animator->Listen(name, {animator, [this, name] { heard += name; }});
        // The tests count on Idle having been entered by now, since entering it clears the trigger
        // they set next.
        Step();
    }

    void StartLooping() {
        animator->SetBool("isLoop", true);
        animator->SetTrigger("go");
    }

    // Without the call to Pose the node would still hold its earlier position.
    float PosedX() {
        animator->Pose();
        return animator->object().Find("Lower")->localPosition().x;
    }

    Ref<Animator> animator;
    std::string heard;
};

class AnimatorSpeedTest : public AnimatorTest, public testing::WithParamInterface<float> {};

TEST_P(AnimatorSpeedTest, EventsFireOnceAndInOrderForEachPass) {
    // The state's rate is speed times the parameter pace, here half the value times 2, so both
    // factors are covered while the product stays the tested value.
    animator->speed = GetParam() / 2;
    animator->SetFloat("pace", 2);
    StartLooping();
    // Enough frames for at least 10.25 passes, which ends between two events so that rounding
    // cannot add or lose one. At 1015 a single frame already covers 20.3 passes.
    const int frames = static_cast<int>(std::ceil(10.25f / (GetParam() * 0.02f)));
    Step(frames);

    const float passes = static_cast<float>(frames) * 0.02f * GetParam();
    std::string expected = "<";
    // Each odd half ends at the middle event. Each even one ends a pass and begins the next, so
    // both outer events fire there.
    for (int half = 1; half <= static_cast<int>(passes * 2); ++half) expected += half % 2 ? "-" : "><";
    EXPECT_EQ(heard, expected);
    EXPECT_NEAR(animator->stateProgress(), passes, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AnimatorSpeedTest, testing::Values(0.1f, 1.0f, 37.0f, 1015.0f));

TEST_F(AnimatorTest, ARepetitionEndsAtItsExitTimeAndATriggerFiredMeanwhileIsForgotten) {
    animator->SetTrigger("go");
    Step(20);
    EXPECT_EQ(animator->stateName(), "Rep");
    EXPECT_FALSE(animator->GetBool("go"));

    animator->SetTrigger("go");
    Step(10, 0.3f);
    // Had the second trigger survived the return to Idle, Rep would have started again and a
    // second "<" would be heard.
    EXPECT_EQ(animator->stateName(), "Idle");
    EXPECT_EQ(heard, "<->");
}

TEST_F(AnimatorTest, WhatAListenerChangesHoldsFromItsVeryEvent) {
    // One step of 0.02 seconds now covers ten passes. The listener stops it at the first middle
    // event, and the remaining 9.5 passes must not happen.
    animator->speed = 500;
    animator->Listen("-", {animator, [this] { animator->speed = 0; }});
    StartLooping();
    Step(3);
    EXPECT_EQ(heard, "<-");
    EXPECT_EQ(animator->stateProgress(), 0.5f);

    animator->speed = 500;
    // The object dies inside its own event, so the "<" of the next pass must stay unheard.
    animator->Listen(">", {animator, [this] { animator->object().DestroyImmediate(); }});
    Step(3);
    EXPECT_EQ(heard, "<->");
}

TEST_F(AnimatorTest, CrossFadesAndBlendsMixPosesAndAFinishedClipHolds) {
    animator->SetInt("kind", 1);
    Step(5);
    EXPECT_EQ(animator->object().Find("Lower")->localPosition().x, 0) << "nothing is posed until someone looks";
    // Five steps are 0.1 seconds, half of the 0.2 second fade, which gives half of 4.
    EXPECT_NEAR(PosedX(), 2, 0.01f);
    Step(200);
    EXPECT_EQ(PosedX(), 4);
    EXPECT_EQ(heard, ">") << "an any-state transition does not restart its own state";

    animator->SetInt("kind", 2);
    Step();
    // Pace has its default of 1, a quarter of the way from the clip at 0 to the one at 4, and so
    // gives a quarter of 4.
    EXPECT_NEAR(PosedX(), 1, 0.01f);
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingResets) {
    animator->SetInt("kind", 1);
    Step(20);
    animator->SetEnabled(false);
    Step(20);
    EXPECT_NEAR(animator->stateProgress(), 0.4f, 0.01f);

    animator->SetEnabled(true);
    animator->object().SetActive(false);
    animator->object().SetActive(true);
    Step();
    // The any-state rule for kind 1 would lead straight back to Slide, so the parameters must have
    // been reset along with the state.
    EXPECT_EQ(animator->stateName(), "Idle");
    EXPECT_EQ(PosedX(), 0);
}

} // namespace
} // namespace engine::test
