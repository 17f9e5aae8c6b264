#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace engine {
namespace {

/// Told by the kernel's own devices, not by the sound libraries.
bool HasSoundCard() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error))
        if (entry.path().filename().string().starts_with("controlC")) return true;
    return false;
}

TEST(AudioDevice, WithoutASoundCardOnlyTheGameSaysSo) {
    if (HasSoundCard()) GTEST_SKIP() << "there is a sound card";
    testing::internal::CaptureStderr();
    const bool opened = Audio::OpenDevice();
    const std::string written = testing::internal::GetCapturedStderr();
    Audio::Close();

    // A sound server elsewhere may still take the sound; then there is nothing to say.
    EXPECT_EQ(written, opened ? "" : "There is no sound device; going on in silence\n");
}

} // namespace
} // namespace engine
