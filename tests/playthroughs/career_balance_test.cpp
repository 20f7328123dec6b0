// The balance of the shipped data: the career can be finished for free, skill pays, and cash cannot be minted.
#include <algorithm>
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "career/challenges/missions_manager.h"
#include "core/economy/economy_manager.h"
#include "core/remote/remote_config_manager.h"
#include "map/car_show/classic_cars_config.h"
#include "map/car_show/museum_manager.h"
#include "map/harbour/port_auctions_config.h"
#include "map/harbour/port_auctions_manager.h"
#include "platform/json/config.h"
#include "support/trader.h"
#include "trading/garage/garage_car_list_panel.h"
#include "trading/repaint/repaint_prices.h"

namespace torvane {
namespace {

// --gtest_random_seed=N plays other games.
std::uint64_t Seed(int run) {
    return 100ULL * GTEST_FLAG_GET(random_seed) + run;
}

class CareerBalance : public testing::TestWithParam<int> {};

TEST_P(CareerBalance, EveryLevelIsFinishedWithoutRealMoney) {
    constexpr double kMostMinutesForALevel = 240;
    Trader trader(Seed(GetParam()));
    const PlayerProfile& profile = InventoryManager::Profile();
    std::string minutesByLevel;
    while (profile.level < std::ssize(Config<MissionsConfig>().missions)) {
        const double start = trader.MinutesPlayed();
        for (const int level = profile.level; profile.level == level; trader.PursueCareer()) {
            ASSERT_LT(trader.MinutesPlayed() - start, kMostMinutesForALevel)
                << "level " << level << ", $" << profile.softCurrency << ": "
                << Trader::OpenChallenges().at(0)->Description();
            trader.TradeWell();
            ASSERT_GE(profile.softCurrency, 0);
        }
        minutesByLevel += fmt::format(" {:.0f}", trader.MinutesPlayed() - start);
    }
    fmt::print("{:.0f} minutes, {} sales, ${}, {} gems; by level:{}\n", trader.MinutesPlayed(), profile.carsSold,
               profile.softCurrency, profile.premiumCurrency, minutesByLevel);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CareerBalance, testing::Range(0, 5));

// The mean of a player's first hour, with the perks of that level.
std::int64_t ProfitOfAnHour(void (Trader::*trade)(), int level) {
    constexpr int kRuns = 10;
    std::int64_t sum = 0;
    for (int run = 0; run < kRuns; ++run) {
        Trader trader(Seed(run));
        InventoryManager::Profile().level = level;
        MissionsManager::Instance().CreateEmptyChallengeStatuses();
        while (trader.MinutesPlayed() < 60) (trader.*trade)();
        sum += InventoryManager::Profile().totalProfit;
    }
    return sum / kRuns;
}

TEST(TradingSkill, EarnsFarMoreThanBlindnessOrGreed) {
    for (const int level : {0, 30}) {
        const std::int64_t well = ProfitOfAnHour(&Trader::TradeWell, level);
        const std::int64_t blindly = ProfitOfAnHour(&Trader::TradeBlindly, level);
        const std::int64_t greedily = ProfitOfAnHour(&Trader::TradeGreedily, level);
        const std::int64_t quickly = ProfitOfAnHour(&Trader::TradeWithFastestFingers, level);
        fmt::print("An hour at level {}: ${} well, ${} blindly, ${} greedily, ${} with the fastest fingers\n", level,
                   well, blindly, greedily, quickly);
        EXPECT_GT(well, 1'000'000);
        EXPECT_GT(well, 2 * blindly);
        EXPECT_GT(well, greedily);
        // Cheap auctions make every sale pay more, but the clients still set the pace.
        EXPECT_LT(quickly, 2 * well);
    }
}

// A dealer with every garage open and cash enough for any car, playing one kind of round for an hour. Returns the cash
// gained in that hour; fails on the first round that gains any.
std::int64_t CashOfAnHourOfRounds(const std::function<void(Trader&)>& round) {
    Trader trader(Seed(0));
    PlayerProfile& profile = InventoryManager::Profile();
    profile.carsPurchased = 2;  // Past the gentler auctions of a beginner.
    profile.softCurrency = 20'000'000;
    for (GarageData& garage : profile.garagesData) garage.isUnlocked = true;
    const std::int64_t start = profile.softCurrency;
    while (trader.MinutesPlayed() < 60) {
        const std::int64_t before = profile.softCurrency;
        round(trader);
        EXPECT_LE(profile.softCurrency, before) << "after " << profile.quickSells << " quick sales";
        if (profile.softCurrency > before) break;
    }
    return profile.softCurrency - start;
}

TEST(CashLoops, NoTappingSpeedWinsAnAuctionBelowWhatTheGarageGivesForTheCar) {
    for (const int tapsASecond : {8, 10, 12, 15, 20, 30, 60}) {
        const std::int64_t cash = CashOfAnHourOfRounds([&](Trader& trader) { trader.DrumAndQuickSell(tapsASecond); });
        fmt::print("An hour of auctions at {} taps a second, each car sold in the garage: ${}\n", tapsASecond, cash);
    }
}

TEST(CashLoops, NoHaggleInTownWinsACarBelowWhatTheGarageGivesForIt) {
    const std::int64_t cash = CashOfAnHourOfRounds(&Trader::HaggleAndQuickSell);
    fmt::print("An hour of haggles in town, each car sold in the garage: ${}\n", cash);
}

TEST(CashLoops, NoNewMarketOffersACarBelowWhatTheGarageGivesForIt) {
    const std::int64_t cash = CashOfAnHourOfRounds(&Trader::RefreshAndQuickSell);
    fmt::print("An hour of new markets, their deals sold in the garage: ${}\n", cash);
}

// A car show is timed by the device's clock, so putting the clock forward ends it at once, and a show that is claimed
// can start again. Its gems, one for each classic car, are then the whole of the round, which no tuning bounds in time.
TEST(CashLoops, ACarShowEndsAsSoonAsTheClockIsPutForward) {
    CoreGame game([](PlayerProfile& profile) {
        profile.carShowIntroduced = true;
        profile.premiumCurrency = 0;
        for (const ClassicCarData& car : Config<ClassicCarsConfig>().classicCarDatas) {
            profile.unlockedClassicCars.push_back(car.carName);
        }
    });
    game.Root().Add<MuseumManager>();
    const Parameters& remote = RemoteConfigManager::Instance().parameters;
    constexpr int kShows = 5;
    for (int show = 0; show < kShows; ++show) {
        ASSERT_TRUE(MuseumManager::IsCarShowAvailable());
        game.Profile().carShowData.StartCarShow(remote.carShowDuration, MuseumManager::GetCarShowReward());
        game.Away(remote.carShowDuration);
        game.runtime.RunFor(1);
        ASSERT_TRUE(MuseumManager::ClaimCarShowReward());
        game.runtime.RunFor(1);
    }
    const int gemsAShow = game.Profile().premiumCurrency / kShows;
    const std::int64_t cash = std::int64_t{gemsAShow} * remote.cashAmounts.back() / remote.cashPrices.back();
    fmt::print("A car show that the clock ends: {} gems, ${} at the shop's best rate\n", gemsAShow, cash);
    EXPECT_EQ(gemsAShow, std::ssize(game.Profile().unlockedClassicCars));
}

TEST(CashLoops, PaintPaysWithAClientButNeverInAQuickSale) {
    constexpr int kValue = 100'000, kBestMarketDeal = 71'000;
    const CoreGame game;
    for (const ColorData& paint : EconomyManager::Data().colorData) {
        const int painted = static_cast<int>(paint.percentageIncreaseMarketPrice * kValue);
        const int price = RepaintPrice(kValue, paint);
        EXPECT_LE(QuickSellPrice(painted), kBestMarketDeal + price) << painted;
        EXPECT_TRUE(painted == kValue || painted > kValue + price) << painted;
    }
}

// What a container's rewards fetch, its cars sold in the garage and its gems at the shop's best rate, against what its
// auction costs. The strongest bidder always answers within the turn, so the player pays about the highest budget. One
// who sees the rewards and leaves once the price has passed them still wins now and then: what that earns is shown.
TEST(CashLoops, AContainerFetchesLessThanItsAuctionCosts) {
    CoreGame game([](PlayerProfile& profile) { profile.auctionsIntroduced = true; });
    game.Root().Add<MuseumManager>();
    PortAuctionsManager& harbour = game.Root().Add<PortAuctionsManager>();
    const PortAuctionsConfig& config = Config<PortAuctionsConfig>();
    ASSERT_LT(config.maximumAiBidTime, config.auctionBidTime);
    const Parameters& remote = RemoteConfigManager::Instance().parameters;
    const double cashAGem = static_cast<double>(remote.cashAmounts.back()) / remote.cashPrices.back();
    constexpr int kDeliveries = 1000, kAuctions = 20, kBidders = 3;
    std::vector<double> worth(config.containers.size()), paid(worth.size()), choosyGain(worth.size());
    for (int delivery = 0; delivery < kDeliveries; ++delivery) {
        harbour.FillContainers();
        for (std::size_t i = 0; i < worth.size(); ++i) {
            const PortContainer& container = config.containers[i];
            double value = 0;
            for (const DrawnPortContainerReward& reward : game.Profile().currentPortContainers[i].rewards) {
                if (reward.type == PortRewardType::SoftCurrency) value += reward.amount;
                if (reward.type == PortRewardType::PremiumCurrency) value += reward.amount * cashAGem;
                if (CarStyleOf(reward.type)) value += QuickSellPrice(reward.carData->MarketValue());
            }
            for (int auction = 0; auction < kAuctions; ++auction) {
                int highest = 0;
                for (int bidder = 0; bidder < kBidders; ++bidder) {
                    highest = std::max(highest, Rng().Range(container.minimumPrice, container.maximumPrice));
                }
                // The last step that the strongest bidder could still have answered.
                const int price =
                    container.minimumPrice + (highest - container.minimumPrice) / container.step * container.step;
                paid[i] += price;
                choosyGain[i] += std::max(0.0, value - price);
            }
            worth[i] += value * kAuctions;
        }
    }
    double gainADelivery = 0;
    for (std::size_t i = 0; i < worth.size(); ++i) {
        gainADelivery += choosyGain[i] / (kDeliveries * kAuctions);
        EXPECT_LT(worth[i], paid[i]) << config.containers[i].name;
    }
    fmt::print("A delivery whose containers are won only when they pay: ${:.0f}\n", gainADelivery);
}

TEST(CashLoops, ADeliveryHoldsFewerGemsThanItsRefreshCosts) {
    const CoreGame game;
    const PortAuctionsConfig& harbour = Config<PortAuctionsConfig>();
    double gems = 0;
    for (const PortContainer& container : harbour.containers) {
        const int draws = container.rewardsAmount - (container.guaranteedReward.empty() ? 0 : 1);
        for (const PortContainerReward& reward : container.rewards) {
            if (reward.type != PortRewardType::PremiumCurrency) continue;
            gems += draws * static_cast<double>(reward.chance) *
                    (reward.minimumRewardAmount + reward.maximumRewardAmount) / 2;
        }
    }
    EXPECT_LT(gems, harbour.refreshPrice);
}

}  // namespace
}  // namespace torvane
