/*
 * Plays the game's own clips and checks what comes out. Where loudness matters, a loopback device
 * is opened first and `Peak` listens to it frame by frame. The other tests look at the list of
 * sounds played, the state of a source or the haptic events. Mutes go through `SoundTool`, which
 * the other players of sound obey as well.
 */
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/input/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "foundation/FoundationTest.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/sound/QuonAudioSourceProbe.h"
#include "foundation/sound/SoundCache.h"
#include "foundation/sound/SoundTool.h"
#include "foundation/sound/VibrateUtil.h"

namespace pumvale {
namespace {

using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;
using engine::ClipPtr;
using engine::HapticPattern;
using engine::Settings;
using testing::ElementsAre;

constexpr float AUDIBLE = 0.02f;
constexpr float SILENT = 0.0001f;

struct Sound : FoundationTest {
    Sound() { UseGameAssets(); }

    static ClipPtr Clip(const std::string& name) { return engine::Resources::Require<AudioClip>("Sound/" + name); }

    /// Runs frames, and returns the loudest sample of one side that the loopback device played meanwhile.
    static float Peak(float seconds, int side = 0) {
        float peak = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frames(1);
            // Takes just the sound of the frame that has run, which keeps the device in step with
            // the engine's clock.
            const std::vector<float> samples = Audio::Listen(1.0f / 60);
            // The samples of the two sides alternate, so each side has every second one.
            for (std::size_t i = side; i < samples.size(); i += 2) peak = std::max(peak, std::abs(samples[i]));
        }
        return peak;
    }

    /// The same, once any change of volume has had time to settle.
    static float SettledPeak(float seconds) {
        // This first tenth of a second may still hold the old volume, so its peak is thrown away.
        Peak(0.1f);
        return Peak(seconds);
    }
};

TEST_F(Sound, MusicStreamsRoundItsLoopAndObeysItsSwitchAndThePause) {
    ASSERT_TRUE(Audio::OpenLoopback());
    SoundTool& sound = SoundTool::inst();
    const ClipPtr music = Clip("clean");
    sound.PlayBGM(music);
    // More than two rounds of the clip, so the sound that follows proves that it loops.
    Peak(music->length * 2.2f);
    EXPECT_GT(Peak(0.5f), AUDIBLE);

    sound.SwitchMusixMute();
    EXPECT_LT(SettledPeak(0.5f), SILENT);
    EXPECT_EQ(Settings::GetInt("music_mute"), 1);
    // Music must be on again here, or the silence during the pause would prove nothing.
    sound.SwitchMusixMute();

    engine::Application::SetPaused(engine::PauseReason::Overlay, true);
    EXPECT_LT(SettledPeak(0.5f), SILENT);
    engine::Application::SetPaused(engine::PauseReason::Overlay, false);
    EXPECT_GT(SettledPeak(0.5f), AUDIBLE);
}

TEST_F(Sound, AnEffectIsHeardOnceAndNotAtAllWhileEffectsAreMuted) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Settings::SetInt("sfx_mute", 1);
    SoundTool& sound = SoundTool::inst();
    sound.PlaySoundEffect("Sound/go");
    Spawn<AudioSource>(R"({"clip": "Sound/go", "playOnEnable": true})");
    EXPECT_LT(Peak(2), SILENT);

    sound.SwitchMute();
    // `SwitchMute` flips each switch by itself: effects were muted and come on, music was on and
    // goes off.
    EXPECT_TRUE(sound.musicMute());
    sound.PlaySoundEffect("Sound/go");
    EXPECT_GT(Peak(Clip("go")->length), AUDIBLE);
    // Silence after one length of the clip shows that the effect does not repeat.
    EXPECT_LT(SettledPeak(0.5f), SILENT);
    EXPECT_FALSE(sound.SoundPlaying());
}

TEST_F(Sound, APlacedSourceIsHeardFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(Audio::OpenLoopback());
    auto& source = Spawn<AudioSource>(R"({"clip": "Sound/clean", "loop": true, "spatialBlend": 1, "maxDistance": 20})");
    source.transform().SetPosition({4, 0, 0});
    source.Play();
    // Both sides are measured over a whole round of the loop, so each meets the clip's loudest
    // part, whichever is measured first.
    EXPECT_GT(Peak(source.clip->length, 1), 2 * Peak(source.clip->length, 0));
    source.transform().SetPosition({21, 0, 0});
    EXPECT_LT(SettledPeak(0.5f), SILENT);
}

TEST_F(Sound, TheGuardsThinOutAClipThatIsTriggeredEveryFrame) {
    for (int frame = 0; frame < 60; ++frame) {
        SoundCache::PlayOneShot(Clip("money_in"));
        SoundCache::PlayOneShot(Clip("money_in"));
        SoundCache::PlayOneShotIntv(Clip("money_out"), 1, 0.21f);
        Frames(1);
        SoundCache::OnExitFrame();
    }
    // Two calls in each of 60 frames give 20 sounds, one every three frames.
    EXPECT_EQ(std::ranges::count(Audio::played(), "money_in", &engine::PlayedSound::clip), 20);
    // At 60 frames a second, 0.21 s are 12.6 frames, so the clip plays on frames 0, 13, 26, 39 and
    // 52.
    EXPECT_EQ(std::ranges::count(Audio::played(), "money_out", &engine::PlayedSound::clip), 5);
}

TEST_F(Sound, ClipsArriveOnALaterFrameAndAMissingOneIsAWarning) {
    SoundCache::Init();
    SoundCache::InitInGameSound();
    EXPECT_FALSE(SoundCache::acIdleLoop);
    Frames(1);
    EXPECT_EQ(SoundCache::acIdleLoop, Clip("bgm"));
    EXPECT_FALSE(Warned("Failed to load"));

    std::optional<ClipPtr> answer;
    AssetManager::LoadResource<AudioClip>("Sound/none", {Core::inst().get(), [&](const ClipPtr& clip) { answer = clip; }}, false);
    // The optional tells a null clip from no answer at all. No frame has run since the call, so
    // the failure was reported at once.
    EXPECT_EQ(answer, ClipPtr());
    EXPECT_TRUE(Warned("Failed to load resource   Sound/none"));
}

TEST_F(Sound, AProbePlaysOnlyNearTheCameraAndResumesWhereItLeftOff) {
    engine::Transform& camera = Spawn<engine::Camera>().transform();
    auto& probe = Spawn<QuonAudioSourceProbe>(R"({"_minActiveDistance": 10})");
    AudioSource& source = probe.object().AddComponent<AudioSource>();
    source.clip = Clip("bgm");
    Wait(2);
    camera.SetPosition({11, 0, 0});
    Wait(5);
    EXPECT_FALSE(source.isPlaying());
    camera.SetPosition({9, 0, 0});
    Wait(1);
    // Two seconds before the camera left and one since its return make 3. Had the clip run on
    // unheard, it would be at 8.
    EXPECT_NEAR(source.time(), 3, 0.1f);
    SoundTool::inst().SwitchMusixMute();
    EXPECT_TRUE(source.mute);
}

TEST_F(Sound, AFramesHapticRequestsMergeAndTheSwitchsOwnWaitsUntilItIsOn) {
    std::vector<HapticPattern> felt;
    engine::Haptics::onPlay += {&Spawn<VibrateSmoother>(), [&](HapticPattern pattern) { felt.push_back(pattern); }};
    for (const int requests : {1, 0, 3}) {
        for (int i = 0; i < requests; ++i) VibrateUtil::Play();
        Frames(1);
    }
    // One request is felt as light, none as nothing, and three in one frame as a single medium
    // one.
    EXPECT_THAT(std::exchange(felt, {}), ElementsAre(HapticPattern::Light, HapticPattern::Medium));

    SoundTool::inst().SwitchVibrateMute();
    // Asked for while vibration is off, it is kept rather than dropped, and is felt once the
    // switch is back on.
    VibrateUtil::PlayVibrateSwitch();
    Frames(2);
    EXPECT_TRUE(felt.empty());
    SoundTool::inst().SwitchVibrateMute();
    Frames(2);
    EXPECT_THAT(felt, ElementsAre(HapticPattern::Medium));
}

} // namespace
} // namespace pumvale
