#pragma once

#include "foundation/base/DelegateDef.h"

namespace pumvale {

/// A full-screen window that wants to know whether another covers it.
class IOcclusionFullWin {
public:
    virtual ~IOcclusionFullWin() = default;
    virtual void OnOcclusUpdate(bool show) = 0;
    virtual bool IsOnClosing() const = 0;
};

/// A full-screen window that makes room for the banner strip.
class IAdaptFullWin {
public:
    virtual ~IAdaptFullWin() = default;
    virtual void ValidateSize() = 0;
};

/// Keeps the windows on the UI root informed about each other, and names the one on top.
class UIStacker {
public:
    /// Raised when the name changes: "WIN_" and the top window's id, or "STATE_" and the state when there is none.
    static inline Multicast<calleeStr2Void> OnActiveChange;

    /// Tells the topmost full-screen window that is not closing that it shows, and those below that they do not.
    /// With `hiddenAll`, none does.
    static void OcclusionFullWinUpdate(bool hiddenAll = false);
    static void AdaptWinValidateSize();

    static void OnWindowOpen() { UpdateActiveState(); }
    static void OnWindowClose() { UpdateActiveState(); }
    static void UpdateUIState(std::string state);
    static const std::string& CurStateName() { return _curState; }

private:
    static void UpdateActiveState();

    static inline std::string _curState = "NONE";
    static inline std::string _curActiveState;
};

} // namespace pumvale
