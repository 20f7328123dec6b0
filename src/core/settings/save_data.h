// The player's settings and the remotely controlled switches. They stay on the device, in the local store, and are no
// part of the profile.
#pragma once

#include <string>

#include "platform/runtime/event.h"

namespace torvane {

class SaveData {
public:
    // The on/off switches of older versions, from which the volumes start.
    static bool SoundEnabled();
    static void SetSoundEnabled(bool enabled);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool enabled);

    // From 0 to 1.
    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);

    static bool Vibrations();
    static void SetVibrations(bool enabled);
    static bool NotificationsEnabled();
    static void SetNotificationsEnabled(bool enabled);
    static bool SpeedUpCashOptionEnabled();
    static void SetSpeedUpCashOptionEnabled(bool enabled);
    static bool AllGaragesUnlocked();
    static void SetAllGaragesUnlocked(bool unlocked);
    static std::string LastSavedGameVersion();
    static void SetLastSavedGameVersion(std::string_view version);

    // The sound service follows these.
    static Event<bool>& MusicEnabledChanged();
    static Event<float>& SoundVolumeChanged();
    static Event<float>& MusicVolumeChanged();
};

}  // namespace torvane
