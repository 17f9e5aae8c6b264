/*
 * Passes work to the main thread through the function that `ThirdSDK::Init` supplies.
 */
#include "services/sdk/ThirdThread.h"

namespace pumvale::ThirdSdk {

ThirdThread& ThirdThread::inst() {
    static ThirdThread instance;
    return instance;
}

void ThirdThread::MainThreadRun(std::function<void()> action) const {
    // Without that function the action is discarded, not kept for later.
    if (mainThread) mainThread(engine::Action::Unowned(std::move(action)));
}

} // namespace pumvale::ThirdSdk
