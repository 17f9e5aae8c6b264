/*
 * Puts people prefabs through MuscleControl and reads the outcome from the scene itself: the scale
 * of named parts, the shape weights of the Body mesh and the glow of a part's mesh. Make has to
 * come first in a test, because the readers look their parts up on the body it loads.
 */
#include "core/CoreTest.h"
#include "core/character/muscles/MuscleControl.h"
#include "engine/render/MeshRenderer.h"

namespace pumvale {
namespace {

using enum MuscleType;
using testing::ElementsAre;

// The list goes by position: legs fill the fourth and fifth entries, spine the sixth, and arms the
// rest.
std::vector<int> Powers(int arms, int legs, int spine) {
    return {arms, arms, arms, legs, legs, spine, arms};
}

class MuscleTest : public CoreTest {
protected:
    void Make(std::string_view body, const std::vector<int>& powers) {
        _body = engine::Prefab::Load("prefabs/people/" + std::string(body)).Instantiate();
        muscles = _body->GetComponent<MuscleControl>();
        muscles->InitMuscle(powers);
    }

    engine::SceneObject& Part(const std::string& name) const { return *_body->Find("**/" + name); }
    engine::MeshRenderer& Mesh(const std::string& name) const { return *Part(name).GetComponent<engine::MeshRenderer>(); }
    float Size(const std::string& name) const { return Part(name).localScale().x; }
    float Belly() const { return Mesh("Body").ShapeWeight(0); }
    std::array<float, 3> Shapes() const { return {Belly(), Mesh("Body").ShapeWeight(1), Mesh("Body").ShapeWeight(2)}; }

    engine::Ref<MuscleControl> muscles;

private:
    engine::Ref<engine::SceneObject> _body;
};

// The numbers fit a second argument that is the power to reach, not an amount to add. The belly
// falls from 40 at power 30 to 0 at 50, and at 60 the chest has gone (60 - 50) / 50 = 0.2 of the
// way to scale 1.
TEST_F(MuscleTest, AManLosesHisBellyBeforeHisTrunkGrows) {
    Make("man", Powers(0, 0, 30));
    const float flatChest = Size("Chest");
    EXPECT_EQ(Belly(), 40);

    muscles->MuscleGrowth(Spine, 50);
    EXPECT_EQ(Belly(), 0);
    EXPECT_EQ(Size("Chest"), flatChest);

    muscles->MuscleGrowth(Spine, 60);
    EXPECT_FLOAT_EQ(Size("Chest"), flatChest + (1 - flatChest) * 0.2f);
}

TEST_F(MuscleTest, AWomansShapesFollowHerPowersWhetherSetOrGrown) {
    Make("woman", Powers(0, 10, 10));
    EXPECT_THAT(Shapes(), ElementsAre(20, 40, 0));
    // Training the legs takes 40 off the second shape and puts it on the belly: 20 + 40 = 60.
    muscles->MuscleGrowth(Thigh, 20);
    muscles->MuscleGrowth(Calf, 20);
    EXPECT_THAT(Shapes(), ElementsAre(60, 0, 0));
    muscles->MuscleGrowth(Spine, 40);
    EXPECT_THAT(Shapes(), ElementsAre(20, 0, 0));
    muscles->MuscleGrowth(Thigh, 80);
    EXPECT_THAT(Shapes(), ElementsAre(20, 0, 60));

    // Setting the powers that growth has just reached must give the same shapes.
    muscles->InitMuscle(Powers(0, 80, 40));
    EXPECT_THAT(Shapes(), ElementsAre(20, 0, 60));
}

TEST_F(MuscleTest, ARepetitionSlimsThickLegsOnceAndMovesTheFatToTheBelly) {
    Make("woman", Powers(0, 0, 0));
    muscles->InitFitness(10, {Thigh, Calf});
    muscles->MuscleGrowth();
    EXPECT_THAT(Shapes(), ElementsAre(20, 80, 0));
}

TEST_F(MuscleTest, SettingABodyUpAgainLeavesNothingOfTheLastTime) {
    for (const char* body : {"man", "woman"}) {
        Make(body, Powers(5, 5, 5));
        const auto weak = std::tuple(Shapes(), Size("Chest"), Size("Thigh_L"), Size("Shoulder_L"));

        // Going to the maximum in between changes the body, so the second weak reading can only
        // match if InitMuscle undoes all that is measured.
        muscles->InitMuscle(Powers(100, 100, 100));
        EXPECT_TRUE(muscles->isMax()) << body;
        muscles->InitMuscle(Powers(5, 5, 5));
        EXPECT_EQ(std::tuple(Shapes(), Size("Chest"), Size("Thigh_L"), Size("Shoulder_L")), weak) << body;
    }
}

TEST_F(MuscleTest, TheBodyIsAtItsMaximumOnlyWhenTheMusclesUnderFatAreToo) {
    Make("man", Powers(0, 0, 0));
    for (const MuscleType type : {Shoulder, UpperArm, Forearm, Thigh, Calf, Neck}) muscles->MuscleGrowth(type, 100);
    EXPECT_FALSE(muscles->isMax());
    muscles->MuscleGrowth(Spine, 100);
    muscles->MuscleGrowth(Spine, 100);
    EXPECT_TRUE(muscles->isMax());
}

TEST_F(MuscleTest, GrowthGlowsOnceAndFades) {
    Make("man", Powers(0, 0, 0));
    muscles->MuscleGrowth(Neck, 10);
    test::RunSeconds(0.3f);
    // The tolerance allows for time advancing in whole frames.
    EXPECT_NEAR(Mesh("Neck").glow.a, 0.5f, 0.05f);
    EXPECT_EQ(Mesh("Calf_L").glow.a, 0);
    test::RunSeconds(0.5f);
    EXPECT_EQ(Mesh("Neck").glow.a, 0);
}

} // namespace
} // namespace pumvale
