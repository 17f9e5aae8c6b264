#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Collider;
class Fields;

/// A piece of behaviour on a scene object. Subclasses override the steps that they need and list their data in `Describe`.
class Component : public Object {
public:
    /// The object that carries it; not yet known in the constructor.
    SceneObject& object() const { return *_object; }
    /// The same object, where only its placement matters.
    Transform& transform() const { return *_object; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: its steps are being run.
    bool isRunning() const { return _running; }

    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }

    /// Runs the routine up to its first wait. It ends early if this component is destroyed or its object is switched off.
    RoutineId StartRoutine(Routine routine);
    /// Does nothing for one that has ended, or for 0.
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// A delayed call. It is made even if the object has been switched off meanwhile, but not once this component is destroyed.
    void CallAfter(float seconds, Action action);
    void CancelCall(const Action& action);
    void CancelAllCalls();

    /// Removes this component alone, at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    /// Lists the fields that scenes and prefabs may set; see `Fields`. They are all filled before `OnWake`.
    virtual void Describe(Fields&) {}

protected:
    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// The first-frame step: once, before the first `OnUpdate`.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. `Ref`s to it are still good.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    /// Every fixed step after the entry, for as long as the overlap lasts.
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Steps;
    friend class Physics;

    // Override these, but do not call them: reaching the base tells the frame loop that the step need not be run again.
    virtual void OnFixedUpdate() { _wantsFixedUpdate = false; }
    virtual void OnUpdate() { _wantsUpdate = false; }
    /// After every `OnUpdate` and the animators.
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }

    void RefreshState();
    void End();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _ended = false;
    bool _hostsRoutines = false;
    bool _wantsFixedUpdate = true;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    /// Counts how often it was enabled, which tells its present entries in the step lists from stale ones.
    std::uint32_t _run = 0;
};

} // namespace engine
