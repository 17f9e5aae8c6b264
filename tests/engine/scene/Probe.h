#pragma once

#include "engine/base/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// A component that notes the steps that it is asked to, as "Door wake", and does at each step what the test says.
class Probe final : public engine::Component {
public:
    /// On a new object.
    static Probe& Create(std::string name, engine::SceneObject* parent = nullptr) {
        return engine::SceneObject::Create(std::move(name), parent).AddComponent<Probe>();
    }

    static inline std::set<std::string> watched;
    static void Note(std::string text) { _notes.push_back(std::move(text)); }
    /// What has been noted since the last call.
    static std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

    std::map<std::string, std::function<void()>> on;
    int number = 0;
    engine::Ref<engine::SceneObject> target;

    void Describe(engine::Fields& field) override {
        field("number", number);
        field("target", target);
    }

private:
    void Step(const std::string& step) {
        if (watched.contains(step)) Note(object().name + " " + step);
        if (on.contains(step)) on[step]();
    }

    void OnWake() override { Step("wake"); }
    void OnEnable() override { Step("enable"); }
    void OnStart() override { Step("start"); }
    void OnFixedUpdate() override { Step("fixed"); }
    void OnUpdate() override { Step("update"); }
    void OnLateUpdate() override { Step("late"); }
    void OnDisable() override { Step("disable"); }
    void OnDestroy() override { Step("destroy"); }
    void OnTriggerEnter(engine::Collider&) override { Step("enter"); }
    void OnTriggerStay(engine::Collider&) override { Step("stay"); }
    void OnTriggerExit(engine::Collider&) override { Step("exit"); }

    static inline std::vector<std::string> _notes;
};

} // namespace test
