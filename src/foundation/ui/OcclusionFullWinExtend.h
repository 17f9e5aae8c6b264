#pragma once

#include "foundation/ui/UIStacker.h"
#include "foundation/ui/WindowExtend.h"

namespace pumvale {

/// The base of a full-screen window that is told when another covers it, and that can end above the banner strip.
class OcclusionFullWinExtend : public WindowExtend, public IOcclusionFullWin, public IAdaptFullWin {
public:
    /// The height of the banner strip, in UI units.
    static inline float FixBottomHeight = 0;

    OcclusionFullWinExtend() { modalAlpha = 0; }

    /// The window below hears that it is uncovered before this one starts to fade.
    void Close() override;
    void OnOcclusUpdate(bool show) override { OnUpdateOcclus(show); }
    bool IsOnClosing() const override { return _isClosing; }
    void ValidateSize() override;

protected:
    using WindowExtend::Close;

    void OnInit() override;
    virtual void OnUpdateOcclus(bool /*show*/) {}

    bool _isClosing = false;
    /// Keeps its size, whatever the banner does.
    bool _ignoreAdapt = true;
};

} // namespace pumvale
