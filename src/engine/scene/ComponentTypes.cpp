/*
 * Keeps one map from class names to type entries; adding a name again replaces its entry, and an
 * unknown name finds null.
 */
#include "engine/scene/ComponentTypes.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, ComponentTypes::Type, std::less<>> types;

} // namespace

void ComponentTypes::Add(std::string name, Type type) {
    types[std::move(name)] = type;
}

const ComponentTypes::Type* ComponentTypes::Find(std::string_view name) {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

} // namespace engine
