/*
 * Keeps all values in memory and mirrors them to a SQLite table. Reads never touch the disk; a
 * change goes into values, its key into unwrittenKeys, and Flush writes all such keys in one
 * transaction. A write that fails leaves the keys marked for the next Flush. What is still
 * unwritten at the close goes to a pending file beside the store, and the next start merges it in
 * unless the store has changed since.
 */
#include "platform/storage/local_store.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/runtime/log.h"
#include "platform/runtime/registry.h"

namespace torvane {
namespace {

// How long to wait for another program that holds the file: at the start, at a save during play, which must not stall
// the frame, and for the last changes when the store closes.
constexpr int kOpeningWaitMs = 2000;
constexpr int kSavingWaitMs = 10;
constexpr int kClosingWaitMs = 5000;

LocalStore::WriteProblem ProblemOf(const SQLite::Exception& error) {
    // An extended result code keeps its primary code in the low byte: 517 & 0xFF is 5,
    // SQLITE_BUSY.
    constexpr int kPrimaryCode = 0xFF;
    switch (error.getErrorCode() & kPrimaryCode) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return LocalStore::WriteProblem::Busy;
        case SQLITE_FULL:
            return LocalStore::WriteProblem::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return LocalStore::WriteProblem::ReadOnly;
        default:
            return LocalStore::WriteProblem::Other;
    }
}

// NULL has no case of its own here, so the queries that feed this leave such rows out.
StoredValue ValueOf(const SQLite::Column& column) {
    if (column.isInteger()) return column.getInt64();
    if (column.isFloat()) return column.getDouble();
    return column.getString();
}

bool IsDamage(const SQLite::Exception& error) {
    // A plain SQLITE_ERROR means that the file is a database whose table is not ours.
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

// The write-ahead log goes with the file: it may hold the newest save.
std::filesystem::path MoveAside(const std::string& file) {
    std::string target = file + ".damaged";
    // An earlier damaged file is not overwritten: if x.damaged exists, the next is x.damaged-2.
    for (int number = 2; std::filesystem::exists(target); ++number) target = fmt::format("{}.damaged-{}", file, number);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        // The suffix goes after the new name, as in x.damaged-wal, where SQLite looks for the log
        // of x.damaged.
        if (std::filesystem::exists(file + suffix)) std::filesystem::rename(file + suffix, target + suffix);
    }
    return target;
}

}  // namespace

LocalStore& LocalStore::Instance() {
    return Service<LocalStore>();
}

// A store in memory only. Its pendingFile stays empty, which tells the destructor to keep nothing.
LocalStore::LocalStore() {
    Open(":memory:");
}

LocalStore::LocalStore(const std::filesystem::path& file) : pendingFile(file.string() + ".pending") {
    std::error_code error;
    // Must be read before Open, which fills an empty file. A missing file does not count as empty.
    wasEmpty = std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0;
    try {
        // The inner try replaces a damaged file with a new one; the outer one adds the path to
        // whatever else fails, the second Open included.
        try {
            Open(file);
        } catch (const SQLite::Exception& error) {
            if (!IsDamage(error)) throw;
            // Closing would otherwise fold the log into the damaged file and delete it.
            if (database) sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            // Closes the connection before its files are renamed.
            database.reset();
            damagedFile = MoveAside(file);
            LogWarning("{} is damaged ({}); it is kept as {}", file.string(), error.what(), damagedFile.string());
            Open(file);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
    }
    // Needs the values that Open has loaded, to compare the kept changes with them.
    WritePendingChanges();
}

// NOLINTNEXTLINE(bugprone-exception-escape): Flush catches and logs the store's own failures.
LocalStore::~LocalStore() {
    if (!unwrittenKeys.empty()) database->setBusyTimeout(kClosingWaitMs);
    if (!Flush() && !pendingFile.empty()) KeepUnwrittenChanges();
}

// Merges the changes kept by the last run into values, then flushes them. Each is judged by
// digests: one the store already holds is skipped, and one made on top of a value that has since
// been replaced is left out.
void LocalStore::WritePendingChanges() {
    std::optional<std::vector<PendingChange>> changes = ReadPendingChanges(pendingFile);
    if (!changes) {
        try {
            pendingOutcome.damagedFile = MoveAside(pendingFile);
            LogWarning("{} cannot be read; it is kept as {}", pendingFile.string(),
                       pendingOutcome.damagedFile.string());
        } catch (const std::filesystem::filesystem_error& error) {
            pendingOutcome.damagedFile = pendingFile;
            LogWarning("{} cannot be read, nor moved aside: {}", pendingFile.string(), error.what());
        }
        // Leaves before isPendingFileKept is set, as that would let the next good Flush delete the
        // unread file.
        return;
    }
    // Tells Flush to delete the file after a write succeeds. If every change is skipped there is
    // nothing to write, and the file stays until a later write.
    isPendingFileKept = std::filesystem::exists(pendingFile);
    for (PendingChange& change : *changes) {
        const std::uint64_t held = Digest(Find(change.key));
        // A file that outlived the write of its changes, as after a crash just then, has nothing more to give.
        if (held == Digest(change.value ? &*change.value : nullptr)) continue;
        // The base is the digest of what was on disk when the change was kept. Without one,
        // because the disk could not be read then, the change is applied unchecked.
        if (change.base && *change.base != held) {
            pendingOutcome.outdatedKeys.push_back(change.key);
            continue;
        }
        // A change without a value is a deletion.
        if (change.value) {
            values.insert_or_assign(change.key, std::move(*change.value));
        } else {
            values.erase(change.key);
        }
        unwrittenKeys.insert(change.key);
        pendingOutcome.writtenKeys.push_back(change.key);
    }
    if (!pendingOutcome.outdatedKeys.empty()) {
        LogWarning("Left out changes to {} kept from the last run: the store has changed since",
                   fmt::join(pendingOutcome.outdatedKeys, ", "));
    }
    // Should the file still be held, the changes are written with the next one, or kept again at the close.
    Flush();
}

void LocalStore::KeepUnwrittenChanges() {
    std::vector<PendingChange> changes;
    for (const std::string& key : unwrittenKeys) {
        // Null for a key that was deleted, which is kept as a change without a value.
        const Value* value = Find(key);
        changes.push_back(
            {.key = key, .value = value ? std::optional(*value) : std::nullopt, .base = DigestOnDisk(key)});
    }
    try {
        // The qualified name picks the free function, not the member of the same name.
        torvane::WritePendingChanges(pendingFile, changes);
        isPendingFileKept = true;
        LogWarning("Kept the changes to {} in {} until the next start", fmt::join(unwrittenKeys, ", "),
                   pendingFile.string());
    } catch (const std::exception& error) {
        LogError("The changes to {} are lost: {}", fmt::join(unwrittenKeys, ", "), error.what());
    }
}

// Reads the table and not values, which already holds the unwritten change. A missing row gives
// the digest of null, just as a missing key does in WritePendingChanges; nullopt means that the
// row could not be read.
std::optional<std::uint64_t> LocalStore::DigestOnDisk(const std::string& key) const {
    try {
        SQLite::Statement row(*database, "SELECT value FROM prefs WHERE key = ? AND value IS NOT NULL");
        row.bind(1, key);
        if (!row.executeStep()) return Digest(nullptr);
        const Value value = ValueOf(row.getColumn(0));
        return Digest(&value);
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
}

void LocalStore::Open(const std::string& name) {
    database = std::make_unique<SQLite::Database>(name, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kOpeningWaitMs);
    // SQLite may fall back to opening a protected file for reading only, without an error. This is
    // not an SQLite::Exception, so the file is not taken for damaged and moved aside.
    if (sqlite3_db_readonly(database->getHandle(), "main") == 1) throw std::runtime_error("the file is read-only");
    if (database->execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        // The code makes IsDamage true, so the constructor moves the file aside.
        throw SQLite::Exception("the integrity check failed", SQLITE_CORRUPT);
    }
    // No pages means a new or empty database.
    if (database->execAndGet("PRAGMA page_count").getInt() == 0) {
        // Each step of making a file would wait for the disk, a dozen times before a first start's first frame. None
        // of them holds anything to lose, and a checkpoint at the end makes them all lasting at once.
        database->exec(
            "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
            "PRAGMA synchronous=FULL");
        database->execAndGet("PRAGMA wal_checkpoint(FULL)");
    }
    // The cache, in KiB, holds the largest value whole: one that spills over has its pages written twice.
    database->exec(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA cache_size=-32768;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");

    // Open can run twice for one store, and the first run may have failed halfway through the
    // rows.
    values.clear();
    SQLite::Statement rows(*database, "SELECT key, value FROM prefs WHERE value IS NOT NULL");
    while (rows.executeStep()) {
        values[rows.getColumn(0).getString()] = ValueOf(rows.getColumn(1));
    }
    database->setBusyTimeout(kSavingWaitMs);
}

// The result points into values, so it must not be used after its key is removed.
const LocalStore::Value* LocalStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

bool LocalStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string LocalStore::GetString(std::string_view key, std::string_view fallback) const {
    // get_if gives null for a null pointer too, so a missing key and a value of another type both
    // lead to the fallback.
    const auto* text = std::get_if<std::string>(Find(key));
    return text ? *text : std::string(fallback);
}

int LocalStore::GetInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    const auto* whole = std::get_if<std::int64_t>(Find(key));
    // A stored 3000000000 comes back as 2147483647 rather than wrapping round.
    return whole ? static_cast<int>(std::clamp<std::int64_t>(*whole, Limits::min(), Limits::max())) : fallback;
}

float LocalStore::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    if (const auto* real = std::get_if<double>(value)) return static_cast<float>(*real);
    // A key written with SetInt can be read as a float; GetInt does not take a real number in
    // return.
    if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<float>(*whole);
    return fallback;
}

bool LocalStore::SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
}

bool LocalStore::SetInt(std::string_view key, int value) {
    return Set(key, std::int64_t{value});
}

bool LocalStore::SetFloat(std::string_view key, float value) {
    return Set(key, double{value});
}

// False means that the write failed, but the new value is in memory and is read from then on. An
// equal value is not marked again, yet Flush still runs and so retries older keys.
bool LocalStore::Set(std::string_view key, Value value) {
    const Value* current = Find(key);
    if (!current || *current != value) {
        values.insert_or_assign(std::string(key), std::move(value));
        unwrittenKeys.emplace(key);
    }
    return Flush();
}

bool LocalStore::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) unwrittenKeys.emplace(key);
    return Flush();
}

bool LocalStore::DeleteAll() {
    // The keys must be marked before clear, or Flush would not know which rows to delete.
    for (const auto& [key, value] : values) unwrittenKeys.insert(key);
    values.clear();
    return Flush();
}

// Holds back Flush while changes runs, so that all of it lands in one transaction. Groups may
// nest: the count reaches 0, and the write happens, only at the end of the outermost.
bool LocalStore::WriteTogether(const std::function<void()>& changes) {
    ++openGroups;
    try {
        changes();
    } catch (...) {
        // Nothing is rolled back: changes made before the exception stay in values and go out with
        // the next Flush.
        --openGroups;
        throw;
    }
    --openGroups;
    return Flush();
}

void LocalStore::SetReadOnly(bool readOnly) {
    // While this is on, SQLite refuses writes, so Flush fails with the problem ReadOnly and the
    // changes wait in memory.
    database->exec(readOnly ? "PRAGMA query_only=ON" : "PRAGMA query_only=OFF");
}

bool LocalStore::Flush() {
    // Inside a group this reports success although nothing has been written yet.
    if (openGroups > 0 || unwrittenKeys.empty()) return true;
    try {
        // Rolls back when destroyed without a commit, so a failure at any key leaves the table as
        // it was.
        SQLite::Transaction transaction(*database);
        for (const std::string& key : unwrittenKeys) {
            const Value* value = Find(key);
            SQLite::Statement change(*database, value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"
                                                      : "DELETE FROM prefs WHERE key = ?");
            change.bind(1, key);
            // Binds the value by the type it holds, which ValueOf then finds again on loading.
            if (value) std::visit([&](const auto& held) { change.bind(2, held); }, *value);
            change.exec();
        }
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        lastWriteProblem = ProblemOf(error);
        LogError("The local store could not write {}: {}", fmt::join(unwrittenKeys, ", "), error.what());
        // unwrittenKeys is left as it is, so the next Flush tries the same keys again.
        return false;
    }
    unwrittenKeys.clear();
    lastWriteProblem = WriteProblem::None;
    // The pending file goes only after the commit. A crash between the two leaves it behind, and
    // the next start skips its changes as already held.
    if (std::exchange(isPendingFileKept, false)) {
        std::error_code error;
        std::filesystem::remove(pendingFile, error);
    }
    return true;
}

}  // namespace torvane
