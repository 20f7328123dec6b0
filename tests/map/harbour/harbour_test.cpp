/*
 * Plays the harbour's container auctions through the whole game, by tapping widgets by name and
 * waiting for texts, then compares the profile and the reported events with what should have come
 * of it. Start has to run before the other helpers, which reach the running game through its
 * singletons. OpenWindow puts known rewards and prices into the first container and enters through
 * its badge, so that sums can be stated exactly. A test also fails if the game has collected
 * errors by its end. The last test needs no game and checks the choice of packs alone.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/analytics/report_records.h"
#include "core/hooks/purchase_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"
#include "map/camera/camera_scroll_and_pinch.h"
#include "map/car_show/museum_manager.h"
#include "map/harbour/cash_offers.h"
#include "map/harbour/port.h"
#include "map/harbour/port_auctions_manager.h"
#include "map/harbour/port_auctions_window.h"
#include "map/town/map_manager.h"
#include "map/town/town_view.h"
#include "platform/runtime/clock.h"
#include "platform/scene3d/camera.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

using enum PortRewardType;
using testing::ElementsAre;

PlayerProfile& Profile() {
    return InventoryManager::Profile();
}

PortAuctionsManager& Manager() {
    return PortAuctionsManager::Instance();
}

// A store that answers when the test says so.
struct WaitingStore : Owner, PurchaseHooks {
    // Keeps the callback instead of calling it, so the purchase stays pending until the test calls
    // end with true for bought or false for not bought.
    void BuyProductId(const IapInfo& info, const Ended& onEnded) override {
        productId = info.iapId;
        end = onEnded;
    }
    std::string productId;
    Ended end;
};

class Harbour : public testing::Test {
protected:
    void Start(int cash = 500'000, int gems = 500) {
        game.StartReadyToPlay([=](PlayerProfile& profile) {
            profile.softCurrency = cash;
            profile.premiumCurrency = gems;
        });
    }

    // The basic container holds 1000 cash, a truck and a classic, and every bidder has that budget.
    void OpenWindow(int budget) {
        // Equal bounds, here for the cash and below for the prices, leave one possible result. The
        // classic is written out rather than drawn, so that tests can expect the name Hobb.
        PortContainerReward cash{.type = SoftCurrency, .minimumRewardAmount = 1000, .maximumRewardAmount = 1000},
            truck{.type = TruckCar};
        const DrawnPortContainerReward classic{.type = ClassicCar, .classicCarData = {"Hobb", 1950}};
        Manager().CurrentContainers()[0].rewards = {classic, Manager().GenerateReward(cash),
                                                    Manager().GenerateReward(truck)};
        PortContainer& basic = Manager().config.containers[0];
        basic.minimumPrice = basic.maximumPrice = budget;
        game.Tap("ContainerNotification");
    }

    // The bidders get the opening price of 25000, and the player cannot afford to top it.
    void BidBeyondMeans(int gems) {
        Start(25'000, gems);
        OpenWindow(25'000);
        game.Tap("PortStart0");
        game.WaitFor("Who will give $30.0K");
        game.Tap("PortBid");
        // The next price is 30,000 and the player has 25,000, so the game offers cash for 10 gems
        // instead of placing the bid.
        game.WaitFor("do you want to spend 10");
    }

    // Keeps the order and the repeats, so a test that expects one value also fails when the event
    // is reported twice.
    std::vector<std::string> Reported(const std::string& name) {
        std::vector<std::string> values;
        for (const ReportedEvent& event : game.Events()) {
            if (event.name == name) values.push_back(event.value);
        }
        return values;
    }

    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    GameDriver game;
};

TEST_F(Harbour, DeliveriesAreSortedAndNeverRepeatAClassic) {
    Start();
    for (int delivery = 0; delivery < 50; ++delivery) {
        Manager().FillContainers();
        // Made anew for each delivery: a classic may come back in a later one, but not twice among
        // the containers of the same one.
        std::set<std::string> classics;
        for (int i = 0; i < kPortContainerCount; ++i) {
            const auto& rewards = Manager().CurrentContainers()[i].rewards;
            EXPECT_EQ(std::ssize(rewards), Manager().config.containers[i].rewardsAmount);
            EXPECT_TRUE(std::ranges::is_sorted(rewards, {}, &DrawnPortContainerReward::type));
            for (const auto& reward : rewards) {
                // The insert returns false for a name already in the set. Rewards of other types
                // pass without touching it.
                EXPECT_TRUE(reward.type != ClassicCar || classics.insert(reward.classicCarData.carName).second);
            }
        }
    }
}

TEST_F(Harbour, ACompleteCollectionTurnsClassicsIntoOtherRewards) {
    Start();
    // Ends when no locked classic is left to pick, which relies on UnlockCar taking the car out of
    // the choice.
    while (const auto classic = MuseumManager::Instance().GetRandomLockedClassicCar()) {
        MuseumManager::Instance().UnlockCar(classic->carName);
    }
    PortContainerReward entry{.type = ClassicCar};
    EXPECT_EQ(Manager().GenerateReward(entry).type, SuperCar);
    for (int delivery = 0; delivery < 20; ++delivery) {
        Manager().FillContainers();
        for (const auto& container : Manager().CurrentContainers())
            EXPECT_NE(container.rewards.front().type, ClassicCar);
    }
}

TEST_F(Harbour, ContainersTimeOutAndALongAbsenceBringsOneDelivery) {
    Start();
    game.Away(2000);
    game.Wait(2);
    EXPECT_THAT(Profile().containersAvailable, ElementsAre(true, true, false));
    EXPECT_TRUE(game.HasText("AVAILABLE 2/3"));

    const int deliveries = Profile().containersRefreshNumber;
    game.Restart(3 * 3600);
    game.Wait(3);
    EXPECT_THAT(Profile().containersAvailable, ElementsAre(true, true, true));
    // Three hours would have room for several deliveries, yet the count goes up by one and the
    // countdown starts afresh: about 3,597 seconds remain after the wait of 3, within the 3,590 to
    // 3,600 allowed.
    EXPECT_EQ(Profile().containersRefreshNumber, deliveries + 1);
    EXPECT_NEAR(Manager().GetTimeSpanToNextContainers(), 3595, 5);
}

TEST_F(Harbour, TheCountOfDeliveriesStopsAtTheLargestInt) {
    game.StartReadyToPlay([](PlayerProfile& profile) {
        // One more would overflow the int. The count has to stay put while the delivery itself
        // still happens, which the restarted countdown shows.
        profile.containersRefreshNumber = std::numeric_limits<int>::max();
        profile.carShowIntroduced = true;
    });
    game.Restart(3 * 3600);
    game.Wait(3);
    EXPECT_EQ(Profile().containersRefreshNumber, std::numeric_limits<int>::max());
    EXPECT_NEAR(Manager().GetTimeSpanToNextContainers(), 3595, 5);
}

TEST_F(Harbour, ALostAuctionCostsNothingAndANewDeliveryCostsGems) {
    Start();
    OpenWindow(25'000);
    game.Tap("PortStart0");
    game.Tap("PortRequestLose", 30);
    EXPECT_THAT(Reported("ISM-Port-Auction"), ElementsAre("Lose"));
    EXPECT_EQ(Profile().softCurrency, 500'000);
    // A new delivery costs 25 of the 500 gems. The lost auction itself takes no cash.
    EXPECT_EQ(Profile().premiumCurrency, 475);
    game.WaitFor("PortStart0");
}

TEST_F(Harbour, TheTownIsDrawnOnlyWhereItShowsThroughAndALostAuctionLeadsBack) {
    Start();
    OpenWindow(25'000);
    const TownView& town = TownView::Instance();
    EXPECT_TRUE(town.IsActive());
    game.Tap("PortStart0");
    // The auction hides the town while it runs and still does on the losing screen; leaving that
    // screen brings the town back.
    EXPECT_FALSE(town.IsActive());
    game.WaitFor("PortRequestLose", 30);
    EXPECT_FALSE(town.IsActive());
    game.Tap("PortLeave");
    EXPECT_FALSE(PortAuctionsWindow::Instance().IsShown());
    EXPECT_TRUE(town.IsActive());
    game.Tap("Garage");
    EXPECT_FALSE(town.IsActive());
}

TEST_F(Harbour, AnAuctionWithoutABidIsNotWon) {
    Start();
    OpenWindow(25'000);
    game.Tap("PortStart0");
    // The price asked is now beyond every budget.
    Manager().config.containers[0].step *= 2;
    // Nobody has bid, neither the player nor a bidder, so the auction has to end as lost and not
    // hand the container over for nothing.
    game.WaitFor("PortRequestLose");
    EXPECT_EQ(Profile().softCurrency, 500'000);
}

TEST_F(Harbour, LeavingAsksFirstAndLosesTheContainer) {
    Start();
    OpenWindow(25'000);
    game.Tap("PortStart0");
    game.Tap("PortLeave");
    // Longer than the auction would need to end. It must stand still behind the question, or there
    // would be nothing left to stay for.
    game.Wait(30);
    game.Tap("STAY");
    // A tab on the way out raises the same question as the window's own button.
    game.Tap("Garage");
    game.Tap("LEAVE");
    game.Wait(30);
    EXPECT_EQ(game.View(), "Garage");
    // A scale left below 1 would slow or freeze the rest of the game.
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_THAT(Reported("ISM-Port-Auction"), ElementsAre("Leave"));

    // Called directly, as the window is no longer on screen to be tapped. The container is gone,
    // so neither call may start an auction or take gems.
    PortAuctionsWindow::Instance().StartAuction(0);
    PortAuctionsWindow::Instance().BuyAuctionNow(0);
    EXPECT_FALSE(PortAuctionsWindow::Instance().IsAuctionStarted());
    EXPECT_EQ(Profile().premiumCurrency, 500);
}

// Taken away from the harbour without being asked (a dialog's way to the shop, a link), the player gives the auction
// up rather than having it run on out of sight.
TEST_F(Harbour, LeavingTheMapGivesUpARunningAuction) {
    Start();
    OpenWindow(25'000);
    game.Tap("PortStart0");
    game.WaitFor("Who will give");
    game.Tap("PortBid");
    // Switches the view directly, past the question that the buttons would raise.
    UIManager::Instance().SetView(UIManager::View::Shop, "Test");
    game.Wait(30);
    EXPECT_FALSE(PortAuctionsWindow::Instance().IsAuctionStarted());
    // A bid was placed but not won, so no cash has been taken.
    EXPECT_EQ(Profile().softCurrency, 500'000);
    EXPECT_THAT(Reported("ISM-Port-Auction"), ElementsAre("Leave"));
    EXPECT_FALSE(Profile().containersAvailable[0]);
}

TEST_F(Harbour, AWonContainerGivesWhatItShowedThoughANewDeliveryCame) {
    Start();
    const size_t cars = Profile().cars.size();
    OpenWindow(25'000);
    game.Tap("PortStart0");
    // Replaces the containers in the middle of the auction. The winner must still get the three
    // rewards set by OpenWindow.
    Manager().FillContainers();
    game.WaitFor("Who will give $30.0K");
    game.Tap("PortBid");
    game.Tap("PortCollect");
    // Comes to 471,000: the winning bid goes out and the container's cash comes in. The truck is
    // the one new car, while the classic is kept in a list of its own.
    EXPECT_EQ(Profile().softCurrency, 500'000 - 30'000 + 1000);
    EXPECT_EQ(Profile().cars.size(), cars + 1);
    EXPECT_THAT(Profile().unlockedClassicCars, ElementsAre("Hobb"));
}

TEST_F(Harbour, BoughtRewardsArriveExactlyOnceWhetherOrNotTheyAreCollected) {
    Start();
    for (const bool collect : {false, true}) {
        // Read again in each pass, since the second one starts from the profile that the first has
        // left.
        const std::int64_t cash = Profile().softCurrency;
        const size_t cars = Profile().cars.size();
        const int gems = Profile().premiumCurrency;
        // Locks Hobb again, so that its arrival in the second pass can be seen.
        Profile().unlockedClassicCars.clear();
        Manager().FillContainers();
        // Has to follow FillContainers, which would otherwise draw over the known rewards.
        OpenWindow(25'000);
        game.Tap("PortBuy0");
        game.Tap("Garage");
        // The tab must not lead away while the rewards are waiting to be collected.
        EXPECT_EQ(game.View(), "Map");
        if (collect) game.Tap("PortCollect");
        // Loads the profile again, so the checks below see what was saved and would catch a reward
        // lost or given twice on the way.
        game.Restart();
        EXPECT_EQ(Profile().softCurrency, cash + 1000);
        EXPECT_EQ(Profile().premiumCurrency, gems - 130);
        EXPECT_EQ(Profile().cars.size(), cars + 1);
        EXPECT_THAT(Profile().unlockedClassicCars, ElementsAre("Hobb"));
        EXPECT_FALSE(Profile().containersAvailable[0]);
    }
}

TEST_F(Harbour, ACashPackFreezesTheAuctionAndPlacesTheBid) {
    BidBeyondMeans(10);
    game.Wait(30);
    game.Tap("dialog-ok");
    game.WaitFor("PortCollect");
    // The pack brings just the missing 5,000, and the bid of 30,000 takes everything. The
    // container's own 1000 is not in yet, as nobody has tapped PortCollect.
    EXPECT_EQ(Profile().softCurrency, 0);
    EXPECT_EQ(Profile().premiumCurrency, 0);
}

TEST_F(Harbour, AGemPackKeepsTheAuctionFrozenUntilTheStoreAnswers) {
    // With 4 gems the cash pack for 10 is out of reach too, so a second dialog offers a gem pack,
    // and two questions stand between the player and the bid.
    BidBeyondMeans(4);
    WaitingStore store;
    ConnectHooks<PurchaseHooks>(store);
    game.Tap("dialog-ok");
    game.WaitFor("Not enough gems. Do you want to buy 30");
    game.Tap("dialog-ok");
    game.Wait(30);
    // Stops the test on failure, because end holds nothing to call until the store has been asked.
    ASSERT_EQ(store.productId, "gemPack1");
    // A failed purchase lets the auction run on without the bid and without a charge.
    store.end(false);
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_EQ(Profile().softCurrency, 25'000);

    for (const char* button : {"PortBid", "dialog-ok", "dialog-ok"}) game.Tap(button);
    // The test's store hands out nothing itself, so the gems are added here, before the answer
    // that lets the bid go on: 4 + 30 - 10 leaves 24.
    Wallet::Instance().AddPremiumCurrency(30);
    store.end(true);
    game.WaitFor("PortCollect");
    EXPECT_EQ(Profile().premiumCurrency, 24);
}

TEST_F(Harbour, AQuayBoxAsksForCashAndGivesTheCameraBack) {
    // One short of the 100,000 that a box asks for; the single coin added below opens the way.
    Start(99'999);
    MapManager& map = MapManager::Instance();
    map.cameraScrollAndPinch->FocusCamera(CameraScrollAndPinch::Building::Port);
    game.Tap("container 1");
    game.WaitFor("You need at least $100K");
    game.Tap("dialog-cancel");

    Wallet::Instance().AddSoftCurrency(1);
    game.Tap("container 1");
    game.WaitFor("PortLeave");
    // The window looks at the harbour in perspective, and leaving has to restore the map's flat
    // view, or the box could not be tapped again.
    EXPECT_FALSE(map.camera->orthographic);
    game.Tap("PortLeave");
    game.Wait(2);
    EXPECT_TRUE(map.camera->orthographic);
    EXPECT_TRUE(game.CanTap("container 1"));
}

TEST_F(Harbour, TheBadgeComesBackAfterTheWindowOnlyOnceAShipHasDocked) {
    Start();
    // The pass without a ship has to come first, since a ship that has docked is not taken away
    // again here.
    for (const bool hasDocked : {false, true}) {
        if (hasDocked) Port::Instance().ShowShipInPort();
        OpenWindow(25'000);
        game.Tap("PortLeave");
        game.Wait(1);
        EXPECT_EQ(game.CanTap("ContainerNotification"), hasDocked);
        // Whatever the ship does, a change of the containers shows where they are.
        Manager().RefreshContainersAvailability();
        game.Wait(1);
        EXPECT_TRUE(game.CanTap("ContainerNotification"));
    }
}

TEST_F(Harbour, TheHintAtOtherContainersLeavesThemInSightAndLiftsBothTheirButtons) {
    Start();
    // Marks the hint as not yet seen. With the third container gone, the second is the one left to
    // point to.
    Profile().moreAuctionsIntroduced = false;
    Profile().containersAvailable = {true, true, false};
    OpenWindow(25'000);
    game.WaitFor("Try other containers");
    game.Wait(1);
    // The bottom edge that it would speak from lies on the containers, so it stands where neither they nor their
    // buttons are covered.
    std::map<std::string, Rect> places;
    for (Widget* widget : Scenes().Root().FindAll<Widget>()) {
        // For a name that occurs more than once, emplace keeps the first place found.
        if (widget->IsActiveInHierarchy()) places.emplace(widget->Name(), widget->CanvasRect());
    }
    for (const char* part : {"guide-bubble", "guide-portrait"}) {
        // Without this, places[part] would quietly add a default Rect for a missing widget, and
        // the check for overlap could pass with nothing on screen.
        ASSERT_TRUE(places.contains(part)) << part;
        for (const char* name : {"PortStart1", "PortBuy1", "PortStart2", "PortBuy2"}) {
            ASSERT_TRUE(places.contains(name)) << name;
            EXPECT_TRUE(places[part].Intersection(places[name]).IsEmpty()) << part << " on " << name;
        }
    }
    // Just the second container can be used while the hint stands; the buttons of the others are
    // out of reach.
    for (const char* name : {"PortStart1", "PortBuy1"}) EXPECT_TRUE(game.CanTap(name)) << name;
    for (const char* name : {"PortStart0", "PortBuy0", "PortStart2", "PortBuy2"})
        EXPECT_FALSE(game.CanTap(name)) << name;
    game.Tap("PortBuy1");
    EXPECT_FALSE(game.HasText("Try other containers"));
    game.WaitFor("PortCollect");
    EXPECT_EQ(Profile().premiumCurrency, 500 - Manager().config.containers[1].premiumCurrencyPrice);
}

TEST(CashOffers, PickThePackThatCoversTheNeed) {
    // The pack's number is not the argument: 2 leads to pack 3.
    EXPECT_THAT((std::vector{CashPackFor(0), CashPackFor(1), CashPackFor(2)}), ElementsAre(0, 1, 3));
    const std::vector gemAmounts{2, 30, 80, 170};
    // An exact fit is enough, so 30 takes pack 1 and 31 moves on to pack 2. Beyond the largest
    // pack, 9999 still gets the last one. A shortfall of 1 gets pack 1, although the 2 gems of
    // pack 0 would cover it.
    for (const auto& [shortfall, pack] : {std::pair{1, 1}, {30, 1}, {31, 2}, {85, 3}, {9999, 3}}) {
        EXPECT_EQ(GemPackFor(gemAmounts, shortfall), pack) << shortfall;
    }
}

}  // namespace
}  // namespace torvane
