/*
 * Renders a recipe in four stages, which Step picks by how far each has come: grow the mix with
 * zeros, add the notes one by one, find the loudest sample, then scale to 16 bits. The order
 * matters, since the scale depends on the finished mix. A note is built in a buffer of its own,
 * from a pitch curve, overtones, noise and an envelope, and MixIn then adds it and its echoes to
 * the clip.
 */
#include "platform/audio/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace torvane {
namespace {

constexpr float kRate = kSampleRate;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr size_t kPassBlock = 1 << 16;
constexpr size_t kPitchBlock = 16;  // samples between two looks at a moving pitch
// 13440 Hz, a little under the half of the sample rate where a wave can no longer be told from a
// lower one.
constexpr float kHighestFrequency = 0.42f * kRate;
constexpr float kEndFadeSeconds = 0.02f;
constexpr int kSineBits = 12;

// A full turn is the whole range of the phase, so that it wraps by itself.
const std::array<float, 1 << kSineBits> kSine = [] {
    std::array<float, 1 << kSineBits> table;
    for (size_t i = 0; i < table.size(); ++i) table[i] = std::sin(2 * kPi * static_cast<float>(i) / table.size());
    return table;
}();

// Seconds must not be negative: the cast would turn them into a huge count.
size_t ToSamples(float seconds) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

// The factor that, applied once per sample, leaves 1/e after the given time. A time of 0 gives 1,
// which holds the sound.
float DecayPerSample(float seconds) {
    return seconds > 0 ? std::exp(-1 / (seconds * kRate)) : 1;
}

float SmoothRamp(float position) {
    return position >= 1 ? 1 : position * position * (3 - 2 * position);
}

// The note's frequency for each pitch block.
std::vector<float> PitchCurve(const Instrument& instrument, const Note& note, size_t sampleCount) {
    // The extra entry serves a last block that is only partly filled: 100 samples make 6 whole
    // blocks and one of 4, so 7 entries.
    std::vector<float> curve(sampleCount / kPitchBlock + 1, note.frequency);
    if (instrument.scoop == 0 && instrument.sweep == 0 && instrument.vibrato == 0) return curve;
    for (size_t i = 0; i < curve.size(); ++i) {
        const float time = static_cast<float>(i * kPitchBlock) / kRate;
        // The scoop dies away exponentially. The sweep is complete at the note's length and then
        // holds, because the curve also covers the release.
        const float semitones = instrument.scoop * std::exp(-time / instrument.scoopTime) +
                                instrument.sweep * std::min(time / note.length, 1.0f) +
                                instrument.vibrato * std::sin(2 * kPi * instrument.vibratoRate * time);
        curve[i] *= std::exp2(semitones / 12);
    }
    return curve;
}

void AddOvertone(const Overtone& overtone, const std::vector<float>& pitch, std::vector<float>& sound) {
    const float decay = DecayPerSample(overtone.decay);
    float gain = overtone.gain;
    uint32_t phase = 0;
    for (size_t start = 0; start < sound.size() && gain > 1e-4f; start += kPitchBlock) {
        const float frequency = pitch[start / kPitchBlock] * overtone.ratio;
        if (frequency > kHighestFrequency) continue;  // it would fold back as a wrong note
        // At 8000 Hz the step is 2^30, a quarter turn. The shift below leaves the top 12 bits, so
        // that phase reads entry 1024 of 4096, the crest of the sine.
        const auto step = static_cast<uint32_t>(frequency / kRate * 0x1p32f);
        const size_t end = std::min(start + kPitchBlock, sound.size());
        // Phase and gain run on from block to block, so a new pitch changes only the step and the
        // wave has no jump that would click.
        for (size_t i = start; i < end; ++i, phase += step, gain *= decay) {
            sound[i] += gain * kSine[phase >> (32 - kSineBits)];
        }
    }
}

// White noise through a state-variable band-pass filter, which stays stable while its centre moves.
void AddNoise(const Instrument& instrument, const std::vector<float>& pitch, std::minstd_rand& source,
              std::vector<float>& sound) {
    const float damping = 1 / instrument.resonance;
    float bandState = 0;
    float lowState = 0;
    for (size_t start = 0; start < sound.size(); start += kPitchBlock) {
        // The cap also keeps the tangent finite, as it grows without bound towards half the sample
        // rate.
        const float tuning = std::tan(kPi * std::min(pitch[start / kPitchBlock], kHighestFrequency) / kRate);
        const float feedback = 1 / (1 + tuning * (tuning + damping));
        // A narrow or low band lets less through; this keeps the loudness about even.
        const float gain = instrument.noise * std::sqrt(damping / tuning);
        const size_t end = std::min(start + kPitchBlock, sound.size());
        for (size_t i = start; i < end; ++i) {
            // The generator yields 1 to 2^31 - 2, which this maps to between -1 and 1.
            const float white = static_cast<float>(source()) * 0x1p-30f - 1;
            // The band output is solved together with the states it feeds, hence the division in
            // `feedback`. Both states are then moved on for the next sample, and must be updated
            // after `band` is known.
            const float band = (bandState + tuning * (white - lowState)) * feedback;
            bandState = 2 * band - bandState;
            lowState += 2 * tuning * band;
            sound[i] += gain * band;
        }
    }
}

void ApplyEnvelope(const Instrument& instrument, std::vector<float>& sound) {
    // Both fades are cut to the sound's length. In a short sound they overlap, and their factors
    // multiply.
    const size_t attack = std::min(ToSamples(instrument.attack), sound.size());
    const size_t release = std::min(ToSamples(instrument.release), sound.size());
    for (size_t i = 0; i < attack; ++i) sound[i] *= SmoothRamp(static_cast<float>(i) / attack);
    for (size_t i = 0; i < release; ++i) sound[sound.size() - 1 - i] *= SmoothRamp(static_cast<float>(i) / release);
    if (instrument.decay <= 0) return;
    const float decay = DecayPerSample(instrument.decay);
    float gain = 1;
    for (float& sample : sound) {
        sample *= gain;
        gain = std::max(gain * decay, 1e-6f);  // subnormal numbers are slow
    }
}

}  // namespace

Synthesiser::Synthesiser(const SoundLibrary& library, const SoundRecipe& recipe)
    : library(library), recipe(recipe), length(ToSamples(recipe.seconds)) {
    mix.reserve(length);
    samples.reserve(length);
}

void Synthesiser::Step() {
    // Notes have to wait for the full size, because MixIn drops or wraps samples by it. A clip of
    // 10 seconds has 320000 samples and needs 5 blocks a pass, so with 8 notes it takes 5 + 8 + 5
    // + 5 = 23 steps.
    if (mix.size() < length) {
        mix.resize(std::min(mix.size() + kPassBlock, length));
    } else if (notesAdded < recipe.notes.size()) {
        AddNote(recipe.notes[notesAdded++]);
    } else if (measured < mix.size()) {
        MeasureBlock();
    } else {
        ConvertBlock();
    }
}

void Synthesiser::AddNote(const Note& note) {
    const Instrument& instrument = library.instruments.at(note.instrument);
    // The release comes on top of the length, so that the fade begins where the note ends.
    std::vector<float> sound(ToSamples(note.length + instrument.release));
    const std::vector<float> pitch = PitchCurve(instrument, note, sound.size());
    for (const Overtone& overtone : instrument.overtones) AddOvertone(overtone, pitch, sound);
    // The generator carries on from note to note, so the order of the notes is part of the result.
    if (instrument.noise > 0) AddNoise(instrument, pitch, noiseSource, sound);
    ApplyEnvelope(instrument, sound);

    MixIn(sound, note.start, note.gain);
    if (recipe.echo > 0) {
        MixIn(sound, note.start + recipe.echoDelay, note.gain * recipe.echo);
        // The second reflection is weaker by the same factor again: an echo of 0.3 gives 0.3 and
        // then 0.09.
        MixIn(sound, note.start + 2 * recipe.echoDelay, note.gain * recipe.echo * recipe.echo);
    }
}

void Synthesiser::MixIn(const std::vector<float>& sound, float startSeconds, float gain) {
    size_t position = ToSamples(startSeconds);
    for (const float sample : sound) {
        if (position >= mix.size()) {
            if (!recipe.seamless) return;
            // The remainder also handles a start, or an echo, that lies beyond the end of the
            // clip.
            position %= mix.size();
        }
        mix[position++] += sample * gain;
    }
}

void Synthesiser::MeasureBlock() {
    const size_t end = std::min(measured + kPassBlock, mix.size());
    for (; measured < end; ++measured) loudest = std::max(loudest, std::abs(mix[measured]));
}

void Synthesiser::ConvertBlock() {
    // A peak of 0.6 brings the loudest sample to about 19660. `loudest` starts just above 0, so a
    // silent clip does not divide by zero.
    const float scale = recipe.peak / loudest * INT16_MAX;
    const size_t end = std::min(samples.size() + kPassBlock, mix.size());
    for (size_t i = samples.size(); i < end; ++i) {
        // The last 640 samples fade to 0, unless the clip loops and its end must run on into its
        // start.
        const float fade = recipe.seamless ? 1 : SmoothRamp((mix.size() - 1 - i) / (kEndFadeSeconds * kRate));
        samples.push_back(static_cast<int16_t>(mix[i] * scale * fade));
    }
}

}  // namespace torvane
