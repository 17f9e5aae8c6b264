/*
 * Registers the three component classes of the package with the UI factory in one call.
 */
#include "ui/preload/PreloadBinder.h"

#include "ui/preload/UIBannerPlaceHolder.h"
#include "ui/preload/UIFullBannerRootFrame.h"
#include "ui/preload/UIPreloadFrame.h"

namespace pumvale::UI::Preload {

void PreloadBinder::BindAll() {
    ui::Factory::Bind<UIFullBannerRootFrame, UIBannerPlaceHolder, UIPreloadFrame>();
}

} // namespace pumvale::UI::Preload
