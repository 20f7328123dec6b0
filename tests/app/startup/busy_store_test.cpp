#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "platform/storage/local_store.h"
#include "support/installation.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPatienceMs = 5000;

// Another program that holds the store's file, as a backup tool or a database browser may, until it is let go.
class Holder {
public:
    Holder(const fs::path& file, const std::string& hold) {
        std::promise<void> isHolding;
        std::future<void> holding = isHolding.get_future();
        thread = std::thread([this, file, hold, &isHolding] {
            SQLite::Database database(file, SQLite::OPEN_READWRITE, kPatienceMs);
            database.exec(hold);
            isHolding.set_value();
            while (Clock::now() < releaseAt.load()) std::this_thread::sleep_for(5ms);
            database.exec("ROLLBACK");
        });
        holding.wait();
    }
    ~Holder() {
        ReleaseAfter(0ms);
        thread.join();
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    void ReleaseAfter(Clock::duration wait) { releaseAt = Clock::now() + wait; }

private:
    std::atomic<Clock::time_point> releaseAt{Clock::time_point::max()};
    std::thread thread;
};

std::int64_t StoredCash(const fs::path& folder) {
    return ReadProfile(LocalStore(folder / "local.db").GetString(kProfileKey)).value().softCurrency;
}

// While the file is held, a save neither stalls the game nor is lost: it is written at the next save once the file is
// free, or when the game quits, which waits a while for it.
TEST(BusyStore, ASaveWaitsOnlyAMomentIsToldWithItsCauseAndIsWrittenLater) {
    const struct {
        const char* name;
        const char* hold;
        bool releasedBeforeQuit;
    } cases[] = {
        {"a program writing", "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other', 1)", true},
        {"a program in a long transaction", "BEGIN EXCLUSIVE", true},
        {"a program writing through the quit", "BEGIN IMMEDIATE", false},
    };
    for (const auto& [name, hold, releasedBeforeQuit] : cases) {
        SCOPED_TRACE(name);
        TemporaryFolder folder;
        GameDriver game({.services = {.dataFolder = folder.Path(), .backend = "off"}});
        game.StartReadyToPlay([](PlayerProfile& profile) { profile.softCurrency = 1'000; });
        {
            Holder holder(folder / "local.db", hold);
            Wallet::Instance().AddSoftCurrency(500);
            const auto start = Clock::now();
            InventoryManager::SaveProfile();
            EXPECT_LT(Clock::now() - start, 100ms) << "the save stalled the frame";
            game.WaitFor("Cannot save");
            EXPECT_TRUE(game.HasText("Another program is using the saved game"));

            if (releasedBeforeQuit) {
                holder.ReleaseAfter(0ms);
            } else {
                holder.ReleaseAfter(3s);
                game.Quit();
            }
        }
        if (releasedBeforeQuit) {
            Wallet::Instance().AddSoftCurrency(0);
            game.Away(1);
            game.Quit();
        }
        EXPECT_EQ(StoredCash(folder.Path()), 1'500);
    }
}

}  // namespace
}  // namespace torvane
