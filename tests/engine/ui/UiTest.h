#pragma once

#include "engine/ui/Ui.h"

#include <gmock/gmock.h>

#include <map>

namespace engine::ui {

/// A 540x960 screen, packages written in the test, and a finger that goes through the real input. Points are in UI units.
class UiTest : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    void SetUp() override;
    void TearDown() override;

    /// 40x40: red, green, blue and white in reading order.
    static std::string QuartersPng();
    /// Adds them as the package "Test", with the id "test0001" and the picture "quarters".
    static void AddPackage(Files files);
    /// Puts a component on the root, with `others` beside it in its package.
    static Panel& Show(const std::string& xml, Files others = {});

    template <class T = Widget>
    static T& Get(const Panel& panel, std::string_view name) {
        return *Ref<T>(dynamic_cast<T*>(panel.GetChild(name)));
    }

    static void Wait(float seconds);
    static void Press(Vec2 point);
    static void Drag(Vec2 point, int frames = 1);
    static void Release();
    static void Tap(Vec2 point);
    static Rect RectOf(const Widget& widget);

    /// A listener that appends a word to `log`.
    template <class Listener = Action>
    Listener Note(std::string word) {
        return Listener::Unowned([this, word = std::move(word)] { log.push_back(word); });
    }
    auto NoteTouch(std::string word) { return Note<Delegate<void(TouchEvent&)>>(std::move(word)); }

    std::vector<std::string> log;
};

} // namespace engine::ui
