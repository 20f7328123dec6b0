// A kill right after a spend or a grant takes nothing back: what the player was told they paid for, won or were given
// is on disk by the time they could have read it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/cars/car_generators.h"
#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "driver/game_driver.h"
#include "platform/http/url.h"
#include "services/links/linking_manager.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

using Style = CarData::Style;

// What a spend or a grant changes.
struct Holdings {
    // A slot or a car can change hands without the cash total telling the whole story, so spent
    // cash, gems, slots and cars are compared along with it.
    std::int64_t cash = 0, cashSpent = 0;
    int gems = 0, slots = 0;
    std::size_t cars = 0;

    // Takes the same measure of the live profile and of one parsed from the saved document, so
    // that the two can be compared directly.
    static Holdings Of(const PlayerProfile& profile) {
        Holdings holdings{.cash = profile.softCurrency,
                          .cashSpent = profile.totalCashSpent,
                          .gems = profile.premiumCurrency,
                          .cars = profile.cars.size()};
        // Slots are summed over all garages, starting from the zero that the member's initializer
        // gives, so a slot added to one garage of any style shows.
        for (const GarageData& garage : profile.garagesData) holdings.slots += garage.slots;
        return holdings;
    }
    // Compares every field, so a field added to the struct takes part at once; it must then also
    // be filled in by Of and printed below.
    bool operator==(const Holdings&) const = default;
};

// GoogleTest finds this operator through the namespace and uses it to print both sides of a failed
// comparison in readable form.
std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << fmt::format("${} (spent ${}), {} gems, {} cars in {} slots", held.cash, held.cashSpent, held.gems,
                              held.cars, held.slots);
}

// The actions travel as JSON inside the query, so their quotes and braces must be escaped. An
// amount of 5'000 is sent as the text "5000".
std::string LinkGiving(const char* gift, int amount) {
    const std::vector<DeeplinkAction> actions{{gift, std::to_string(amount)}};
    return "torvane://open?" + UrlEscape(R"({"deeplinkActions":)" + ToJson(actions) + "}");
}

void OpenView(GameDriver& game, UIManager::View view) {
    UIManager::Instance().SetView(view, "Test");
    game.Wait(0.5);
}

// Each case gets a game of its own, so perform may rely on the starting profile set up in the test
// and on nothing that another case did.
struct Case {
    const char* what;
    std::function<void(GameDriver&)> perform;
};

TEST(KillAfterPayment, NoSpendOrGrantIsUndone) {
    const std::vector<Case> cases{
        {"a slot bought from the question about a full garage",
         [](GameDriver& game) {
             // Opened directly instead of through a purchase; the SUV garage is already full, as
             // the question supposes.
             DialogWindow::Instance().ShowNoSlotsPopup(Style::SUV);
             game.Tap("dialog-ok");
         }},
        {"a slot bought in the garage",
         [](GameDriver& game) {
             OpenView(game, UIManager::View::Garage);
             game.Tap("garage-tab-SUV");
             game.ScrollTo("buy-slot");
             game.Tap("buy-slot");
         }},
        {"a car sold quickly",
         [](GameDriver& game) {
             OpenView(game, UIManager::View::Garage);
             game.Tap("garage-tab-SUV");
             game.Tap("quick-sell-arrow");
             game.Tap("quick-sell");
         }},
        {"cash given by a link",
         [](GameDriver& game) {
             game.OpenLink(LinkGiving("free-cash", 5'000));
             game.Tap("reward-claim");
         }},
        {"gems given by a link",
         [](GameDriver& game) {
             game.OpenLink(LinkGiving("free-gems", 25));
             game.Tap("reward-claim");
         }},
        {"cash bought for gems",
         [](GameDriver& game) {
             OpenView(game, UIManager::View::Shop);
             game.Tap("CASH");
             game.ScrollTo("cashPack2");
             game.Tap("cashPack2");
         }},
        {"a super car bought for gems",
         [](GameDriver& game) {
             OpenView(game, UIManager::View::Shop);
             game.Tap("CASH");
             game.ScrollTo("carPack");
             game.Tap("carPack");
             game.Tap("reward-claim");
         }},
        {"a prize of the daily wheel",
         [](GameDriver& game) {
             // Puts the player one day past the span without a wheel, counted in seconds.
             game.Away((GameDriver::kDaysWithoutWheel + 1) * DateTime::kSecondsPerDay);
             game.Tap("SPIN");
             game.Tap("COLLECT");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver game;
        game.StartReadyToPlay([](PlayerProfile& profile) {
            profile.softCurrency = 50'000;
            profile.premiumCurrency = 2'000;
            GarageData& suvs = *profile.GetGarageData(Style::SUV);
            // Two cars in two slots fill the garage for the first case and leave the quick sale
            // something to sell.
            suvs.slots = 2;
            for (int car = 0; car < suvs.slots; ++car) {
                profile.AddCar(Utility::GetRandomCarOfStyle(Style::SUV, /*canBeUnique=*/false));
            }
        });
        const Holdings before = Holdings::Of(InventoryManager::Profile());
        c.perform(game);
        // The coins of a grant may still be on their way; they are the player's all the same.
        game.Wait(0.1);
        // Read from the saved document and not from memory, before the kill, so it holds only what
        // has reached the disk.
        const Holdings told = Holdings::Of(ReadProfile(game.ProfileDocument().value()).value());
        // Without this check a case whose change was never saved would pass, since the restarted
        // game would match the old holdings too. A failure here ends the whole test, later cases
        // included.
        ASSERT_NE(told, before) << "nothing was paid or given";
        game.Kill();
        game.Restart();
        // The comparison is with the saved holdings and not with fixed sums, so a random prize or
        // sale price needs no expected number.
        EXPECT_EQ(Holdings::Of(InventoryManager::Profile()), told);
    }
}

}  // namespace
}  // namespace torvane
