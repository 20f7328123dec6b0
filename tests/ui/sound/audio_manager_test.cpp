/*
 * Exercises channel reuse, missing clips and volume through the static AudioManager calls. Each
 * test constructs its own Runtime first, and advances playback either with RunFor or by recording
 * the mixer's output.
 */
#include "ui/sound/audio_manager.h"

#include <gtest/gtest.h>

#include "platform/audio/mixer.h"
#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

TEST(AudioManager, TakesAStoppedChannelFirstAndOtherwiseCutsOffTheOldestSound) {
    Runtime runtime;
    AudioManager::Play("tick", 1, true);
    runtime.RunFor(0.1);
    AudioManager::Play("cheer");
    // Starting at 2 accounts for tick and cheer, so the horns fill the remaining channels and the
    // next Play must reuse one.
    for (int i = 2; i < AudioManager::kEffectChannels; ++i) AudioManager::Play("horn");

    AudioManager::Stop("cheer");
    AudioManager::Play("wheel");
    EXPECT_FALSE(AudioManager::IsPlaying("cheer"));
    EXPECT_TRUE(AudioManager::IsPlaying("tick"));

    AudioManager::Play("ding");
    EXPECT_FALSE(AudioManager::IsPlaying("tick"));
    runtime.RunFor(5);
    EXPECT_TRUE(AudioManager::IsPlaying("ding")) << "a channel holds its clip until it is used again";
}

TEST(AudioManager, AnUnknownClipIsLoggedAndNotPlayed) {
    Runtime runtime;
    std::string error;
    runtime.errorLogged.Subscribe(Scenes().Kept(), [&](const std::string& text) { error = text; });
    AudioManager::Play("../click");
    EXPECT_EQ(error, "File Resources/sounds/../click not found");
    EXPECT_FALSE(AudioManager::IsPlaying("../click"));
}

TEST(AudioManager, TheOutputFollowsTheLocalAndTheGlobalVolume) {
    Runtime runtime;
    Mixer& mixer = Provide<Mixer>(std::make_shared<Mixer>(AudioOutput::Loopback));
    const auto peakOf = [&](float localVolume) {
        AudioManager::Play("ding", localVolume);
        return std::ranges::max(mixer.Record(1));
    };
    const float full = peakOf(1);
    AudioManager::SetSoundVolume(0.5f);
    // Dividing by the full-volume peak cancels the clip's own loudness, leaving 0.5 * 0.4 = 0.2.
    EXPECT_NEAR(peakOf(0.4f) / full, 0.2f, 0.01f);

    // Settings are clamped to 0..1 and then scaled by 0.3: 0.5 gives 0.15, 7 counts as 1, and -1
    // gives silence.
    for (const auto& [setting, volume] : {std::pair{0.5f, 0.15f}, {7.0f, 0.3f}, {-1.0f, 0.0f}}) {
        AudioManager::StartMusic(setting);
        EXPECT_FLOAT_EQ(AudioManager::BackgroundVolume(), volume);
    }
}

}  // namespace
}  // namespace torvane
