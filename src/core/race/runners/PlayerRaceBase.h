#pragma once

#include "core/tables/BtnType.h"
#include "foundation/base/SingletonMonoBase.h"

namespace pumvale {

class CustomerActor;

/// The avatar as a racer.
class PlayerRaceBase : public SingletonMonoBase<PlayerRaceBase> {
public:
    /// The figure that is set against a rival's.
    virtual int power() const { return 0; }
    bool isStopRace() const { return _isStopRace; }
    void SetIsStopRace(bool isStop) { _isStopRace = isStop; }

    virtual void StartRace() {}
    /// Dances, for joy or in defeat.
    virtual void EndRace(bool isWin);
    /// The player is back at the workout: stops whatever is left of the race.
    virtual void ExitRace() {}

protected:
    void OnStart() override;
    virtual void BtnLvUp(BtnType) {}

    engine::Ref<CustomerActor> _outlook;

private:
    bool _isStopRace = false;
};

} // namespace pumvale
