/*
 * Gives the cases a fresh stage, a package held in memory and a finger that acts through the
 * shared input while frames are stepped by hand. Cases speak in UI units with y growing downwards;
 * the conversion to input pixels, with y growing upwards, happens here. A press or release is
 * followed by one frame, so that its effects have happened when the call returns.
 */
#include "engine/ui/UiTest.h"

#include "engine/app/Frame.h"
#include "engine/base/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Image.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/package/Package.h"
#include "engine/ui/package/Strings.h"

namespace engine::ui {

namespace {

constexpr float FRAME = 1.0f / 60;

// The root is 1080x1920 units on this screen, a scale of 0.5, so (550, 550) becomes (275, 685)
// once y is flipped.
Vec2 ToScreen(Vec2 point) {
    return Vec2(point.x, Stage::root().height() - point.y) * Stage::scaleFactor();
}

} // namespace

void UiTest::SetUp() {
    Screen::SetSize({540, 960});
    Stage::Resize(Screen::size());
}

// The count comes after the shutdown, so a widget that outlives the stage fails the case that made
// it.
void UiTest::TearDown() {
    Stage::Shutdown();
    Strings::Clear();
    EXPECT_EQ(Stage::widgetCount(), 0);
}

std::string UiTest::QuartersPng() {
    const Rgba8 colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    engine::Image image(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) image.At(x, y) = colors[y / 20 * 2 + x / 20];
    // The PNG bytes are obtained by saving to a file and reading it back.
    const TempFolder folder;
    const auto file = folder.path() / "quarters.png";
    image.SavePng(file);
    return ReadFile(file);
}

void UiTest::AddPackage(Files files) {
    // emplace keeps an entry that exists, so a case can bring its own package.xml or picture.
    files.emplace("package.xml", R"(<package id="test0001"/>)");
    files.emplace("quarters.png", QuartersPng());
    // The package may still be there from an earlier call or case, so the old one goes first.
    Package::Remove("Test");
    Package::Add("Test", FileSource::Memory("Test", std::move(files)));
}

Panel& UiTest::Show(const std::string& xml, Files others) {
    others["Main.xml"] = xml;
    AddPackage(std::move(others));
    Panel& panel = *Factory::Create("Test", "Main");
    Stage::root().AddChild(panel);
    return panel;
}

void UiTest::Wait(float seconds) {
    // Rounds to whole frames, so FRAME itself gives exactly one and 0.3 seconds gives 18.
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) RunFrame(FRAME);
}

void UiTest::Press(Vec2 point) {
    Input::Press(ToScreen(point));
    Wait(FRAME);
}

void UiTest::Drag(Vec2 point, int frames) {
    // Already in screen pixels, unlike the target. The last step has a fraction of 1 and so lands
    // on the target itself.
    const Vec2 from = Input::position();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Move(Lerp(from, ToScreen(point), static_cast<float>(frame) / static_cast<float>(frames)));
        Wait(FRAME);
    }
}

void UiTest::Release() {
    Input::Release();
    Wait(FRAME);
}

void UiTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

Rect UiTest::RectOf(const Widget& widget) {
    const Rect pixels = widget.globalRect();
    // Rounding removes what the scaling leaves behind, so cases can compare whole units exactly.
    const Vec4 units = glm::round(Vec4(pixels.min(), pixels.size()) / Stage::scaleFactor());
    return {units.x, units.y, units.z, units.w};
}

} // namespace engine::ui
