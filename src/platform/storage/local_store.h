// The device's key-value store: the saved game, the settings and the progress markers. Every change is on disk when
// its call returns. The game owns one as a service.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/pending_changes.h"

namespace SQLite {
class Database;
}

namespace torvane {

class LocalStore {
public:
    // Why the last write did not reach the disk.
    enum class WriteProblem {
        None,
        Busy,      // Another program holds the file.
        Full,      // The device has no room.
        ReadOnly,  // The file or its folder cannot be written.
        Other,     // The device failed to write.
    };

    // What became, at the opening, of the changes that could not be written when the store last closed.
    struct PendingChangesOutcome {
        std::vector<std::string> writtenKeys;
        // Left out because the store holds a value written since.
        std::vector<std::string> outdatedKeys;
        // Where the file that held them was moved when it could not be read; empty when all was well.
        std::filesystem::path damagedFile;
    };

    // The running game's store.
    static LocalStore& Instance();

    // A store that lives in memory only.
    LocalStore();
    // Opens or creates `file`. A damaged file is moved aside and a new one begun; a file that cannot be opened or
    // written throws std::runtime_error with a line fit to show the player. Changes that could not be written when
    // the store last closed are written now.
    explicit LocalStore(const std::filesystem::path& file);
    // NOLINTNEXTLINE(bugprone-exception-escape): Flush catches and logs the store's own failures.
    ~LocalStore();

    bool HasKey(std::string_view key) const;
    // The fallback also answers for a text asked for as a number, and the other way round.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    // Each returns whether the change reached the disk. One that did not is logged, still holds for this run, and is
    // written along with the next change, or when the store closes. While another program holds the file, each waits
    // for it only a moment, so that a save never stalls a frame; the close waits longer, and what it still cannot
    // write is kept beside the file until the next opening.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Writes all the changes that `changes` makes or none of them, for values that only make sense together. Only
    // the result of this call tells; the calls inside it return true.
    bool WriteTogether(const std::function<void()>& changes);

    WriteProblem LastWriteProblem() const { return lastWriteProblem; }

    // Where a damaged file was moved when this store was opened; empty when all was well.
    const std::filesystem::path& DamagedFile() const { return damagedFile; }
    // Whether the file was there but held nothing at all when this store was opened.
    bool WasEmpty() const { return wasEmpty; }
    const PendingChangesOutcome& PendingChanges() const { return pendingOutcome; }

    // Makes the database refuse writes, as a full disk would.
    void SetReadOnly(bool readOnly);

private:
    using Value = StoredValue;

    void Open(const std::string& name);
    void WritePendingChanges();
    void KeepUnwrittenChanges();
    std::optional<std::uint64_t> DigestOnDisk(const std::string& key) const;
    const Value* Find(std::string_view key) const;
    bool Set(std::string_view key, Value value);
    bool Flush();

    std::unique_ptr<SQLite::Database> database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> unwrittenKeys;
    int openGroups = 0;
    std::filesystem::path damagedFile;
    bool wasEmpty = false;
    std::filesystem::path pendingFile;  // Empty for a store in memory.
    bool isPendingFileKept = false;
    PendingChangesOutcome pendingOutcome;
    WriteProblem lastWriteProblem = WriteProblem::None;
};

}  // namespace torvane
