/*
 * Feeds spoiled files to the loaders and checks that they are refused with a DataError naming the
 * file and often the place in it; randomly damaged models may also load. ErrorOf turns a load into
 * text, either the error's message or "no error", which the tests match against substrings. Any
 * other exception passes through it and fails the test.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/base/DataError.h"
#include "engine/base/Resources.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/FigureFile.h"
#include "engine/render/FigureTest.h"
#include "engine/render/Model.h"

#include <gmock/gmock.h>

#include <random>

namespace engine::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class MalformedFilesTest : public FigureTest {
protected:
    template <class T>
    std::string ErrorOf(std::string_view content) {
        // Every call uses the name "bad", so what an earlier call loaded has to go, or Load could
        // return it again.
        Resources::UnloadAll();
        Write("bad" + std::string(T::EXTENSIONS[0]), content);
        try {
            Resources::Load<T>("bad");
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(MalformedFilesTest, AModelsErrorNamesTheFileAndThePlace) {
    // Each case holds a piece of the description, what replaces it and part of the expected
    // message. Pointing WEIGHTS_0 at accessor 6, for example, gives it the clip's 2 times for 16
    // vertices, and the sixth case makes "Upper" and "Lower" children of each other.
    const std::array<std::array<std::string_view, 3>, 9> cases{{
        {R"("count":16)", R"("count":9000)", R"(mesh 0 "Post": primitive 0: POSITION: accessor 0: reaches outside)"},
        {R"("WEIGHTS_0": 2)", R"("WEIGHTS_0": 6)", "WEIGHTS_0: has 2 values for 16 vertices"},
        {R"("indices": 3)", R"("indices": 0)", "indices: there is no vertex"},
        {R"("mesh": 0)", R"("mesh": 7)", R"(node 0 "Body": there is no mesh 7)"},
        {R"("joints": [1, 2])", R"("joints": [1])", "there is no joint 1"},
        {R"("name": "Upper")", R"("name": "Upper", "children": [1])", "its own ancestor"},
        {R"("output": 7)", R"("output": 0)", R"(animation 0 "bend": channel 0)"},
        {R"("people")", R"("shiny")", R"(material 0 "Red": unknown shading)"},
        {R"("asset")", "asset", "not a glTF file"},
    }};
    for (const auto& [piece, with, complaint] : cases) {
        FigureFile file;
        file.Replace(piece, with);
        EXPECT_THAT(ErrorOf<Model>(file.Bytes()), AllOf(HasSubstr("bad.glb"), HasSubstr(complaint)));
    }
}

TEST_F(MalformedFilesTest, ADamagedModelLoadsOrIsRefused) {
    const std::string whole = FigureFile().Bytes();
    // No cut is allowed to load, not even the empty file at length 0.
    for (std::size_t length = 0; length < whole.size(); length += 37)
        EXPECT_THAT(ErrorOf<Model>(whole.substr(0, length)), HasSubstr("bad.glb"));

    // Changed digits leave the description well-formed, so they reach every index, count and offset.
    std::minstd_rand random(1);
    for (std::size_t place = 0; place < whole.size(); ++place) {
        if (!std::isdigit(static_cast<unsigned char>(whole[place]))) continue;
        std::string damaged = whole;
        // The fixed seed repeats the same damage in every run; a remainder of 10 puts a minus
        // sign, and a digit may also be replaced by itself.
        damaged[place] = "0123456789-"[random() % 11];
        EXPECT_THAT(ErrorOf<Model>(damaged), testing::AnyOf("no error", HasSubstr("bad.glb")));
    }
}

TEST_F(MalformedFilesTest, SoDoThoseOfControllersAndEffects) {
    const std::array<std::array<std::string_view, 2>, 6> controllers{{
        {R"({"states": {"A": {"clip": "jump"}}})", "states.A.clip"},
        {R"({"states": {"A": {"looping": true}}})", "looping"},
        {R"({"states": {"A": {"behaviours": ["Nobody"]}}})", "states.A.behaviours[0]"},
        {R"({"states": {"A": {"transitions": [{"to": "B"}]}}})", "states.A.transitions[0].to"},
        {R"({"states": {"A": {}}, "any": [{"to": "A", "when": ["!x"]}]})", "any[0].when[0]"},
        {R"({"parameters": {"x": "int"}, "states": {"A": {}}, "any": [{"to": "A", "when": ["x = 1"]}]})", "expected a condition"},
    }};
    for (const auto& [text, place] : controllers)
        EXPECT_THAT(ErrorOf<AnimatorController>(text), AllOf(HasSubstr("bad.json"), HasSubstr(place)));
    EXPECT_THAT(ErrorOf<ParticleEffect>(R"({"duration": 0, "loop": true})"), AllOf(HasSubstr("bad.json"), HasSubstr("duration")));
    // The missing texture is reported against the effect that asks for it.
    EXPECT_THAT(ErrorOf<ParticleEffect>(R"({"texture": "missing"})"), AllOf(HasSubstr("bad.json"), HasSubstr("texture")));
}

} // namespace
} // namespace engine::test
