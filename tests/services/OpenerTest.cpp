#include "engine/base/Resources.h"
#include "engine/net/Address.h"
#include "engine/storage/TempFolder.h"
#include "services/sdk/QuonReviewManager.h"
#include "services/sdk/inactive/SupportTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace pumvale {
namespace {

namespace fs = std::filesystem;

/// Puts a script in the place of the system's opener.
class Opener : public testing::Test {
protected:
    Opener() {
        const fs::path script = _folder.path() / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.heard\"\n";
        fs::permissions(script, fs::perms::owner_all);
        setenv("PATH", (_folder.path().string() + ":" + _oldPath).c_str(), true);
    }
    ~Opener() override { setenv("PATH", _oldPath.c_str(), true); }

    /// Its arguments, each in brackets. Nobody waits for an opener, so this does.
    std::string Heard() const {
        const fs::path record = _folder.path() / "xdg-open.heard";
        for (int tries = 0; tries < 1000 && !fs::exists(record); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string heard = engine::ReadFile(record);
        fs::remove(record);
        return heard;
    }

private:
    const engine::TempFolder _folder;
    const std::string _oldPath = std::getenv("PATH");
};

TEST_F(Opener, GetsAnAddressAsOneArgumentAndNeverAFileOrAnOption) {
    QuonReviewManager::inst().RequestStoreReview();
    EXPECT_EQ(Heard(), "[market://details?id=com.example.pumvale]");

    ThirdInnerSdk::EmailTool::SendEmailCross("a b'\"; $(echo x)@example.invalid", "Hi there", "&");
    EXPECT_EQ(Heard(), "[mailto:a b'\"; $(echo x)@example.invalid?subject=Hi%20there&body=%26]");

    for (const char* other : {"--help", "run.sh", "file:///run.sh", ""}) EXPECT_FALSE(engine::OpenAddress(other)) << other;
}

} // namespace
} // namespace pumvale
