/*
 * Maps a global point into the loader's space and then onto the picture, and rejects it where all
 * four channels of the pixel are zero.
 */
#include "foundation/ui/GLoaderBaseHitTest.h"

#include "engine/ui/draw/Picture.h"
#include "engine/ui/widgets/Loader.h"

namespace pumvale::GLoaderBaseHitTest {

bool HitTest(const engine::ui::Loader* loader, engine::Vec2 posGlobal) {
    if (!loader || !loader->visible() || !loader->picture()) return false;
    const engine::Vec2 local = loader->GlobalToLocal(posGlobal);
    const engine::Rect shown = loader->pictureRect();
    // In a rectangle from 10 to 110, a local 60 becomes 0.5. Points outside it never get as far as
    // the pixel.
    return shown.Contains(local) && loader->picture()->PixelAt((local - shown.min()) / shown.size()) != engine::Rgba8(0);
}

} // namespace pumvale::GLoaderBaseHitTest
