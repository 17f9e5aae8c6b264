/*
 * Runs a load at once, or through a routine on `Core` that waits for the next frame.
 */
#include "foundation/assets/AssetManager.h"

#include "foundation/base/Core.h"

namespace pumvale {
namespace {

// Taken by value, since the routine outlives the call that starts it.
engine::Routine OnNextFrame(engine::Action load) {
    co_await engine::NextFrame();
    load();
}

} // namespace

void AssetManager::Run(engine::Action load, bool isAysnc) {
    if (isAysnc)
        Core::inst()->StartRoutine(OnNextFrame(std::move(load)));
    else
        load();
}

} // namespace pumvale
