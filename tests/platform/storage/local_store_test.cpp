/*
 * Exercises the store of keyed values on a real SQLite file in a temporary folder. Most tests
 * change a value through one LocalStore and read it through a second one on the same path, which
 * shows what has reached the disk and not merely what the first holds in memory. Failures are
 * provoked by refusing writes, by a second connection that holds the write lock, or by damaging
 * files. The later tests follow changes that a closing store could not write: they go to a pending
 * file, which the next opening plays back, skips in part or sets aside as damaged.
 */
#include "platform/storage/local_store.h"

#include <fstream>
#include <functional>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/storage/data_folder.h"
#include "support/temporary_folder.h"

namespace torvane {
namespace {

class LocalStoreTest : public testing::Test {
protected:
    TemporaryFolder folder;
    // Must stay below folder, because members are initialised in the order of their declaration
    // and this path is built from it.
    std::filesystem::path file = folder / "local.db";
};

TEST_F(LocalStoreTest, ValuesKeepTheirKindAcrossRuns) {
    // The explicit length of 26 keeps the zero byte and the 0xff behind it; without it the string
    // would end at the zero. The quote would end an SQL literal if the value were pasted into a
    // statement.
    const std::string awkward("a'; DROP TABLE prefs; --\0\xff", 26);
    {
        LocalStore store(file);
        store.SetString("text", awkward);
        store.SetString("digits", "007");
        store.SetInt("whole", -5);
        store.SetFloat("real", 0.3f);
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    LocalStore store(file);
    EXPECT_EQ(store.GetString("text"), awkward);
    EXPECT_EQ(store.GetString("digits"), "007");
    // "007" was stored as text, so reading it as a number yields the fallback 9 and not 7.
    EXPECT_EQ(store.GetInt("digits", 9), 9);
    EXPECT_EQ(store.GetInt("whole"), -5);
    EXPECT_EQ(store.GetFloat("real"), 0.3f);
    EXPECT_FALSE(store.HasKey("gone"));

    store.DeleteAll();
    // The first store is still open here, so the deletion must be on disk without waiting for its
    // close.
    EXPECT_FALSE(LocalStore(file).HasKey("text"));
}

TEST_F(LocalStoreTest, AFailedWriteIsReportedKeepsTheOldSaveAndIsMadeUpLater) {
    LocalStore store(file);
    store.SetString("save", "old");

    store.SetReadOnly(true);
    EXPECT_FALSE(store.SetString("save", "new"));
    // The store already holds "new" in memory from the failed attempt. Comparing with that copy
    // alone would report success while the disk still says "old".
    EXPECT_FALSE(store.SetString("save", "new")) << "an unchanged value is still not on disk";
    EXPECT_EQ(LocalStore(file).GetString("save"), "old");

    store.SetReadOnly(false);
    // Writing an unrelated key must carry the overdue "save" along with it.
    EXPECT_TRUE(store.SetInt("other", 1));
    EXPECT_EQ(LocalStore(file).GetString("save"), "new");
}

TEST_F(LocalStoreTest, AFailedWriteNamesItsCause) {
    using Problem = LocalStore::WriteProblem;
    LocalStore store(file);
    SQLite::Database holder(file, SQLite::OPEN_READWRITE);  // Another program on the same file.
    const struct {
        const char* name;
        std::function<void()> cause, end;
        Problem problem;
    } cases[] = {
        {"refused writes", [&] { store.SetReadOnly(true); }, [&] { store.SetReadOnly(false); }, Problem::ReadOnly},
        {"another program writing", [&] { holder.exec("BEGIN IMMEDIATE"); }, [&] { holder.exec("ROLLBACK"); },
         Problem::Busy},
    };
    // The case's name doubles as the saved value, so the last check of a round cannot be satisfied
    // by what the round before left on disk.
    for (const auto& [name, cause, end, problem] : cases) {
        SCOPED_TRACE(name);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without a write having to follow, and
        // ROLLBACK lets it go. The cause must end before the next SetInt, which is expected to
        // succeed and to clear the problem.
        cause();
        EXPECT_FALSE(store.SetString("save", name));
        EXPECT_EQ(store.LastWriteProblem(), problem);
        end();
        EXPECT_TRUE(store.SetInt("other", 1));
        EXPECT_EQ(store.LastWriteProblem(), Problem::None);
        EXPECT_EQ(LocalStore(file).GetString("save"), name);
    }
}

TEST_F(LocalStoreTest, GroupedChangesReachTheDiskTogether) {
    LocalStore store(file);
    EXPECT_TRUE(store.WriteTogether([&] {
        store.SetInt("gems", 30);
        // The store opened here reads the file in the middle of the group. Seeing "gems" already
        // would mean that a crash at this point could keep the gems without the receipt.
        EXPECT_FALSE(LocalStore(file).HasKey("gems"));
        store.SetInt("receipt", 1);
    }));
    EXPECT_TRUE(LocalStore(file).HasKey("gems") && LocalStore(file).HasKey("receipt"));
}

TEST_F(LocalStoreTest, EveryDamagedFileIsKept) {
    std::vector<std::filesystem::path> kept;
    // The two sizes tell the kept files apart: if the second damaged file replaced the first under
    // the same name, kept[0] would measure 5000 and not 3000.
    for (const std::size_t size : {3000, 5000}) {
        std::ofstream(file) << std::string(size, 'x');
        LocalStore store(file);
        EXPECT_TRUE(store.SetInt("works", 1));
        kept.push_back(store.DamagedFile());
    }
    EXPECT_EQ(std::filesystem::file_size(kept[0]), 3000);
    EXPECT_EQ(std::filesystem::file_size(kept[1]), 5000);
}

// Closes a store over the file whose last changes cannot be written: the text "save" and the deletion of "gone".
void CloseWithChangesUnwritten(const std::filesystem::path& file, SQLite::Database* holder) {
    {
        // This first store closes before the obstacle is set up, so "old" and "gone" are safely on
        // disk as the state to fall back to.
        LocalStore store(file);
        store.SetString("save", "old");
        store.SetInt("gone", 1);
    }
    LocalStore store(file);
    if (holder) {
        // The transaction stays open when this function returns, so the store's destructor meets
        // the lock as well. The caller decides when the holder goes.
        holder->exec("BEGIN IMMEDIATE");
    } else {
        store.SetReadOnly(true);
    }
    store.SetString("save", std::string("new\0\xff\n", 6));
    store.DeleteKey("gone");
}

TEST_F(LocalStoreTest, WhatTheCloseCannotWriteIsWrittenAtTheNextOpening) {
    { const LocalStore created(file); }
    {
        // OPEN_READWRITE without OPEN_CREATE fails on a missing file, which is why a store is
        // opened and closed first.
        SQLite::Database holder(file, SQLite::OPEN_READWRITE);  // Another program, until the store has closed.
        CloseWithChangesUnwritten(file, &holder);
        EXPECT_EQ(holder.execAndGet("SELECT value FROM prefs WHERE key = 'save'").getString(), "old");
    }
    const std::filesystem::path pending = folder / "local.db.pending";
    ASSERT_TRUE(std::filesystem::exists(pending));
    {
        LocalStore store(file);
        EXPECT_EQ(store.GetString("save"), std::string("new\0\xff\n", 6));
        EXPECT_FALSE(store.HasKey("gone"));
        // The names are expected in alphabetical order, although "save" was changed before "gone".
        EXPECT_EQ(store.PendingChanges().writtenKeys, (std::vector<std::string>{"gone", "save"}));
        EXPECT_FALSE(std::filesystem::exists(pending));
    }
    // Another opening finds no pending file and so has nothing to report.
    EXPECT_TRUE(LocalStore(file).PendingChanges().writtenKeys.empty()) << "written twice";
}

TEST_F(LocalStoreTest, KeptChangesAreNeverPlayedOverANewerSaveOrFromADamagedFile) {
    const std::filesystem::path pending = folder / "local.db.pending";
    const auto overwrite = [&](std::size_t at, const std::string& bytes) {
        // Opening for both reading and writing leaves the existing content in place; an ofstream
        // with its default mode would empty the file first.
        std::fstream stream(pending, std::ios::in | std::ios::out | std::ios::binary);
        stream.seekp(static_cast<std::streamoff>(at));
        stream << bytes;
    };
    const struct {
        const char* name;
        std::function<void()> change;
        bool isDamaged;
        // Cases that leave these two lists out get empty ones, which is what a damaged file must
        // produce: not even its readable part is applied.
        std::vector<std::string> written, outdated;
    } cases[] = {
        {"nothing changed", [] {}, false, {"gone", "save"}, {}},
        {"a newer save",
         [&] {
             SQLite::Database(file, SQLite::OPEN_READWRITE).exec("UPDATE prefs SET value = 'newer' WHERE key = 'save'");
         },
         false,
         {"gone"},
         {"save"}},
        {"written before the file could go",
         [&] {
             // Imitates a run that stopped after writing "save" but before removing the pending
             // file. The disk already holds the kept value, so the key counts neither as written
             // nor as outdated. The value is bound as a parameter because it contains a zero byte,
             // at which the text of a statement would end.
             SQLite::Database database(file, SQLite::OPEN_READWRITE);
             SQLite::Statement change(database, "UPDATE prefs SET value = ? WHERE key = 'save'");
             change.bind(1, std::string("new\0\xff\n", 6));
             change.exec();
         },
         false,
         {"gone"},
         {}},
        {"cut short", [&] { std::filesystem::resize_file(pending, std::filesystem::file_size(pending) / 2); }, true},
        {"a flipped byte", [&] { overwrite(40, "0"); }, true},
        {"empty", [&] { std::filesystem::resize_file(pending, 0); }, true},
        {"another kind of file", [&] { std::ofstream(pending) << "{}\n"; }, true},
    };
    for (const auto& [name, change, isDamaged, written, outdated] : cases) {
        SCOPED_TRACE(name);
        // Clears the database, its side files and what earlier cases set aside, so that each case
        // begins with the same unwritten changes.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
        CloseWithChangesUnwritten(file, nullptr);
        change();
        LocalStore store(file);
        EXPECT_EQ(store.PendingChanges().writtenKeys, written);
        EXPECT_EQ(store.PendingChanges().outdatedKeys, outdated);
        EXPECT_EQ(!store.PendingChanges().damagedFile.empty(), isDamaged);
        // A damaged file is kept under another path for inspection, and both keys stay as they
        // were before the failed writes.
        if (isDamaged) {
            EXPECT_TRUE(std::filesystem::exists(store.PendingChanges().damagedFile));
            EXPECT_EQ(store.GetString("save"), "old");
            EXPECT_TRUE(store.HasKey("gone"));
        }
        if (!outdated.empty()) {
            EXPECT_EQ(store.GetString("save"), "newer");
        }
        EXPECT_FALSE(std::filesystem::exists(pending));
    }
}

TEST_F(LocalStoreTest, AnEmptyFileIsTold) {
    // Each temporary store closes at the end of its statement, so the first line creates the file
    // and the second reopens it.
    EXPECT_FALSE(LocalStore(file).WasEmpty()) << "a new file";
    EXPECT_FALSE(LocalStore(file).WasEmpty()) << "a file in use";
    // SQLite's side files go too, since they belong to the old database. Removing one that does
    // not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(folder / fmt::format("local.db{}", suffix));
    std::ofstream(file).close();
    LocalStore store(file);
    EXPECT_TRUE(store.WasEmpty());
    EXPECT_TRUE(store.SetInt("works", 1));
}

TEST_F(LocalStoreTest, ADataFolderServesOneGameAtATimeAndMustBeWritable) {
    {
        // The folder is claimed for as long as this object lives, so the same path can be opened
        // again after the block. Neither "new" nor "data" exists beforehand.
        const DataFolder first(folder / "new/data");
        EXPECT_THROW(DataFolder(folder / "new/data"), std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolder(folder / "new/data"));

    // Nothing can be created beneath an ordinary file, so this path fails for the folder and the
    // store alike.
    std::ofstream(folder / "file") << "not a folder";
    EXPECT_THROW(DataFolder(folder / "file/data"), std::runtime_error);
    EXPECT_THROW(LocalStore(folder / "file/local.db"), std::runtime_error);
}

}  // namespace
}  // namespace torvane
