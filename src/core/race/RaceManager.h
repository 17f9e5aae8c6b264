#pragma once

#include "foundation/base/SingletonMonoBase.h"

namespace pumvale {

class RaceAiBase;

/// Takes the avatar into a race, starts and pauses both runners, and decides who won.
class RaceManager : public SingletonMonoBase<RaceManager> {
public:
    static void AddFxObj(engine::SceneObject& obj);
    static void ClearFxObj() {}

    /// Whether the countdown may run.
    bool startRace() const { return _startRace; }
    /// From the start signal until the player crosses the line.
    bool isRacing() const { return _isRunning && !_isRaceEnd; }

    virtual void EnterRace();
    void CanStartRace();
    void StartRace();
    void StopRace();
    void RecoverRace();

    /// A rival has reached the finish line or, given null, the player. Each runner finishes once a race; any further call is ignored.
    void CrossLine(RaceAiBase* raceAi);
    /// The race is over and the runners have stopped.
    virtual void RaceEnd() {}
    void ExitRace();
    virtual void RecycleAssets() {}

    /// The origin when there is no rival.
    engine::Vec3 GetAiPos() const;

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;
    virtual void CraetRaceAssets() {}
    virtual void AIRaceEnd(RaceAiBase& raceAi);
    virtual void PlayerRaceEnd();

    engine::Ref<RaceAiBase> _manAi;
    engine::Ref<RaceAiBase> _womanAi;
    /// This race's rival.
    engine::Ref<RaceAiBase> _raceAI;
    /// Once the player has finished, the player's place.
    int _rank = 0;
    bool _isRaceEnd = false;
    bool _isStopRace = false;

private:
    void SetPaused(bool isPaused);

    static inline std::vector<engine::Ref<engine::SceneObject>> _lstFxObj;

    float _startTime = 0;
    bool _startRace = false;
    bool _isRunning = false;
    bool _isAiEnd = false;
};

} // namespace pumvale
