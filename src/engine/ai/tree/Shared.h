#pragma once

#include "engine/ai/tree/TreeScope.h"
#include "engine/ai/tree/Variables.h"
#include "engine/base/Fields.h"

namespace engine {

/// A field of a task. In data it is a value of its own, or "$name" to share the tree's variable of that name.
template <class T>
class Shared {
public:
    Shared(T value = {}) : _own(std::move(value)) {}

    static Shared Read(const DataReader& data) {
        if (!data.json().IsString() || !data.String().starts_with('$')) return ReadAs<T>(data);

        const TreeScope& scope = TreeScope::Of(data);
        const std::string_view name = std::string_view(data.String()).substr(1);
        if (const auto argument = scope.arguments ? scope.arguments->Find(name) : std::nullopt) return Read(*argument);
        Shared shared;
        shared._variable = &scope.variables.Get<T>(name);
        return shared;
    }

    const T& value() const { return _variable ? *_variable : _own; }
    void Set(T value) { (_variable ? *_variable : _own) = std::move(value); }

private:
    T _own;
    T* _variable = nullptr;
};

using SharedObject = Shared<Ref<SceneObject>>;

} // namespace engine
