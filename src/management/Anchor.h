#pragma once

#include "engine/scene/SceneObject.h"

namespace pumvale {

/// A scene object that marks a place.
using Anchor = engine::Ref<engine::SceneObject>;

/// Shows or hides an object that the scene may leave out.
inline void Show(engine::SceneObject* object, bool isShow) {
    if (object) object->SetActive(isShow);
}

/// Shows the object at `index`, and hides the others.
inline void ShowOnly(const std::vector<engine::Ref<engine::SceneObject>>& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) Show(objects[i], i == index);
}

} // namespace pumvale
