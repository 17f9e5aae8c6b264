#pragma once

#include "foundation/ui/WindowExtend.h"

namespace pumvale {

/// The base of the gym's windows. Each picks in its constructor what it holds up, and all of that is let go when it is disposed.
class GymWindow : public WindowExtend {
public:
    void Dispose() override;

protected:
    /// Makes it a modal window that scales in and out in the middle of the screen.
    void UsePopupStyle();
    void LockJoystick();
    void PauseAdCountdown();
    void CountAsTopWindow();
    void StopCountingAsTopWindow();

    void DoHideAnimation() override;

private:
    bool _locksJoystick = false;
    bool _pausesAdCountdown = false;
    bool _countsAsTopWindow = false;
};

} // namespace pumvale
