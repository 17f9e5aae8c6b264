#pragma once

#include "engine/base/DataReader.h"

#include <optional>

namespace engine {

class SceneObject;
class Variables;

/// What the names in a tree file mean while it is being read: the arguments it was included with, then the tree's variables.
class TreeScope final : public ReferenceResolver {
public:
    TreeScope(SceneObject& owner, Variables& variables, std::optional<DataReader> arguments = {})
        : owner(owner), variables(variables), arguments(arguments) {}

    /// The scope in which `data` is being read.
    static const TreeScope& Of(const DataReader& data);
    /// A tree file names no scene objects: they reach it through variables.
    Object* Resolve(std::string_view, Filter) const override { return nullptr; }

    SceneObject& owner;
    Variables& variables;
    std::optional<DataReader> arguments;
};

} // namespace engine
