/*
 * Calls the steps of running components from one list for each kind of step. `Enlist` enters a
 * component under a new run number, and an entry counts only while the component runs under that
 * number. Each round first works off the pending starts, then makes its calls, then drops the
 * entries that no longer count. Focus, pause and quit go through the scene tree instead of the
 * lists.
 */
#include "engine/scene/Steps.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Scene.h"

namespace engine {

std::vector<Steps::Entry> Steps::_starting, Steps::_fixed, Steps::_update, Steps::_late;

Component* Steps::Entry::current() const {
    Component* target = component.get();
    // A component enabled as run 1, disabled and enabled again as run 2 has two entries; only that
    // of run 2 matches, so it is not stepped twice.
    return target && target->_running && target->_run == run ? target : nullptr;
}

void Steps::Enlist(Component& component) {
    const Entry entry{component, ++component._run};
    if (!component._started) _starting.push_back(entry);
    if (component._wantsFixedUpdate) _fixed.push_back(entry);
    if (component._wantsUpdate) _update.push_back(entry);
    if (component._wantsLateUpdate) _late.push_back(entry);
}

void Steps::Start() {
    // `OnStart` may enlist more components. They land in the emptied list and get their turn in
    // the next pass. `_started` is set before the call, so a start that throws is not repeated.
    while (!_starting.empty()) {
        for (const Entry& entry : std::exchange(_starting, {}))
            if (Component* component = entry.current(); component && !std::exchange(component->_started, true))
                Call(*component, &Component::OnStart);
    }
}

void Steps::Run(std::vector<Entry>& list, void (Component::*step)(), bool Component::*wanted) {
    Start();
    // Steps may add to the list. What they add has its turn in the next round.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i].current()) Call(*component, step);
    // Entries go only after the loop, which relies on their indices.
    std::erase_if(list, [wanted](const Entry& entry) { return !entry.current() || !(entry.current()->*wanted); });
}

void Steps::FixedUpdate() {
    Run(_fixed, &Component::OnFixedUpdate, &Component::_wantsFixedUpdate);
}

void Steps::Update() {
    Run(_update, &Component::OnUpdate, &Component::_wantsUpdate);
}

void Steps::LateUpdate() {
    Run(_late, &Component::OnLateUpdate, &Component::_wantsLateUpdate);
}

template <class... Args>
void Steps::Broadcast(void (Component::*step)(Args...), Args... args) {
    // A handler may disable components further on in this list, so `_running` is tested just
    // before each call.
    for (Component* component : Scene::FindComponents<Component>())
        if (component->_running) Call(*component, step, args...);
}

void Steps::Focus(bool hasFocus) {
    Broadcast(&Component::OnFocus, hasFocus);
}

void Steps::Pause(bool paused) {
    Broadcast(&Component::OnPause, paused);
}

void Steps::Quit() {
    Broadcast(&Component::OnQuit);
}

void Steps::Report(const Component& component, const std::exception& error) {
    Log::Uncaught(fmt::format("{} on \"{}\"", TypeName(typeid(component)), component.object().Path()), error);
}

} // namespace engine
