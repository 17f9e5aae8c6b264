/*
 * Keeps one list of steps with their hosts, runs them each time Update is called, and then drops
 * those that are finished or whose host is gone.
 */
#include "engine/ui/motion/Motions.h"

#include "engine/base/Log.h"
#include "engine/ui/widgets/Widget.h"

namespace engine::ui {

namespace {

struct Motion {
    Ref<const Widget> host;
    Motions::Step step;
};

std::vector<Motion> motions;

} // namespace

void Motions::Start(const Widget& host, Step step) {
    if (std::ranges::find(motions, step, &Motion::step) == motions.end()) motions.push_back({host, std::move(step)});
}

void Motions::Update(float seconds, const Widget* within) {
    // A step may start others or clear the list, hence indices and a fresh size check. Those added
    // meanwhile wait for the next update, as `count` is fixed.
    for (std::size_t i = 0, count = motions.size(); i < count && i < motions.size(); ++i) {
        const Widget* host = motions[i].host;
        if (!host || (within && !host->IsInside(*within))) continue;
        bool goesOn = true;
        Guarded("moving a widget", [&] { goesOn = motions[i].step(seconds); });
        // Only marked here, because erasing would shift the steps still to run.
        if (!goesOn && i < motions.size()) motions[i].step = nullptr;
    }
    std::erase_if(motions, [](const Motion& motion) { return !motion.host || !motion.step; });
}

void Motions::Clear() {
    motions.clear();
}

} // namespace engine::ui
