#pragma once

#include "engine/base/Delegate.h"
#include "engine/render/Poser.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Rig;
struct AnimatorController;
struct AnimatorState;

/// Runs a controller's state machine every frame, and moves the objects below it when they are about to be drawn.
class Animator final : public Poser, public Instances<Animator> {
public:
    using Instances<Animator>::ForEachRunning;

    Animator();
    ~Animator() override;

    /// The frame loop's: advances every running animator and fires its events.
    static void UpdateAll();

    /// The playback speed. At 0 the pose holds.
    float speed = 1;
    /// Moves the objects every frame, drawn or not.
    bool alwaysPose = false;

    /// A parameter that the controller lacks is ignored, and reads as zero: one piece of code drives many kinds of model.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Calls `listener` whenever a state passes an event of that name.
    void Listen(std::string eventName, Action listener);

    /// The state that it is in or fading to; empty without a controller.
    std::string_view stateName() const;
    /// How many times over that state's clip has played.
    float stateProgress() const;

    const AnimatorController* controller() const { return _controller.get(); }
    void SetController(std::shared_ptr<const AnimatorController> controller);

    /// Brings the objects up to date now, for code that needs to know where a bone is.
    void Pose() override;
    void Describe(Fields& field) override;

protected:
    void OnDisable() override;

private:
    /// A state that has a share in the pose.
    struct Playing {
        const AnimatorState* state = nullptr;
        /// How far it is through the present pass over its clip, from 0 to 1.
        float phase = 0;
        int passesDone = 0;
        float fadeLength = 0;
        float fadeElapsed = 0;

        float weight() const { return fadeElapsed < fadeLength ? fadeElapsed / fadeLength : 1; }
    };

    struct Listener {
        std::string eventName;
        Action action;
    };

    void Reset();
    void Advance(float seconds);
    void PassFades(float seconds);
    void ReachMark();
    bool TryTransition(bool isAtMark);
    void Enter(const AnimatorState& state, float fade);
    void FireEvents();
    /// False once a listener has switched it off.
    bool IsUnderWay() const { return isRunning() && !_playing.empty(); }

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _parameters;
    /// Oldest first; the last is the current state. Empty until the first update.
    std::vector<Playing> _playing;
    std::vector<Listener> _listeners;
    std::unique_ptr<Rig> _rig;
    bool _isPosed = false;
};

} // namespace engine
