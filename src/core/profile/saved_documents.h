// The documents of the saved game in the local store, and the care taken of those that cannot be read.
#pragma once

#include <fmt/format.h>

#include "core/profile/player_profile.h"

namespace torvane {

inline constexpr const char* kProfileKey = "INVENTORY";
inline constexpr const char* kMarketKey = "AUCTIONS";
inline constexpr const char* kPlayerStatsKey = "PlayerStats";
// Markers: they count by being there.
inline constexpr const char* kTutorialCompletedKey = "tutorial-completed";
inline constexpr const char* kQuickSellTutorialKey = "tutorial-quicksell";

// Until it is, no progress is saved and no stored profile is played.
bool IsTutorialCompleted();

// The empty text and "null" both mean that nothing was saved.
bool HoldsDocument(std::string_view text);

// The profile as it was written, without repairs. Nothing when the text holds none or cannot be read.
std::optional<PlayerProfile> ReadProfile(std::string_view text);

// Logs an unexpected state and sends it as the analytics event "warning".
void ReportWarning(const std::string& text);

// Copies a text that is about to be overwritten to "<key>_UNREADABLE", or to "<key>_UNREADABLE_2" and so on when that
// holds another, so that it can still be rescued by hand.
void KeepUnreadable(std::string_view key, std::string_view text, std::string_view reason = "it cannot be read");

// Reads the document that is stored under `key`, keeping the text when it is unreadable. That includes a document of
// some other kind: JSON that is not an object, or one without any readable value of the record's keys. The game writes
// every key of the profile, so its empty object is such a one too; the market and the log may be saved as the empty
// object. A value that cannot be read in a document that can leaves its field at the default, with a warning.
template <class T>
std::optional<T> ReadOrKeep(std::string_view key, std::string_view text) {
    if (!HoldsDocument(text)) return std::nullopt;
    std::string error;
    std::vector<std::string> skipped;
    std::optional<T> record =
        FromJson<T>(text, &error, std::is_same_v<T, PlayerProfile> ? HoldsAField : HoldsAFieldOrNothing, &skipped);
    if (!record) KeepUnreadable(key, text, error);
    for (const std::string& entry : skipped) ReportWarning(fmt::format("{}: {}; the default was taken", key, entry));
    return record;
}

// Writes a document to the local store, and reports when that fails.
bool WriteDocument(std::string_view key, std::string_view text);

}  // namespace torvane
