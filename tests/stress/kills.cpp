#include "stress/kills.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "core/utility/date_time.h"
#include "driver/monkey.h"
#include "platform/storage/local_store.h"

namespace torvane {
namespace {

using namespace std::chrono_literals;

constexpr int kLongestLifeMicroseconds = 500'000;
// More than one input of the monkey takes, apart from absences.
constexpr std::int64_t kLongestInputSeconds = 3600;

// In memory that outlives the children.
struct Ledger {
    std::atomic<int> sold, bought;
    std::atomic<int> trades;
    std::atomic<bool> isPlaying;
    // The latest date that the game may have reached. The choice between the local and the cloud copy goes by the
    // dates of the saves, so the next life must not begin before the last save, as a clock that was set back would.
    std::atomic<std::int64_t> unixSeconds;
};

void CheckSave(const Ledger& ledger) {
    const LocalStore& store = LocalStore::Instance();
    if (!store.DamagedFile().empty()) throw DriverError("the local store was damaged");
    for (const std::string key : {kProfileKey, kMarketKey, kPlayerStatsKey}) {
        if (store.HasKey(key + "_UNREADABLE")) throw DriverError(key + " could not be read");
    }
    const PlayerProfile& profile = InventoryManager::Profile();
    if (profile.carsSold < ledger.sold || profile.carsPurchased < ledger.bought) {
        throw DriverError(fmt::format("the save holds {} of {} sales and {} of {} purchases", profile.carsSold,
                                      ledger.sold.load(), profile.carsPurchased, ledger.bought.load()));
    }
}

// The last life only checks.
[[noreturn]] void Live(const GameOptions& options, Ledger& ledger, bool isFirst, bool isLast) {
    try {
        GameDriver game(options);
        isFirst ? StartFrom(game, StartingSave::Advanced) : game.Restart();
        CheckSave(ledger);
        if (isLast) _exit(EXIT_SUCCESS);
        // Wiping the progress, from the account or the developer options, is the one way to lose trades on purpose.
        const auto reach = [&](double seconds) {
            const std::int64_t date = DateTime::Now().UnixSeconds() + static_cast<std::int64_t>(seconds);
            if (date > ledger.unixSeconds) ledger.unixSeconds = date;
        };
        Monkey monkey(game, {.seed = options.runtime.seed,
                             .restarts = false,
                             .errandShare = 0.8,
                             .spared = {"account-delete", "ResetProgress", "ClearLocalStore"},
                             .away = reach});
        for (;;) {  // Until the kill.
            const PlayerProfile& profile = InventoryManager::Profile();
            const int before = ledger.sold.exchange(profile.carsSold) + ledger.bought.exchange(profile.carsPurchased);
            if (ledger.isPlaying.exchange(true)) ledger.trades += profile.carsSold + profile.carsPurchased - before;
            reach(0);
            monkey.Play(1);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        _exit(EXIT_FAILURE);
    }
}

}  // namespace

bool SurvivesKills(GameOptions options, int kills) {
    const TemporaryFolder folder;
    if (options.services.dataFolder.empty()) options.services.dataFolder = folder.Path();
    void* shared = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory with the game");
    Ledger& ledger = *new (shared) Ledger();
    std::mt19937_64 random(options.runtime.seed);

    for (int life = 0; life <= kills; ++life) {
        const bool isLast = life == kills;
        options.runtime.seed = random();
        options.runtime.startUnixSeconds =
            std::max<std::int64_t>(GameDriver::kDefaultDate + life * 3600LL, ledger.unixSeconds + kLongestInputSeconds);
        ledger.isPlaying = false;
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start the game");
        if (child == 0) Live(options, ledger, life == 0, isLast);

        int status = 0;
        bool hasEnded = false;
        while (!ledger.isPlaying && !(hasEnded = waitpid(child, &status, WNOHANG) == child)) {
            std::this_thread::sleep_for(2ms);
        }
        if (!hasEnded) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestLifeMicroseconds));
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        if (isLast ? status != 0 : !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            fmt::print(stderr, "the game failed after {} kills\n", life);
            return false;
        }
    }
    fmt::print("{} kills: the save always loaded, and lost none of {} trades\n", kills, ledger.trades.load());
    return true;
}

}  // namespace torvane
