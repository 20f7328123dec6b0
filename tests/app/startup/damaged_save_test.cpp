/*
 * Damages what a game has saved, starts again on it, and checks what the player is told, what is
 * played and what is kept. Single documents are planted as texts, while whole store files are cut,
 * overwritten or replaced on disk after a game has quit and released them. Whatever could not be
 * read has to survive unchanged beside the new save. Where the backend held a copy, that copy's
 * cash has to be back.
 */
#include <fstream>
#include <iterator>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "platform/storage/local_store.h"
#include "support/installation.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    // Binary mode keeps line ends from being translated, as the bytes are compared exactly later
    // on.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, so a game started
    // next sees the whole file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Documents that are JSON but no profile. Each is kept aside and the player is told, rather than played as a player
// with no money who is past the tutorial.
TEST(DamagedSave, AProfileOfAnotherKindIsKeptAndThePlayerIsTold) {
    // Valid JSON that lacks a profile's fields, an object behind a byte order mark, a null level,
    // arrays and bare values.
    for (const std::string text : {"{}", R"({"asd":"sdf"})", "\xEF\xBB\xBF{}", R"({"level":null})", "[]", "[{}]", "5",
                                   "\"INVENTORY\"", "true", " null"}) {
        SCOPED_TRACE(text);
        GameDriver game;
        // The flag says the tutorial is done, yet without a readable profile it must not be
        // believed: the game has to ask for the tutorial again.
        game.Plant(kTutorialCompletedKey, 1);
        game.Plant(kProfileKey, text);
        game.Start();
        game.LogIn();
        game.WaitFor("Damaged save");
        EXPECT_TRUE(game.HasText("Your saved game could not be read"));
        EXPECT_TRUE(InventoryManager::Instance().needsTutorial);
        // The rejected text is kept exactly as it was, under its key with a suffix.
        EXPECT_EQ(LocalStore::Instance().GetString("INVENTORY_UNREADABLE"), text);
    }
}

// The market's and the log's documents may be saved empty, so only one that holds nothing of theirs is foreign.
TEST(DamagedSave, AMarketOrLogOfAnotherKindIsKeptAndThePlayerIsTold) {
    const struct {
        const char* key;
        const char* text;
        const char* told;  // Empty when the document is played.
    } cases[] = {
        {kMarketKey, R"({"asd":"sdf"})", "the market's offers"},
        {kMarketKey, "[]", "the market's offers"},
        {kMarketKey, "{}", ""},
        {kPlayerStatsKey, R"({"offers":[1,2]})", "your trade history"},
        {kPlayerStatsKey, "7", "your trade history"},
        {kPlayerStatsKey, "{}", ""},
    };
    for (const auto& [key, text, told] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, text));
        GameDriver game;
        game.Plant(key, text);
        game.StartReadyToPlay();
        game.Wait(1);
        const std::string kept = LocalStore::Instance().GetString(fmt::format("{}_UNREADABLE", key));
        // An empty told marks a document that is accepted, so there must be neither a message nor
        // a kept copy.
        if (*told == 0) {
            EXPECT_FALSE(game.HasText("Damaged save"));
            EXPECT_EQ(kept, "");
        } else {
            EXPECT_TRUE(game.HasText(told));
            EXPECT_EQ(kept, text);
        }
    }
}

// Plays a saved game on the folder and quits, so that the local store and, unless it is off, the backend hold it.
void PlaySomeGame(const fs::path& folder, const std::string& backend) {
    GameDriver game({.services = {.dataFolder = folder, .backend = backend}});
    game.StartReadyToPlay([](PlayerProfile& profile) {
        profile.level = 5;
        // Differs from the 2,000 a new player starts with, so finding it later proves that this
        // very game was loaded.
        profile.softCurrency = 123'456;
    });
    game.Away(60);  // Uploads come at most once in a while.
    InventoryManager::SaveProfile();
    // Leaves the upload time to finish before the quit. The tests that load the online copy depend
    // on it.
    game.Wait(1);
    game.Quit();
}

TEST(DamagedSave, ADamagedStoreIsToldWithWhereTheOldFileIsKept) {
    // 100 bytes are the length of SQLite's file header, so that case keeps a valid header with no
    // tables behind it. The last case does the opposite and spoils only the first 8 bytes, which
    // belong to the signature SQLite checks.
    const struct {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        std::string (*damage)(const std::string& bytes);
    } cases[] = {
        {"garbage", [](const std::string&) { return std::string(4096, '\x5A'); }},
        {"three quarters", [](const std::string& bytes) { return bytes.substr(0, bytes.size() * 3 / 4); }},
        {"the header only", [](const std::string& bytes) { return bytes.substr(0, 100); }},
        {"flipped bytes at the start",
         [](const std::string& bytes) { return std::string(8, '\xFF') + bytes.substr(8); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        TemporaryFolder folder;
        PlaySomeGame(folder.Path(), "off");
        const std::string damaged = damage(ReadFile(folder / "local.db"));
        // A write-ahead log left beside the file could be replayed over the damage when SQLite
        // opens it.
        fs::remove(folder / "local.db-wal");
        WriteFile(folder / "local.db", damaged);

        // With the backend off there is no other copy, so the only way on is a new game.
        GameDriver game({.services = {.dataFolder = folder.Path(), .backend = "off"}});
        game.Start();
        game.LogIn();
        game.WaitFor("Damaged save");
        EXPECT_TRUE(game.HasText("so a new game has begun"));
        EXPECT_TRUE(game.HasText((folder / "local.db.damaged").string()));
        // The file set aside must hold the damaged bytes themselves, not something SQLite has
        // rewritten.
        EXPECT_EQ(ReadFile(folder / "local.db.damaged"), damaged);
    }
}

TEST(DamagedSave, AStoreOfAnotherSchemaIsKeptAndTheCloudCopyIsPlayed) {
    TemporaryFolder folder;
    PlaySomeGame(folder.Path(), "");
    // The side files go too, since a log of the old database must not be applied to the new one.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(folder / fmt::format("local.db{}", suffix));
    // A sound SQLite file whose table has the expected name but other columns, so opening it
    // succeeds and only its schema gives it away. The temporary connection closes at the end of
    // the statement, before the game opens the file.
    SQLite::Database(folder / "local.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE prefs(name, data); INSERT INTO prefs VALUES(1, 2)");

    GameDriver game({.services = {.dataFolder = folder.Path()}});
    game.Start();
    game.LogIn();
    game.WaitFor("Damaged save");
    EXPECT_TRUE(game.HasText("your copy saved online has been loaded"));
    EXPECT_TRUE(game.HasText((folder / "local.db.damaged").string()));
    EXPECT_EQ(InventoryManager::Profile().softCurrency, 123'456);
}

// Files of the store that were set aside or replaced at the start are told as a damaged save is.
TEST(DamagedSave, AnEmptyStoreOrADamagedDeviceRecordIsTold) {
    const struct {
        const char* name;
        void (*damage)(const fs::path& folder);
        const char* title;
        std::vector<std::string> told;
    } cases[] = {
        {"an empty store",
         [](const fs::path& folder) {
             // Otherwise the log could fill the emptied database again.
             for (const char* suffix : {"-wal", "-shm"}) fs::remove(folder / fmt::format("local.db{}", suffix));
             // SQLite takes a file of zero bytes for a new, empty database and reports no error,
             // so the loss has to be noticed in another way.
             fs::resize_file(folder / "local.db", 0);
         },
         "Damaged save",
         {"The saved game on this device was empty, so your copy saved online has been loaded."}},
        {"a damaged device record",
         [](const fs::path& folder) {
             for (const char* suffix : {"-wal", "-shm"}) fs::remove(folder / fmt::format("device.db{}", suffix));
             // Only the sign-in record is spoiled here. The saved game in local.db is left alone.
             WriteFile(folder / "device.db", std::string(4096, '\x5A'));
         },
         "Signed in anew",
         {"This device's sign-in record was damaged", "device.db.damaged"}},
    };
    for (const auto& [name, damage, title, told] : cases) {
        SCOPED_TRACE(name);
        TemporaryFolder folder;
        PlaySomeGame(folder.Path(), "");
        damage(folder.Path());

        GameDriver game({.services = {.dataFolder = folder.Path()}});
        game.Start();
        game.LogIn();
        game.WaitFor(title);
        for (const std::string& text : told) EXPECT_TRUE(game.HasText(text)) << text;
        // Whichever file was damaged, the player's progress must be there after the login.
        EXPECT_EQ(InventoryManager::Profile().softCurrency, 123'456);
    }
}

}  // namespace
}  // namespace torvane
