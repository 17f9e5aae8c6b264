#include "foundation/ui/OcclusionFullWinExtend.h"

namespace pumvale {

void OcclusionFullWinExtend::OnInit() {
    WindowExtend::OnInit();
    ValidateSize();
}

void OcclusionFullWinExtend::Close() {
    // Set first, so that IsOnClosing already answers true during the update below.
    _isClosing = true;
    UIStacker::OcclusionFullWinUpdate(false);
    WindowExtend::Close();
}

void OcclusionFullWinExtend::ValidateSize() {
    // Takes effect only in a subclass that clears _ignoreAdapt, which is true by default.
    if (!_ignoreAdapt) SetLengths({.share = 1}, {.fixed = -FixBottomHeight, .share = 1});
}

} // namespace pumvale
