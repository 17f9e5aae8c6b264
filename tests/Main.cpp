/*
 * Runs all tests on the assets of the source tree, and shuts the engine down before handing back
 * their status.
 */
#include "engine/app/Frame.h"
#include "engine/base/Resources.h"
#include "engine/base/Time.h"
#include "support/Errors.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    test::WatchErrors();
    engine::Resources::SetRoot(PUMVALE_SOURCE_DIR "/assets");
    engine::Time::UseOwnClock({});
    const int status = RUN_ALL_TESTS();
    engine::ShutDown();
    return status;
}
