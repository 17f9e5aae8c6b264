/*
 * Reads counts, objects, stored keys and texts out of the running game as JSON. `Bench` differs
 * from the rest: it runs frames, and so moves the game on, and it measures in real time. Its
 * figures therefore change from run to run.
 */
#include "playtest/Measures.h"

#include "core/race/runners/PlayerRaceBase.h"
#include "core/state/GameManager.h"
#include "core/tables/GameDataManager.h"
#include "engine/app/FramePainter.h"
#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "foundation/base/TimeManager.h"
#include "playtest/Finger.h"
#include "playtest/Refusal.h"
#include "playtest/Widgets.h"

#include <unistd.h>

#include <fstream>

namespace playtest {
namespace {

using namespace engine;

// Uses the steady clock, which runs on in real time whatever clock the game has been given.
template <class F>
double Milliseconds(F work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, as sorting would otherwise lose the order of the frames. There must be at least
// one time.
Json Spread(std::vector<double> times) {
    std::ranges::sort(times);
    // The index is rounded down: of 10 times the median is the fifth, p99 the ninth and the worst
    // the tenth. The values keep three decimals of a millisecond.
    const auto at = [&](std::size_t percent) { return std::round(times[(times.size() - 1) * percent / 100] * 1000) / 1000; };
    return Json::Members{{"median", at(50)}, {"p99", at(99)}, {"worst", at(100)}};
}

} // namespace

// The first two numbers in `statm` are the total and the resident pages. The product is taken
// before the shift, which turns bytes into megabytes and rounds down: 25600 pages of 4096 bytes
// are 100. If the file cannot be read the answer is 0.
long ResidentMegabytes() {
    long totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

// The keys are the same whether or not there is a game or a race. Without them the figures are 0,
// so a power of 0 can also mean that no race is on.
Json GameState() {
    const auto game = pumvale::GameManager::inst();
    const auto runner = pumvale::PlayerRaceBase::inst();
    const Json live = Json::Members{{"objects", Scene::objectCount()},
                                    {"widgets", ui::Stage::widgetCount()},
                                    {"timers", ui::Stage::timerCount() + pumvale::TimeManager::liveCount()},
                                    {"tweens", Tween::liveCount()},
                                    {"listeners", ListenersHeld()}};
    return Json::Members{{"money", game ? game->money() : 0},
                         {"power", runner ? runner->power() : 0},
                         {"rivalPower", runner ? pumvale::GameDataManager::Inst().GetRaceLevelData().aiPower : 0},
                         {"live", live}};
}

Json ObjectsWith(std::string_view componentType) {
    const ComponentTypes::Type* type = ComponentTypes::Find(componentType);
    // An unknown type is refused, so an empty list means that the type exists but no running
    // component matches it.
    if (!type) Refuse("there is no component type {}", componentType);
    Json::Array objects;
    // Goes through the components, not the objects, so an object with two that match is listed
    // twice.
    for (const Component* component : Scene::FindComponents<Component>())
        if (component->isRunning() && type->matches(*component))
            objects.emplace_back(Json::Members{{"name", component->object().name}, {"pos", ToJson(component->transform().position())}});
    return objects;
}

Json StoredValue(std::string_view key) {
    const std::optional<Settings::Value> value = Settings::Get(key);
    // A key that is not stored gives an empty Json, which differs from a stored 0 or an empty
    // string.
    return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

Json OverflowingTexts() {
    Json::Array paths;
    for (ui::Text* text : ui::Stage::TextsOnScreen())
        if (text->overflows()) paths.emplace_back(PathOf(*text));
    return paths;
}

Json Bench(FramePainter& painter, int frames) {
    std::vector<double> simulation, drawing, whole;
    DrawStats most;
    for (int i = 0; i < frames; ++i) {
        // These frames count like any others, so `t` in the answer goes up by them.
        simulation.push_back(Milliseconds([] { RunFrames(1); }));
        drawing.push_back(Milliseconds([&] {
            painter.Draw();
            // Waits for the renderer, or the time could stop while the drawing is still under way.
            painter.renderer.Finish();
        }));
        // Added up frame by frame, before any sorting. Frames of 5 + 2 and 3 + 6 ms have 9 as
        // their worst, not the 11 that the two worst parts would make.
        whole.push_back(simulation.back() + drawing.back());
        most.drawCalls = std::max(most.drawCalls, painter.renderer.stats().drawCalls);
        most.triangles = std::max(most.triangles, painter.renderer.stats().triangles);
    }
    return Json::Members{{"simMs", Spread(simulation)}, {"drawMs", Spread(drawing)},   {"frameMs", Spread(whole)},
                         {"drawCalls", most.drawCalls}, {"triangles", most.triangles}, {"rssMb", ResidentMegabytes()}};
}

} // namespace playtest
