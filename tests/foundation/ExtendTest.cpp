/*
 * Checks the small helpers for lists, bits, text, object trees and geometry, each by its results
 * on a few chosen values. The cases favour the edges: indexes past the end, empty input, ties and
 * points without a direction. Only the tree tests build scene objects.
 */
#include "engine/app/Application.h"
#include "foundation/FoundationTest.h"
#include "foundation/extend/ExtendFunction.h"
#include "foundation/extend/QuonTransformExt.h"
#include "foundation/extend/Scalars.h"
#include "foundation/extend/Vectors.h"

namespace pumvale {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using Extensions = FoundationTest;

TEST_F(Extensions, OnLists) {
    using namespace QuonListExtend;
    std::vector list{7};
    // Index 3 lies past the end of a list of one, so the gap is filled with zeros: 7, 0, 0, 9.
    // `RemoveSole` then takes out just one of the zeros.
    SafeAddAt(list, 3, 9);
    EXPECT_FALSE(AddSole(list, 9));
    EXPECT_EQ(RemoveSole(list, 0), 1);
    for (auto [index, element] : QuonEnumerableExtend::Enumerate(list)) element += index;
    EXPECT_THAT(list, ElementsAre(7, 1, 11));

    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) orders.insert(ExtendFunction::SelectRandomItems(list, 2));
    // Three different items give 3 * 2 = 6 ordered pairs, and 200 draws are plenty to meet them
    // all.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Extensions, OnBitsVectorsAndText) {
    // The result is the bit's value within the number, not 0 or 1. Positions wrap round at 32, so
    // bit 32 is bit 0.
    EXPECT_EQ(BitUtil::GetBit(6, 2), 4);
    EXPECT_EQ(BitUtil::GetBit(1, 32), 1);
    EXPECT_EQ(BitUtil::SetBit(-1, 31, false), INT32_MAX);
    // The y values tie, so z decides with 0 against 1, and the larger x does not count.
    EXPECT_LT(QuonVector3Ext::CompareToYZX({5, 1, 0}, {0, 1, 1}), 0);
    for (const auto& [text, capital] : {std::pair{"", ""}, {"it is", "It is"}, {"été", "Été"}, {"жим", "Жим"}, {"健身", "健身"}})
        EXPECT_EQ(StringUtil::ToUpper1st(text), capital);
    engine::Application::locale = "tr_TR";
    EXPECT_EQ(StringUtil::ToUpper1st("iyi"), "İyi");
}

TEST_F(Extensions, OnObjectTrees) {
    using namespace QuonTransformExt;
    SceneObject& root = SceneObject::Create("Match");
    SceneObject& arm = SceneObject::Create("Arm", &root);
    SceneObject& deep = SceneObject::Create("Hand", &arm);
    SceneObject& shallow = SceneObject::Create("Hand", &root);
    // The walk goes depth first, so the hand below `arm` is found before the one directly below
    // the root.
    EXPECT_EQ(Walk2Find(root, "Hand"), &deep);
    const Match notArm = [](const SceneObject& object) { return object.name != "Arm"; };
    EXPECT_THAT(Walk2FindAll(root, notArm, true), ElementsAre(&root, &deep, &shallow));
    // With `false` the list ends with the root, although both hands match as well.
    EXPECT_THAT(Walk2FindAll(root, notArm, false), ElementsAre(&root));

    arm.SetLocalScale(2);
    shallow.SetLocalScale(6);
    AglinScale(deep, shallow);
    // The target has a world scale of 6 and the parent `arm` one of 2, which leaves 6 / 2 = 3 for
    // the local scale.
    EXPECT_EQ(deep.localScale(), Vec3(3));
    EXPECT_EQ(ExtendFunction::GetNoChlidTransformCount({root, arm, deep}), 1);
    EXPECT_EQ(ExtendFunction::GetNoChlidTransformCount({}), -1);
}

TEST_F(Extensions, FindWhereALineLeavesARectangle) {
    // The line starts at the centre, (50, 25). Towards (60, 75) it rises 5 for each step in x, so
    // it meets y = 50 at x = 55. A point inside is carried outwards to the edge, and the centre
    // itself, which gives no direction, yields (50, 0).
    const std::pair<Vec2, Vec2> cases[] = {{{100, 25}, {100, 25}}, {{50, 50}, {50, 50}}, {{0, 0}, {0, 0}},    {{60, 75}, {55, 50}},
                                           {{-50, 35}, {0, 30}},   {{40, -25}, {45, 0}}, {{50, 10}, {50, 0}}, {{50, 25}, {50, 0}}};
    for (const auto& [point, edge] : cases)
        EXPECT_EQ(ExtendFunction::CalculateIntersectionBetter({}, point.x, point.y, 100, 50), edge) << point.x << ", " << point.y;
}

TEST_F(Extensions, CastARayAtABox) {
    const auto box = engine::Bounds::Around(Vec3(0), Vec3(1));
    EXPECT_EQ(ExtendFunction::ClosestPointOnBoundsSurface(box, {5, 0, 0}, {9, 0, 0}), Vec3(1, 0, 0));
    // The ray runs from the last point through the one before it. From 9 through 5 it goes on to
    // the face at x = 1, but from 0 through 5 it leads away from the box.
    EXPECT_FALSE(ExtendFunction::ClosestPointOnBoundsSurface(box, {5, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(ExtendFunction::ClosestPointOnBoundsSurface(box, {5, 2, 0}, {9, 2, 0}));
}

} // namespace
} // namespace pumvale
