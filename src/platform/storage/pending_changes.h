// The changes that the local store could not write when it closed, as while another program held its file. They are
// kept in a small file beside the store and written at the next start. Each change remembers a digest of the value that
// the store held when it was made, so that it is never played over a value written since.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace torvane {

using StoredValue = std::variant<std::int64_t, double, std::string>;

struct PendingChange {
    std::string key;
    std::optional<StoredValue> value;  // Nothing for a key that was deleted.
    // The digest of what the store held for the key (Digest(nullptr) when it held nothing); nothing when that could
    // not be read.
    std::optional<std::uint64_t> base;
};

// The same on every run and every device.
std::uint64_t Digest(const StoredValue* value);

// Replaces the file whole, so that a crash leaves the old one or the new one, and returns once it is on the disk.
// Throws std::runtime_error when it cannot.
void WritePendingChanges(const std::filesystem::path& file, const std::vector<PendingChange>& changes);

// Nothing when the file cannot be read, is damaged or is of another kind; no changes when there is no file.
std::optional<std::vector<PendingChange>> ReadPendingChanges(const std::filesystem::path& file);

}  // namespace torvane
