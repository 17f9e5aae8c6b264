/*
 * Holds one instance of each registered behaviour, by name, until the program ends, and lends out
 * plain pointers to them.
 */
#include "engine/animation/StateBehaviour.h"

#include <map>

namespace engine {

namespace {

// Made on first use, so registering works even during static initialisation.
auto& Behaviours() {
    static std::map<std::string, std::unique_ptr<StateBehaviour>, std::less<>> behaviours;
    return behaviours;
}

} // namespace

const StateBehaviour* StateBehaviour::Find(std::string_view name) {
    const auto found = Behaviours().find(name);
    return found == Behaviours().end() ? nullptr : found->second.get();
}

void StateBehaviour::Register(std::string name, std::unique_ptr<StateBehaviour> behaviour) {
    // A name that is already taken keeps its first behaviour.
    Behaviours().emplace(std::move(name), std::move(behaviour));
}

} // namespace engine
