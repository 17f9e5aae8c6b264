#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <string_view>

namespace engine::test {

/// An empty scene, and an assets folder of its own that holds the model "figure".
class FigureTest : public testing::Test {
protected:
    FigureTest();
    ~FigureTest() override;

    void Write(std::string_view file, std::string_view content);
    /// An object from the text of a prefab.
    SceneObject& Make(std::string_view prefab);
    /// Advances animators and particles.
    static void Step(int frames = 1, float seconds = 0.02f);

private:
    TempFolder _folder;
    int _prefabCount = 0;
};

} // namespace engine::test
