#pragma once

#include "engine/storage/TempFolder.h"
#include "foundation/base/Core.h"
#include "support/Errors.h"

#include <gmock/gmock.h>

namespace pumvale {

using test::ExpectError;

/// A 540x960 world with `Core` in it, a clock of its own, and empty folders for assets and saves.
class FoundationTest : public testing::Test {
protected:
    FoundationTest();
    ~FoundationTest() override;

    /// A new object with one component, whose fields are set as a scene would set them.
    template <class T>
    static T& Spawn(std::string_view fields = "{}") {
        auto component = std::make_unique<T>();
        const engine::Json json = engine::Json::Parse(fields);
        engine::ReadValue(engine::DataReader(json, "fields"), *component);
        return static_cast<T&>(engine::SceneObject::Create("Object").Attach(std::move(component)));
    }

    template <class F>
    static engine::Action Call(F function) {
        return engine::Action::Unowned(std::move(function));
    }

    static void Frames(int count);
    static void Wait(float seconds);
    /// Puts the finger down at, or moves it to, a point in pixels from the top left. Each takes a frame.
    static void Touch(engine::Vec2 point);
    static void Lift();
    static void Tap(engine::Vec2 point);

    static std::filesystem::path SourcePath(std::string_view path);
    static void WriteAsset(std::string_view path, std::string_view content);
    static void UseGameAssets();

    /// Whether such a warning has been logged since this was last asked.
    bool Warned(std::string_view part);

private:
    engine::TempFolder _folder;
    int _listener;
    std::vector<std::string> _warnings;
};

} // namespace pumvale
