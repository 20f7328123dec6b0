/*
 * Reads and writes the texts of the saved game in the local store, and sends failures to the log
 * and the analytics. KeepUnreadable goes through WriteDocument, so a failed copy is reported too.
 */
#include "core/profile/saved_documents.h"

#include "core/analytics/analytics_manager.h"
#include "platform/runtime/log.h"
#include "platform/storage/local_store.h"

namespace torvane {

bool IsTutorialCompleted() {
    return LocalStore::Instance().HasKey(kTutorialCompletedKey);
}

bool HoldsDocument(std::string_view text) {
    return !text.empty() && text != "null";
}

std::optional<PlayerProfile> ReadProfile(std::string_view text) {
    // No error text is asked for, so the caller learns only that reading failed.
    return FromJson<PlayerProfile>(text, nullptr, HoldsAField);
}

void KeepUnreadable(std::string_view key, std::string_view text, std::string_view reason) {
    LocalStore& store = LocalStore::Instance();
    std::string spareKey = fmt::format("{}_UNREADABLE", key);
    // Stops at the first free key. A text that was already kept is neither copied nor reported
    // again.
    for (int number = 2; store.HasKey(spareKey); ++number) {
        if (store.GetString(spareKey) == text) return;
        spareKey = fmt::format("{}_UNREADABLE_{}", key, number);
    }
    WriteDocument(spareKey, text);
    ReportWarning(fmt::format("{} was kept as {}: {}", key, spareKey, reason));
}

bool WriteDocument(std::string_view key, std::string_view text) {
    const bool written = LocalStore::Instance().SetString(key, text);
    if (!written) ReportWarning(fmt::format("{} could not be saved", key));
    return written;
}

void ReportWarning(const std::string& text) {
    LogWarning("{}", text);
    // Find may give null, and then the warning is only logged.
    if (AnalyticsManager* analytics = AnalyticsManager::Find()) analytics->LogCustomEvent("warning", text);
}

}  // namespace torvane
