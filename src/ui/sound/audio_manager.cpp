/*
 * Static calls work on one instance per game, fetched by Self(). An effect goes to the first
 * channel of a list sorted by end time, or to the one started earliest when all are busy. Starting
 * or stopping an effect changes its end time, so both are followed by a sort. Music has a separate
 * channel that is never part of that list. What a channel plays at is the stored volume times the
 * caller's local factor.
 */
#include "ui/sound/audio_manager.h"

#include <limits>

#include "platform/audio/audio_source.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/registry.h"

namespace torvane {
namespace {

constexpr std::string_view kAudioFolder = "sounds/";
constexpr std::string_view kBackgroundMusicName = "background";
constexpr float kMusicVolume = 0.3f;

AudioManager& Self() {
    return PerGame<AudioManager>();
}

// Gives null for an unknown name after logging it, and the callers then leave their channels
// untouched.
const AudioClip* LoadClip(std::string_view clipName) {
    const AudioClip* clip = GameMixer().FindClip(clipName);
    if (!clip) LogError("File Resources/{}{} not found", kAudioFolder, clipName);
    return clip;
}

}  // namespace

AudioManager::Audio::Audio() : audioSource(std::make_unique<AudioSource>()) {}

void AudioManager::Audio::Start(const AudioClip& clip, float volume, bool loop, float pitch) {
    audioSource->SetVolume(volume);
    audioSource->SetPitch(pitch);
    audioSource->Play(clip, loop);
    startTime = Time().GameTime();
    // A looping sound never ends by itself, so it sorts last and its channel counts as busy until
    // it is stopped or cut off.
    endTime = loop ? std::numeric_limits<double>::infinity() : startTime + clip.seconds;
}

void AudioManager::Audio::Stop() {
    audioSource->Stop();
    // Zero lies in the past, so the next sort moves this channel to the front as free.
    endTime = 0;
}

bool AudioManager::Audio::Holds(std::string_view clipName) const {
    return audioSource->Clip() && audioSource->Clip()->name == clipName;
}

AudioManager::AudioManager() : audioList(kEffectChannels) {}

AudioManager::~AudioManager() = default;

void AudioManager::Play(std::string_view clipName, float localVolume, bool loop, float pitchDeviation) {
    if (const AudioClip* clip = LoadClip(clipName)) Play(*clip, localVolume, loop, pitchDeviation);
}

// A pitchDeviation of 0.1 gives a pitch between 0.9 and 1.1. The frame number is the seed, so
// sounds started in the same frame with the same deviation share their pitch.
void AudioManager::Play(const AudioClip& clip, float localVolume, bool loop, float pitchDeviation) {
    AudioManager& self = Self();
    // The front channel has the earliest end time; if even that one is still to come, none is
    // free.
    const bool allBusy = self.audioList.front().endTime > Time().GameTime();
    Audio& channel =
        allBusy ? *std::ranges::min_element(self.audioList, {}, &Audio::startTime) : self.audioList.front();
    // Drawn from a generator of its own, so that sounds never change how a seeded game goes.
    const float pitch = Random(Time().Frame()).Range(1 - pitchDeviation, 1 + pitchDeviation);
    channel.Start(clip, self.soundVolume * localVolume, loop, pitch);
    // Without this the channel just started would stay in front, and the next sound could take a
    // busy channel for want of a look at the free ones.
    self.SortChannels();
}

bool AudioManager::IsPlaying(std::string_view clipName) {
    return std::ranges::any_of(Self().audioList, [&](const Audio& channel) { return channel.Holds(clipName); });
}

void AudioManager::Stop(std::string_view clipName) {
    AudioManager& self = Self();
    LogDebug("{}", clipName);
    const auto channel = std::ranges::find_if(self.audioList, [&](const Audio& each) { return each.Holds(clipName); });
    if (channel == self.audioList.end()) return;
    channel->Stop();
    self.SortChannels();
}

void AudioManager::StartMusic(float musicSetting) {
    // The start volume still includes the previous background volume, so the second call is what
    // settles it: a setting of 0.5 ends at 0.15.
    PlayBackground(kBackgroundMusicName, Clamp01(musicSetting) * kMusicVolume);
    ApplyMusicSetting(musicSetting);
}

void AudioManager::ApplyMusicSetting(float musicSetting) {
    SetBackgroundVolume(Clamp01(musicSetting) * kMusicVolume);
}

void AudioManager::PlayBackground(std::string_view clipName, float localVolume) {
    if (const AudioClip* clip = LoadClip(clipName)) {
        // Music loops at its normal pitch. A clip that is not found leaves the current music
        // playing.
        Self().backgroundAudio.Start(*clip, Self().backgroundVolume * localVolume, true, 1);
    }
}

void AudioManager::StopBackground() {
    Self().backgroundAudio.Stop();
}

float AudioManager::SoundVolume() {
    return Self().soundVolume;
}

void AudioManager::SetSoundVolume(float volume) {
    Self().soundVolume = volume;
    for (Audio& channel : Self().audioList) channel.audioSource->SetVolume(volume);
}

float AudioManager::BackgroundVolume() {
    return Self().backgroundVolume;
}

void AudioManager::SetBackgroundVolume(float volume) {
    Self().backgroundVolume = volume;
    Self().backgroundAudio.audioSource->SetVolume(volume);
}

void AudioManager::SortChannels() {
    // Channels with equal end times, such as those not yet used, keep their order.
    std::ranges::stable_sort(audioList, {}, &Audio::endTime);
}

}  // namespace torvane
