// The libFuzzer entry points, for everything that reaches the game from outside. scripts/fuzz runs them.
#include <fstream>

#include "core/profile/saved_documents.h"
#include "core/remote/remote_config_manager.h"
#include "core/stats/player_stats.h"
#include "driver/monkey.h"
#include "platform/graphics/text_layout.h"
#include "platform/storage/local_store.h"
#include "support/core_game.h"

namespace torvane {
namespace {

// The example is written into the corpus folder before fuzzing starts, and feed then runs once per
// input. What has to last from one input to the next, such as a running game, lives in feed's
// captures.
struct Target {
    // A sound input for the fuzzer to start from.
    std::string example;
    // Throws to report a broken rule: libFuzzer counts an exception that escapes as a crash and
    // keeps the input.
    std::function<void(const std::string&)> feed;
};

// Plays a short game to get a sound text for the key, then feeds inputs by putting them in that
// text's place in a save. The feed keeps just the pointer, so the key has to outlive the target,
// as a constant does.
Target SavedDocument(const char* key) {
    std::string example;
    {
        // Lives in a block of its own, so that this game is gone before the CoreGame below is
        // made.
        GameDriver played;
        StartFrom(played, StartingSave::Broke);
        PlayerStats::Instance().LogTransaction(TransactionType::QuickSell, MakeCar("Haulo"), 9000);
        played.Wait(5);
        auto& offers = InventoryManager::Instance().GetCurrentAdvertisements();
        // Keeps the example short. Without the min, a market of fewer than three offers would be
        // filled up with empty pointers.
        offers.resize(std::min<std::size_t>(offers.size(), 3));
        played.Away(1);
        example = LocalStore::Instance().GetString(key);
    }
    return {example, [key, game = std::make_shared<CoreGame>()](const std::string& text) {
                LocalStore& store = LocalStore::Instance();
                store.DeleteAll();
                store.SetInt(kTutorialCompletedKey, 1);
                store.SetString(kProfileKey, ToJson(ReadyToPlayProfile()));
                // Comes last, after the wipe and the sound profile, so that for the profile's own
                // key the input replaces the sound text and not the other way round.
                store.SetString(key, text);
                game->Reload();
                game->runtime.RunFrame(1);
                game->Profile().GetTotalGarageValue();
                game->Profile().AverageProfit();
                // Whatever the input held, the profile that the game would write after loading it
                // must be readable again.
                if (!ReadProfile(game->Inventory().ProfileDocument())) throw std::runtime_error("an unreadable save");
            }};
}

// Starts afresh now and then, so that what the inputs leave behind does not pile up.
Target RunningGame(std::string example, std::function<void(GameDriver&, const std::string&)> deliver) {
    constexpr int kInputsInOneGame = 200;
    // A std::function must be copyable, hence the shared_ptr for the game. The lambda is mutable
    // because it counts the inputs and replaces the game.
    return {std::move(example), [deliver = std::move(deliver), game = std::shared_ptr<GameDriver>(),
                                 fed = 0](const std::string& text) mutable {
                // True for inputs 0, 200, 400 and so on. The very first one makes the game, so
                // deliver is not handed a null one.
                if (fed++ % kInputsInOneGame == 0) {
                    // Destroys the old game before the next is built; the assignment alone would
                    // have both alive for a moment.
                    game.reset();
                    game = std::make_shared<GameDriver>();
                    game->StartReadyToPlay();
                }
                deliver(*game, text);
                game->Wait(0.05);
            }};
}

Target MakeTarget(std::string_view name) {
    if (name == "profile") return SavedDocument(kProfileKey);
    if (name == "market") return SavedDocument(kMarketKey);
    if (name == "stats") return SavedDocument(kPlayerStatsKey);
    if (name == "remote") {
        const std::string defaults = [] {
            const CoreGame game;
            return ToJson(Parameters());
        }();
        return RunningGame(R"({"response":)" + defaults + "}", [](GameDriver&, const std::string& text) {
            RemoteConfigManager::Instance().ApplyReply(text);
        });
    }
    if (name == "link") {
        return RunningGame(
            R"(torvane://open?{"deeplinkActions":[{"actionKey":"free-gems","actionValue":"5"},)"
            R"({"actionKey":"free-cash","actionValue":"%3900"},{"actionKey":"set-view","actionValue":"shop"},)"
            R"({"actionKey":"auctions-car","actionValue":"{\"carName\":\"Haulo\",\"priceMultiplier\":0.5}"}]})",
            [](GameDriver& game, const std::string& text) {
                game.OpenLink(text);
                // Whatever a link says, what it puts on the market has to be paid for.
                for (const AdvertisementPtr& offer : InventoryManager::Instance().GetCurrentAdvertisements()) {
                    if (offer->price <= 0) throw std::runtime_error("a link put a car on the market for nothing");
                }
            });
    }
    if (name == "text") {
        // The runtime is captured though the body does not name it: it has to exist while texts
        // are laid out.
        return {"<b>Żółć</b> <s>old</s><br><color=#FF8800><size=60>9 <sprite index=1></size></color> <link=a>go</link>",
                [runtime = std::make_shared<Runtime>()](const std::string& text) {
                    PlainText(text);
                    TextLayout(text, {.wrap = true}, {400, 200}).LinkAt({50, 20});
                    TextLayout(text, {}, {200, 60});
                }};
    }
    throw std::runtime_error("there is no such target");
}

// Never destroyed: libFuzzer exits from inside a run.
Target* target = nullptr;

}  // namespace
}  // namespace torvane

// torvane-fuzz --TARGET CORPUS_FOLDER|INPUT_FILE [libFuzzer's options]
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace torvane;
    if (*argc < 3 || !std::string_view((*argv)[1]).starts_with("--"))
        throw std::runtime_error("run scripts/fuzz instead");
    // Skips the two dashes, so "--market" asks for the target "market".
    target = new Target(MakeTarget((*argv)[1] + 2));
    const std::filesystem::path corpus = (*argv)[2];
    // Given a single input file instead of a folder, nothing is written and the file is run as it
    // is.
    if (std::filesystem::is_directory(corpus)) std::ofstream(corpus / "example") << target->example;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // The size is passed along, so zero bytes inside the input do not cut it short.
    torvane::target->feed(std::string(data, size));
    return 0;
}
