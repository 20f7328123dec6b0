/*
 * Reads and writes each setting straight in the local store, with no copy kept here, mostly
 * through the small Switch and Volume records that pair a key with its fallback. The setters for
 * sound, music and their volumes also raise an event after storing. The events live in one
 * SettingEvents object, so raisers and subscribers meet at the same ones.
 */
#include "core/settings/save_data.h"

#include <algorithm>

#include "platform/haptics/haptics.h"
#include "platform/runtime/registry.h"
#include "platform/storage/local_store.h"

namespace torvane {
namespace {

struct Switch {
    const char* key;
    bool byDefault;

    // Anything above 0 counts as on; the default only serves while the key is missing.
    bool Get() const { return LocalStore::Instance().GetInt(key, byDefault ? 1 : 0) > 0; }
    void Set(bool on) const { LocalStore::Instance().SetInt(key, on ? 1 : 0); }
};

struct Volume {
    const char* key;
    Switch olderSwitch;

    // Reading can also write: while the volume has no key of its own, it is started from the older
    // switch. With SOUND_ENABLED at 0 and no SOUND_VOLUME, this stores 0 and returns 0; from then
    // on the key exists and the switch is no longer consulted.
    float Get() const {
        if (!LocalStore::Instance().HasKey(key)) Set(olderSwitch.Get() ? 1 : 0);
        // The range is enforced on reading, so a stored 1.5 comes back as 1.
        return std::clamp(LocalStore::Instance().GetFloat(key, 1), 0.0f, 1.0f);
    }
    void Set(float volume) const { LocalStore::Instance().SetFloat(key, volume); }
};

constexpr Switch kSound{"SOUND_ENABLED", true};
constexpr Switch kMusic{"MUSIC_ENABLED", true};
constexpr Switch kVibrations{"VIBRATIONS_ENABLED", true};
constexpr Switch kNotifications{"NOTIFICATIONS_ENABLED", true};
constexpr Switch kSpeedUpCash{"SPEEDUP_CASH_ENABLED", false};
constexpr Switch kAllGarages{"ALL_GARAGES_UNLOCKED", true};
// Each volume holds a copy of its switch's key and default, not of its state, so Get still sees
// what was last stored.
constexpr Volume kSoundVolume{"SOUND_VOLUME", kSound};
constexpr Volume kMusicVolume{"MUSIC_VOLUME", kMusic};
constexpr const char* kLastVersionKey = "lastSavedGameVersion";

struct SettingEvents {
    Event<bool> musicEnabled;
    Event<float> soundVolume, musicVolume;
};

}  // namespace

bool SaveData::SoundEnabled() {
    return kSound.Get();
}

void SaveData::SetSoundEnabled(bool enabled) {
    kSound.Set(enabled);
    SoundVolumeChanged().Raise(enabled ? 1 : 0);
}

bool SaveData::MusicEnabled() {
    return kMusic.Get();
}

void SaveData::SetMusicEnabled(bool enabled) {
    kMusic.Set(enabled);
    MusicEnabledChanged().Raise(enabled);
}

float SaveData::SoundVolume() {
    return kSoundVolume.Get();
}

void SaveData::SetSoundVolume(float volume) {
    kSoundVolume.Set(volume);
    SoundVolumeChanged().Raise(volume);
}

float SaveData::MusicVolume() {
    return kMusicVolume.Get();
}

void SaveData::SetMusicVolume(float volume) {
    kMusicVolume.Set(volume);
    MusicVolumeChanged().Raise(volume);
}

bool SaveData::Vibrations() {
    return kVibrations.Get();
}

void SaveData::SetVibrations(bool enabled) {
    kVibrations.Set(enabled);
    // Puts the choice into effect at once; the store alone would only keep it.
    Haptics::Instance().enabled = enabled;
}

bool SaveData::NotificationsEnabled() {
    return kNotifications.Get();
}

// RemoteConfigManager writes this and the two switches below after a reply, and they stay stored
// between replies.
void SaveData::SetNotificationsEnabled(bool enabled) {
    kNotifications.Set(enabled);
}

bool SaveData::SpeedUpCashOptionEnabled() {
    return kSpeedUpCash.Get();
}

void SaveData::SetSpeedUpCashOptionEnabled(bool enabled) {
    kSpeedUpCash.Set(enabled);
}

bool SaveData::AllGaragesUnlocked() {
    return kAllGarages.Get();
}

void SaveData::SetAllGaragesUnlocked(bool unlocked) {
    kAllGarages.Set(unlocked);
}

std::string SaveData::LastSavedGameVersion() {
    return LocalStore::Instance().GetString(kLastVersionKey);
}

void SaveData::SetLastSavedGameVersion(std::string_view version) {
    LocalStore::Instance().SetString(kLastVersionKey, version);
}

Event<bool>& SaveData::MusicEnabledChanged() {
    return PerGame<SettingEvents>().musicEnabled;
}

Event<float>& SaveData::SoundVolumeChanged() {
    return PerGame<SettingEvents>().soundVolume;
}

Event<float>& SaveData::MusicVolumeChanged() {
    return PerGame<SettingEvents>().musicVolume;
}

}  // namespace torvane
