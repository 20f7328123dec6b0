/*
 * Plays sounds into a mixer whose output is recorded instead of heard, and judges the samples by
 * peak, loudness, steps and zero crossings. Successive recordings continue one another, so each
 * test must take them in order and let earlier sounds end. The last two tests record nothing: they
 * cover the reporting of played clips and the parsing of note patterns.
 */
#include "platform/audio/mixer.h"

#include <numeric>

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/engine_sound.h"
#include "platform/audio/note_pattern.h"
#include "platform/audio/synthesiser.h"
#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

using Samples = std::span<const float>;

// Compares by magnitude but finds the signed sample, hence the outer abs: -0.6 and 0.4 give 0.6.
// The samples must not be empty.
float Peak(Samples samples) {
    return std::abs(*std::ranges::max_element(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Stops at the end of the shorter sound. The initial 0.0 makes the sum a double; a float one would
// lose precision over long recordings.
double Dot(Samples a, Samples b) {
    return std::inner_product(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin(), 0.0);
}

// The root mean square, so 0.3 and -0.3 give 0.3 rather than cancelling out.
double Loudness(Samples samples) {
    return std::sqrt(Dot(samples, samples) / samples.size());
}

float LargestStep(Samples samples) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// Serves as a rough measure of pitch. Zero counts as positive, so -1, 0, 1 has one crossing and
// pure silence none.
int ZeroCrossings(Samples samples) {
    int count = 0;
    for (size_t i = 1; i < samples.size(); ++i) count += (samples[i] < 0) != (samples[i - 1] < 0);
    return count;
}

class RecordedMixer : public testing::Test {
protected:
    Runtime runtime;
    Mixer& mixer = Provide<Mixer>(std::make_shared<Mixer>(AudioOutput::Loopback));
};

TEST_F(RecordedMixer, EveryEffectIsShortSoftEdgedUnclippedAndUnlikeTheOthers) {
    std::map<std::string, std::vector<float>> heard;
    for (const auto& [name, recipe] : LoadSoundLibrary().recipes) {
        if (recipe.seamless) continue;
        SCOPED_TRACE(name);
        AudioSource source;
        source.Play(*mixer.FindClip(name));
        const std::vector<float> sound = mixer.Record(recipe.seconds);

        EXPECT_LT(recipe.seconds, 3);
        EXPECT_GT(Peak(sound), 0.2f);
        EXPECT_LT(Peak(sound), 0.7f);
        EXPECT_LT(Peak(Samples(sound).first(4)), 0.02f);
        EXPECT_LT(Peak(Samples(sound).last(32)), 0.005f);
        // Nothing may ring on past the recipe's length, or it would also leak into the next
        // effect's recording.
        EXPECT_LT(Peak(mixer.Record(0.1f)), 0.001f);
        for (const auto& [otherName, other] : heard) {
            // Dividing by both energies takes volume out of the comparison: a louder or inverted
            // copy still gives 1, unrelated sounds about 0.
            EXPECT_LT(std::abs(Dot(sound, other)) / std::sqrt(Dot(sound, sound) * Dot(other, other)), 0.6) << otherName;
        }
        heard[name] = sound;
    }
}

TEST_F(RecordedMixer, MusicWaitsForItsSynthesisAndThenLoopsWithoutASeam) {
    const AudioClip& music = *mixer.FindClip("background");
    ASSERT_GE(music.seconds, 30);
    AudioSource source;
    source.Play(music, true);
    EXPECT_LT(Peak(mixer.Record(0.5f)), 0.001f);
    while (mixer.IsSynthesising()) runtime.RunFrame(1.0 / 60);

    const std::vector<float> sound = mixer.Record(music.seconds + 2);
    // Holds only if the music starts with the first recorded sample, so the wait for synthesis
    // must not use up any of it.
    const auto seam = static_cast<size_t>(std::lround(music.seconds * kSampleRate));
    EXPECT_LT(Peak(sound), 0.95f);
    // The steps in the eight samples around the seam are measured against those shortly before it,
    // as music has steps of its own.
    EXPECT_LE(LargestStep(Samples(sound).subspan(seam - 4, 8)),
              LargestStep(Samples(sound).subspan(seam - 200, 190)) * 2);
    for (size_t start = 0; start + kSampleRate < sound.size(); start += kSampleRate) {
        EXPECT_GT(Loudness(Samples(sound).subspan(start, kSampleRate)), 0.03) << "second " << start / kSampleRate;
    }
}

TEST_F(RecordedMixer, AnEngineSoundsWhileActiveRisesWithItsRevolutionsAndCanBeMuted) {
    auto& engine = Scenes().Kept().Add<EngineSound>("engineSedan");
    // Lets the engine settle, then drops a tenth of a second, so that the second returned holds
    // only the new state.
    const auto listen = [&] {
        runtime.RunFor(1.5);
        mixer.Record(0.1f);
        return mixer.Record(1);
    };
    EXPECT_LT(Peak(listen()), 0.001f);
    engine.SetActive(true);
    const std::vector<float> idling = listen();
    engine.SetRpm(6000);
    const std::vector<float> racing = listen();
    EXPECT_GT(ZeroCrossings(racing), 2 * ZeroCrossings(idling));

    engine.SetMasterVolume(0.25f);
    EXPECT_NEAR(Loudness(listen()) / Loudness(racing), 0.25, 0.03);
    engine.SetMuted(true);
    EXPECT_LT(Peak(listen()), 0.001f);
    engine.SetMuted(false);
    // Unmuted first, so that the silence can only come from the engine being inactive.
    engine.SetActive(false);
    EXPECT_LT(Peak(listen()), 0.001f);
}

TEST(SilentMixer, ReportsWhatIsPlayedAndKnowsOnlyItsOwnClips) {
    Runtime runtime;
    std::vector<std::string> played;
    GameMixer().clipPlayed.Subscribe(Scenes().Kept(), [&](const std::string& name) { played.push_back(name); });
    AudioSource().Play(*GameMixer().FindClip("horn"));

    EXPECT_EQ(played, std::vector<std::string>{"horn"});
    EXPECT_FALSE(GameMixer().IsSynthesising());
    EXPECT_EQ(GameMixer().FindClip("../sounds/effects"), nullptr);
}

TEST(NotePattern, ReadsChordsHoldsRestsAndVolumes) {
    // Five steps of 0.25 make 1.25 seconds, as the bar line takes no time. The chord is held for a
    // second step, and the last note starts after four, at 1.
    const NotePattern pattern = ParseNotePattern("A4+C#5 - | . - Bb3*0.5", 0.25f);
    ASSERT_EQ(pattern.notes.size(), 3u);
    EXPECT_FLOAT_EQ(pattern.seconds, 1.25f);
    EXPECT_NEAR(pattern.notes[1].frequency, 554.37f, 0.01f);
    EXPECT_FLOAT_EQ(pattern.notes[0].length, 0.5f);
    EXPECT_NEAR(pattern.notes[2].frequency, 233.08f, 0.01f);
    EXPECT_FLOAT_EQ(pattern.notes[2].start, 1);
    EXPECT_FLOAT_EQ(pattern.notes[2].gain, 0.5f);
    for (const char* wrong : {"H4", "C", "Cx4", "C4*", "C4*1x"}) {
        EXPECT_THROW(ParseNotePattern(wrong, 1), std::runtime_error) << wrong;
    }
}

}  // namespace
}  // namespace torvane
