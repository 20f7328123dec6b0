// Statistics, the daily wheel, notifications and links, in the running game.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/cars/cars_config.h"
#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "driver/game_driver.h"
#include "platform/http/url.h"
#include "platform/services/notifications/local_notifications.h"
#include "platform/storage/local_store.h"
#include "services/backend/play_fab_manager.h"
#include "services/links/linking_manager.h"
#include "services/links/notifications_manager.h"
#include "services/stats/chart_data.h"
#include "support/core_game.h"
#include "support/installation.h"
#include "trading/advertising/advertising_panel.h"
#include "trading/garage/quick_sell.h"
#include "trading/market/auctions_manager.h"

namespace torvane {
namespace {

using testing::ElementsAre;
constexpr int kDay = DateTime::kSecondsPerDay;

// The JSON is escaped as a whole, because its quotes and braces cannot stand in a query as they
// are.
std::string LinkWith(const std::vector<DeeplinkAction>& actions) {
    return "torvane://open?" + UrlEscape(R"({"deeplinkActions":)" + ToJson(actions) + "}");
}

TEST(ChartsTest, QuietDaysKeepTheLastBalanceAndTodayIsLive) {
    CoreGame game([](PlayerProfile& profile) { profile.softCurrency = 77; });
    const auto trade = [](int daysAgo, TransactionType type, int price, std::int64_t balance) {
        return Transaction{.transactionType = type,
                           .transactionValue = price,
                           .carData = MakeCar("Haulo", 100),
                           .walletBalance = balance,
                           .timeStamp = DateTime::Now().AddSeconds(-daysAgo * kDay)};
    };
    // The log holds a sale before the charted span, a sale and a purchase two days ago, and a sale
    // today. Each car is made with a cost of 100.
    const std::vector log{trade(9, TransactionType::QuickSell, 500, 10), trade(2, TransactionType::SellSuccess, 40, 20),
                          trade(2, TransactionType::CarBuy, 100, 30), trade(0, TransactionType::QuickSell, 150, 40)};
    // A span of 4 days gives five values, the oldest first and today last. The balance of 10 from
    // nine days ago carries into the first two, the 30 of the later trade two days ago lasts
    // through yesterday, and today shows the wallet's 77 and not the logged 40.
    EXPECT_THAT(DailyValues(ChartType::PlayerWealthPerDay, log, game.Profile(), 4), ElementsAre(10, 10, 30, 30, 77));
    EXPECT_THAT(DailyValues(ChartType::CarsSoldPerDay, log, game.Profile(), 4), ElementsAre(0, 0, 1, 0, 1));
    // A sale counts as its price less the car's cost: 40 - 100 = -60 and 150 - 100 = 50. The
    // purchase of two days ago is not deducted as well, or that day would stand at -160.
    EXPECT_THAT(DailyValues(ChartType::DailyProfit, log, game.Profile(), 4), ElementsAre(0, 0, -60, 0, 50));
    EXPECT_THAT(DailyValues(ChartType::CarsInGarageValue, {}, game.Profile(), 2), ElementsAre(0, 0, 0));
    EXPECT_EQ(CashUnitsPerDivision(23'456), 4'000);
    EXPECT_EQ(CashUnitsPerDivision(0), 0);
}

TEST(ChartsTest, EveryChartOpensForAPlayerWithoutTrades) {
    GameDriver game;
    game.StartReadyToPlay();
    game.Tap("stats");
    game.Tap("Charts");
    for (const auto& [tab, header] :
         {std::pair("Sales", "Cars sold"), {"Profit", "Daily profit"}, {"Cars", "Cars in garage value"}}) {
        game.Tap(tab);
        game.WaitFor(header);
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(DailyRewardTest, AWeekOfVisitsEndsInTheBonusAndEachDayPaysOnce) {
    GameDriver game;
    game.StartReadyToPlay();
    // A prize is paid in cash or in gems, so the sum of both lets one comparison cover either.
    const auto wealth = [] {
        return InventoryManager::Profile().softCurrency + InventoryManager::Profile().premiumCurrency;
    };
    for (int day = 1; day <= 7; ++day) {
        // The driver holds the wheel back for its first days, so the first jump goes one day past
        // them. Each later one moves a single day on, which keeps the run of visits unbroken.
        game.Restart(day == 1 ? (GameDriver::kDaysWithoutWheel + 1) * kDay : kDay);
        const std::int64_t before = wealth();
        // Counts down from 6 on day 1 to 1 on day 6. Leaving out the plural ending lets the same
        // text match on each of them.
        game.WaitFor(day < 7 ? fmt::format("Spin {} day", 7 - day) : "BONUS REWARD!");
        if (day < 7) game.Tap("SPIN");
        game.WaitFor("COLLECT");
        // The point is kept because the button may be gone after the first tap. The two further
        // taps must not pay the prize again.
        const Vec2 collect = game.Find("COLLECT")->point;
        for (int tap = 0; tap < 3; ++tap) game.Tap(collect);
        // Quitting while the coins fly loses nothing, and the day is not offered again.
        game.Restart();
        game.Wait(2);
        EXPECT_FALSE(game.CanTap("daily-button"));
        // Which prize the wheel stops at is not fixed, so the gain has to be one of the list. A
        // prize paid twice or lost would show as a sum that is not in it, such as 0.
        const std::vector<std::int64_t> prizes = day < 7
                                                     ? std::vector<std::int64_t>{3, 1000, 5000, 2000, 5, 500, 1, 10000}
                                                     : std::vector<std::int64_t>{50'003};
        EXPECT_THAT(prizes, testing::Contains(wealth() - before));
    }
    game.Restart(kDay);
    game.WaitFor("Spin 5 days");
}

// The game stays open in the background past the days on which the driver holds the wheel back. The prize is on disk
// as soon as it is collected, before the coins land, so that a kill then cannot take it.
TEST(DailyRewardTest, TheWheelComesBackWithTheGameAndItsPrizeIsSavedAtOnce) {
    GameDriver game;
    game.StartReadyToPlay();
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("SPIN"));
    // Lets the days pass while the game keeps running, whereas the test above restarts it.
    game.Away((GameDriver::kDaysWithoutWheel + 1) * kDay);
    game.Tap("SPIN");
    game.WaitFor("COLLECT");
    // Reads the profile from the store and not from memory. The -1 stands for a profile that
    // cannot be read.
    const auto saved = [] {
        const std::optional<PlayerProfile> profile = ReadProfile(LocalStore::Instance().GetString(kProfileKey));
        return profile ? profile->softCurrency + profile->premiumCurrency : -1;
    };
    const std::int64_t before = saved();
    game.Tap("COLLECT");
    // Nothing is awaited after the tap, so the prize must be in the store already.
    EXPECT_THAT((std::vector<std::int64_t>{3, 1000, 5000, 2000, 5, 500, 1, 10000}),
                testing::Contains(saved() - before));
}

TEST(NotificationsTest, NoneFiresAtNightOrInThePast) {
    struct Case {
        int hour, minute, delay, firesOnDay, firesAtHour, firesAtMinute;
    };
    // Ten seconds after 12:00 is rounded up to 12:01, while 07:10 and 60 seconds is exactly 07:11
    // and stays. 21:30 and an hour falls in the night and moves to 07:00 of the next day; 05:00
    // and an hour moves to 07:00 of the same day.
    for (const Case& c :
         {Case{12, 0, 10, 3, 12, 1}, {21, 30, 3600, 4, 7, 0}, {5, 0, 3600, 3, 7, 0}, {7, 10, 60, 3, 7, 11}}) {
        // Supplies the clock that FireTime counts from, so it has to exist before the call and is
        // made anew for each case.
        const Runtime runtime(
            {.startUnixSeconds = DateTime::FromLocal({2025, 3, 3, c.hour, c.minute, 0}).UnixSeconds()});
        EXPECT_EQ(NotificationsManager::FireTime(c.delay),
                  DateTime::FromLocal({2025, 3, c.firesOnDay, c.firesAtHour, c.firesAtMinute, 0}));
    }
}

TEST(NotificationsTest, AllFourAreScheduledOnlyWhileTheGameIsAway) {
    GameDriver game;
    game.StartReadyToPlay([](PlayerProfile& profile) {
        // Provides events to notify about: a delivery, a car show of two hours and a paint job
        // that ends in 15 minutes.
        profile.lastContainersDeliveryTimeBinary = DateTime::Now().ToBinaryText();
        profile.carShowData.StartCarShow(7200, 5);
        profile.cars.push_back(MakeCar("Haulo"));
        profile.cars[0]->isPainting = true;
        profile.cars[0]->finishPaintTime = DateTime::Now().AddSeconds(900).ToBinary();
    });
    game.MakeCurrent().SetPaused(true);
    EXPECT_EQ(Service<LocalNotifications>().Scheduled().size(), 4U);
    // Coming back withdraws what was scheduled, so the player is not notified about a game that is
    // open.
    game.MakeCurrent().SetPaused(false);
    EXPECT_TRUE(Service<LocalNotifications>().Scheduled().empty());
}

TEST(LinksTest, ALinkWaitsForTheGameAndItsMalformedActionsAreSkipped) {
    GameDriver game;
    game.StartReadyToPlay();
    game.Quit();
    // Started but not logged in: the links below arrive before there is a profile to apply them
    // to, and must be kept until then.
    game.Start();
    game.ClearRecords();
    // Three links with nothing to apply: no query, a query that is just an opening brace, and a
    // number where the list belongs. None may get in the way of the link that follows.
    for (const char* url : {"torvane://open", "torvane://open?%7B", "?{\"deeplinkActions\":7}"}) game.OpenLink(url);
    // Three of the eight actions take effect: the offer at 0.75, the switch to the shop, which
    // wins over the later one to the missions, and the 25 gems. The first amount is 2^32 + 1,
    // which would turn into 1 if it were cut to 32 bits.
    game.OpenLink(LinkWith({{"free-gems", "4294967297"},
                            {"free-cash", "0"},
                            {"free-cash", "12x"},
                            {"auctions-car", R"({"carName":"Hero","priceMultiplier":0})"},
                            {"auctions-car", R"({"carName":"Hero","priceMultiplier":0.75})"},
                            {"set-view", "shop"},
                            {"set-view", "missions"},
                            {"free-gems", "25"}}));
    game.LogIn();
    const int gems = InventoryManager::Profile().premiumCurrency;
    game.Tap("CLAIM");
    game.Wait(2);

    EXPECT_EQ(game.View(), "Shop");
    EXPECT_EQ(InventoryManager::Profile().premiumCurrency, gems + 25);
    const auto& offers = InventoryManager::Instance().GetCurrentAdvertisements();
    // Exactly one, as the action with a share of 0 adds no offer.
    EXPECT_EQ(std::ranges::count_if(offers, [](const auto& offer) { return offer->carData->carName == "Hero"; }), 1);
}

TEST(LinksTest, EachUnreadableActionIsSkippedAlone) {
    constexpr std::string_view kGood = R"({"actionKey":"free-gems","actionValue":"3"})";
    // The faults lie at different depths: an element that is no object, a key of the wrong type,
    // and a value that is a number or an object where text is expected.
    for (const std::string_view bad :
         {"null", "7", "true", R"("free-gems")", "[]", "{}", R"({"actionKey":5})",
          R"({"actionKey":"free-gems","actionValue":3})", R"({"actionKey":["free-gems"],"actionValue":"3"})",
          R"({"actionKey":"auctions-car","actionValue":{"carName":"Hero"}})"}) {
        SCOPED_TRACE(bad);
        // The doubled braces are literal ones for the formatter. The bad action stands on both
        // sides of the good one, so a reader that stops at the first fault would lose the good one
        // too.
        const std::string list = fmt::format(R"({{"deeplinkActions":[{0},{1},{0}]}})", bad, kGood);
        const std::vector<DeeplinkAction> actions = ReadDeeplinkActions("torvane://open?" + UrlEscape(list));
        // An empty object is an action of no key, which does nothing but be reported.
        const std::size_t kept = bad == "{}" ? 3 : 1;
        // For "null" the list shrinks to the good action at index 0. For "{}" all three stay, with
        // the good one in the middle at index 1.
        ASSERT_EQ(actions.size(), kept);
        EXPECT_EQ(actions[kept == 3 ? 1 : 0].actionKey, "free-gems");
        EXPECT_EQ(actions[kept == 3 ? 1 : 0].actionValue, "3");
    }
}

// What a link asks for stays within what the game offers by itself; anything beyond is refused with a warning.
TEST(LinksTest, ALinkCannotGiveMoreThanTheGameItself) {
    GameDriver game;
    game.StartReadyToPlay();
    struct Case {
        std::string key, value;
        bool granted;
        bool warned;
    };
    // The share goes in as raw JSON and not as a number, so that a case can also pass a quoted
    // string.
    const auto car = [](std::string_view multiplier) {
        return fmt::format(R"({{"carName":"Hero","priceMultiplier":{}}})", multiplier);
    };
    // The limits are tried from both sides: 0.7 and 0.71 of the value, 2000 and 2001 gems,
    // 1,250,000 and 1,250,001 in cash. Amounts too large to store still count as too large and
    // bring a warning; negative ones and text that is no plain number are dropped without one.
    const Case cases[] = {
        {"auctions-car", car("1e-7"), false, true},
        {"auctions-car", car("0"), false, true},
        {"auctions-car", car("-3"), false, true},
        {"auctions-car", car("0.5"), false, true},
        {"auctions-car", car("0.7"), false, true},
        {"auctions-car", car("0.71"), true, false},
        {"auctions-car", car("0.9"), true, false},
        {"auctions-car", car("1e300"), true, false},      // One of the market's own super deals.
        {"auctions-car", car(R"("1e-7")"), true, false},  // Unreadable: the fallback car at the cheapest share.
        {"auctions-car", "null", true, false},
        {"free-gems", "2000", true, false},
        {"free-gems", "2001", false, true},
        {"free-gems", "4294967297", false, true},
        {"free-gems", "99999999999999999999999", false, true},
        {"free-gems", "-4294967297", false, false},
        {"free-gems", "1e3", false, false},
        {"free-cash", "1250000", true, false},
        {"free-cash", "1250001", false, true},
        {"free-cash", "2147483647", false, true},
        {"free-cash", "-5", false, false},
        {"free-cash", "NaN", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + c.value);
        const std::size_t offersBefore = InventoryManager::Instance().GetCurrentAdvertisements().size();
        // Both counts below are of this case alone, so the records of the last one have to go
        // first.
        game.ClearRecords();
        game.OpenLink(LinkWith({{c.key, c.value}}));
        game.Wait(0.5);
        EXPECT_EQ(TagValues(game, "IS-push-reward-granted").size(), c.granted ? 1U : 0U);
        EXPECT_EQ(TagValues(game, "IS-warning").size(), c.warned ? 1U : 0U);
        const auto& offers = InventoryManager::Instance().GetCurrentAdvertisements();
        // Gems and cash add no offer to the market, so the rest is for cars.
        if (c.key != "auctions-car") continue;
        ASSERT_EQ(offers.size(), offersBefore + (c.granted ? 1 : 0));
        if (!c.granted) continue;
        const AdvertisementData& offer = *offers.back();
        // The floor is what a quick sale would pay at once for the same car. Below it, a link
        // would be a source of free cash.
        EXPECT_GE(offer.price, QuickSellPrice(offer.carData->MarketValue()));
        // Even a share of 1e300 must end below the market value, so the amount in the link is not
        // simply multiplied in.
        EXPECT_LT(offer.price, offer.carData->MarketValue());
        EXPECT_EQ(offer.advertisementSubtype, AdvertisementData::AdvertisementSubtype::SuperDeal);
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(LinksTest, EveryViewNameLeadsToItsView) {
    GameDriver game;
    game.StartReadyToPlay();
    // Two rows differ from the rest: "advertising" has no view of its own but opens its panel over
    // Bartering, and an unknown name leads to the map.
    for (const auto& [name, view] : {std::pair<std::string, std::string>("auctions", "Auctions"),
                                     {"garage", "Garage"},
                                     {"bartering", "Bartering"},
                                     {"missions", "Missions"},
                                     {"museum", "Museum"},
                                     {"shop", "Shop"},
                                     {"advertising", "Bartering"},
                                     {"the moon", "Map"}}) {
        SCOPED_TRACE(name);
        // Only the first switch of a run counts.
        game.Restart();
        // Starts away from the expected view, so that a link that does nothing cannot pass.
        game.Tap(view == "Map" ? "Sell" : "Map");
        game.OpenLink(LinkWith({{"set-view", name}}));
        game.Wait(2);
        EXPECT_EQ(game.View(), view);
        EXPECT_EQ(AdvertisingPanel::Instance().IsShown(), name == "advertising");
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(LinksTest, PushedDataPaysOnceAndIsDroppedDuringTheTutorial) {
    // One gift that pays, one with an amount that is refused, and a key that the game does not
    // know.
    const PushMessage gift{.data = {{"free-cash", "700"}, {"free-gems", "-1"}, {"greeting", "hello"}}};
    const TemporaryFolder server;
    GameDriver game(SharingBackend(server));
    const auto granted = [&] { return TagValues(game, "IS-push-reward-granted"); };
    game.Start();
    game.LogIn();
    PlayFabManager::Instance().RegisterForPushNotification();
    game.Wait(3);
    // This push arrives with the tutorial still unfinished. It must not be kept for later, which
    // the empty list after the next start confirms.
    SendPush(server, game, gift);
    game.Wait(5);
    game.Quit();

    game.StartReadyToPlay();
    game.Wait(5);
    EXPECT_THAT(granted(), testing::IsEmpty());
    const std::int64_t cash = InventoryManager::Profile().softCurrency;
    SendPush(server, game, gift);
    game.Tap("CLAIM");
    // Restarts right after the claim: the 700 must be saved by then, and the push must not pay
    // again.
    game.Restart();
    game.Wait(5);
    EXPECT_EQ(InventoryManager::Profile().softCurrency, cash + 700);
    // The refused gems leave no record, while the unknown key does although it gives nothing. The
    // order is that of the message.
    EXPECT_THAT(granted(), ElementsAre("free-cash", "greeting"));
}

// A link may hold many gifts, but all together give no more than the shop's largest pack of each currency, and a link
// whose gifts were claimed gives nothing when it comes again, even after a restart.
TEST(LinksTest, OneLinkGivesAtMostTheLargestPacksAndOnlyOnce) {
    GameDriver game;
    game.StartReadyToPlay();
    struct Case {
        std::vector<DeeplinkAction> actions;
        std::int64_t cash;
        int gems;
    };
    const auto times = [](int count, const DeeplinkAction& action) { return std::vector(count, action); };
    // A gift that would pass the limit is refused whole and not cut to fit: after 1500 gems, 501
    // would make 2001 and is dropped, and then 500 fills the 2000 exactly. A negative gift makes
    // no room for others, so 7 and 8 give 15.
    const Case cases[] = {
        {times(16, {"free-cash", "1250000"}), 1'250'000, 0},
        {{{"free-cash", "1000000"}, {"free-cash", "250000"}, {"free-cash", "1"}}, 1'250'000, 0},
        {{{"free-gems", "1500"}, {"free-cash", "1250000"}, {"free-gems", "501"}, {"free-gems", "500"}},
         1'250'000,
         2000},
        {{{"free-gems", "7"}, {"free-gems", "-5000"}, {"greeting", "hi"}, {"free-gems", "8"}}, 0, 15},
    };
    // Keeps the two currencies apart, as a gift credited to the wrong one would not show in a sum.
    const auto wealth = [] {
        const PlayerProfile& profile = InventoryManager::Profile();
        return std::pair(profile.softCurrency, profile.premiumCurrency);
    };
    const auto claimAll = [&] {
        // The bound of 20 lies above the longest list of 16, and ends the loop if a panel will not
        // close.
        for (int claim = 0; claim < 20 && game.CanTap("CLAIM"); ++claim) {
            game.Tap("CLAIM");
            game.Wait(1.5);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToJson(c.actions));
        const auto [cash, gems] = wealth();
        game.OpenLink(LinkWith(c.actions));
        game.Wait(0.5);
        claimAll();
        EXPECT_EQ(wealth(), std::pair(cash + c.cash, gems + c.gems));
        game.Restart();
        game.Wait(1);
        game.ClearRecords();
        game.OpenLink(LinkWith(c.actions));
        game.Wait(0.5);
        claimAll();
        // Measured from the same start as before, so a second payment or a claim lost in the
        // restart would both show.
        EXPECT_EQ(wealth(), std::pair(cash + c.cash, gems + c.gems));
        // Also holds for an empty list. Records of other keys are let through here; gems paid
        // twice would already have failed the comparison above.
        EXPECT_THAT(TagValues(game, "IS-push-reward-granted"), testing::Each(testing::Ne("free-cash")));
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// A gift shown but not claimed when the game stops comes again with the link; one claimed does not.
TEST(LinksTest, AGiftLostBeforeItsClaimComesAgainWithTheLink) {
    GameDriver game;
    game.StartReadyToPlay();
    const std::vector<DeeplinkAction> actions = {{"free-gems", "100"}, {"free-cash", "5000"}, {"free-gems", "20"}};
    struct Case {
        int claims;  // Before the game stops.
        int gems;
        std::int64_t cash;
    };
    // Panels stack, the last on top, so the first claimed is the last given.
    const Case cases[] = {{0, 0, 0}, {1, 20, 0}, {2, 20, 5000}, {3, 120, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claims);
        game.Restart();
        game.Wait(1);
        // Forgets the claimed links. The cases share one link, so without this the second case
        // would start with its gifts already taken. The restart that follows makes the game read
        // the planted list.
        game.Plant(LinkingManager::kClaimedLinksKey, "[]");
        game.Restart();
        game.Wait(1);
        // A copy and not a reference, since the live profile changes with each claim and the
        // differences below need the old amounts.
        const PlayerProfile start = InventoryManager::Profile();
        game.OpenLink(LinkWith(actions));
        game.Wait(0.5);
        for (int claim = 0; claim < c.claims; ++claim) {
            game.Tap("CLAIM");
            game.Wait(1.5);
        }
        EXPECT_EQ(InventoryManager::Profile().premiumCurrency - start.premiumCurrency, c.gems);
        EXPECT_EQ(InventoryManager::Profile().softCurrency - start.softCurrency, c.cash);
        game.Restart();
        game.Wait(1);
        game.OpenLink(LinkWith(actions));
        game.Wait(0.5);
        // One more turn than there are gifts, so that a gift offered twice would be claimed and
        // spoil the totals.
        for (int claim = 0; claim < 4 && game.CanTap("CLAIM"); ++claim) {
            game.Tap("CLAIM");
            game.Wait(1.5);
        }
        // The total is the same wherever the game stopped. With one claim before, 20 gems were
        // paid, and the second opening adds the other 100 and the 5000 in cash.
        EXPECT_EQ(InventoryManager::Profile().premiumCurrency - start.premiumCurrency, 120);
        EXPECT_EQ(InventoryManager::Profile().softCurrency - start.softCurrency, 5000);
    }
}

// Bought from a link and sold to the garage at once, no car of the catalogue pays, whatever share the link names.
TEST(LinksTest, NoLinkCarSellsAtOnceForAProfit) {
    GameDriver game;
    game.StartReadyToPlay();
    std::vector<std::string> names;
    for (const CarType& type : Config<CarsConfig>().carTypes) {
        for (const CarSpecification& model : type.carSpecifications) names.push_back(model.carName);
    }
    // A name that is not in the catalogue, to cover the car that is offered in its place.
    names.emplace_back("none");
    int offered = 0;
    for (const std::string& name : names) {
        // The shares are raw JSON: some just above the least that is taken, two of 1 or more, and
        // two that are no number.
        for (const std::string_view share : {"0.71", "0.72", "0.75", "0.8", "1", "1e30", "null", R"("x")"}) {
            SCOPED_TRACE(name + " " + std::string(share));
            game.OpenLink(
                LinkWith({{"auctions-car", fmt::format(R"({{"carName":"{}","priceMultiplier":{}}})", name, share)}}));
            // New offers go to the end of the list. Each one is given priority 0 once it is
            // checked, so a last offer with 0 is the old one and means that the link added
            // nothing.
            const AdvertisementData& offer = *InventoryManager::Instance().GetCurrentAdvertisements().back();
            if (offer.priority == 0) continue;  // Refused.
            ++offered;
            EXPECT_GE(offer.price, QuickSellPrice(offer.carData->MarketValue())) << offer.carData->carName;
            // Marks the offer as seen. Without it, a refused link would have the previous offer
            // checked and counted again.
            InventoryManager::Instance().marketData.currentAdvertisements.back()->priority = 0;
        }
    }
    // Eight links are opened for each name, and more than six in eight must be taken on average.
    // Otherwise the test could pass with most links refused and hardly a price checked.
    EXPECT_GT(offered, static_cast<int>(names.size()) * 6);
}

// A link larger than any real one is refused whole, and what is taken costs one save and one announcement however
// many cars it lists.
TEST(LinksTest, OversizedLinksAreRefusedAndTheRestIsAddedAtOnce) {
    GameDriver game;
    game.StartReadyToPlay();
    Owner listener;
    int announcements = 0;
    AuctionsManager::Instance().advertisementsRefreshed.Subscribe(
        listener, [&](const Advertisements&, bool) { ++announcements; });
    // A share that is granted, so that a refusal below is due to the size of the link and not to
    // its contents.
    const DeeplinkAction car{"auctions-car", R"({"carName":"Hero","priceMultiplier":0.75})"};
    struct Case {
        std::string url;
        std::size_t added;
    };
    const std::size_t most = LinkingManager::kMostActions;
    // Covers both limits. The first two rows hold exactly as many actions as are allowed and one
    // more. The fourth lists a single car but is padded beyond the allowed length by itself.
    const Case cases[] = {
        {LinkWith(std::vector(most, car)), most},
        {LinkWith(std::vector(most + 1, car)), 0},
        {LinkWith(std::vector(5000, car)), 0},
        {LinkWith({car}) + "?" + std::string(LinkingManager::kLongestLink, 'x'), 0},
        {LinkWith(std::vector(100'000, DeeplinkAction{"free-gems", "1"})), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.size());
        const std::size_t before = InventoryManager::Instance().GetCurrentAdvertisements().size();
        announcements = 0;
        game.ClearRecords();
        game.OpenLink(c.url);
        game.Wait(0.5);
        EXPECT_EQ(InventoryManager::Instance().GetCurrentAdvertisements().size(), before + c.added);
        // One announcement for the whole link, even when it adds the largest number of cars.
        EXPECT_EQ(announcements, c.added > 0 ? 1 : 0);
        // A refused link brings one warning in all and not one for each action, even with 100,000
        // of them.
        EXPECT_EQ(TagValues(game, "IS-warning").size(), c.added > 0 ? 0U : 1U);
        EXPECT_FALSE(game.CanTap("CLAIM"));
    }
}

}  // namespace
}  // namespace torvane
