// Whatever changes cash, gems, slots or cars is on disk by the end of the frame that made it, so that a kill after it
// cannot take it back; and however many changes one action makes, the frame writes the profile once.
#include <gmock/gmock.h>

#include "core/analytics/report_records.h"
#include "core/profile/saved_documents.h"
#include "core/saving/cloud_save_manager.h"
#include "platform/storage/local_store.h"
#include "support/core_game.h"

namespace torvane {
namespace {

using Style = CarData::Style;

// A named action on the inventory and profile of a running game. The name goes into the trace, so
// a failure in either loop tells which entry it belongs to.
struct Change {
    const char* name;
    std::function<void(InventoryManager&, PlayerProfile&)> make;
};

// Wraps a car in an advertisement that otherwise keeps its defaults, because BuyCar takes an offer
// and not a bare car.
AdvertisementPtr OfferOf(CarPtr car) {
    auto offer = std::make_shared<AdvertisementData>();
    offer->carData = std::move(car);
    return offer;
}

// Built on the first call and shared by both tests. Each entry runs in a game of its own, so
// entries cannot lean on one another. A new entry must alter the saved profile within one frame
// and with a single write, or one of the tests fails.
const std::vector<Change>& Changes() {
    static const std::vector<Change> changes{
        {"cash earned", [](InventoryManager& it, PlayerProfile&) { it.wallet.AddSoftCurrency(250); }},
        {"cash spent", [](InventoryManager& it, PlayerProfile&) { it.wallet.SpendSoftCurrency(250); }},
        {"gems earned", [](InventoryManager& it, PlayerProfile&) { it.wallet.AddPremiumCurrency(5); }},
        {"gems earned quietly", [](InventoryManager& it, PlayerProfile&) { it.wallet.AddPremiumCurrency(5, false); }},
        {"gems spent",
         [](InventoryManager& it, PlayerProfile&) { it.wallet.SpendPremiumCurrency({.premiumCurrencyAmount = 5}); }},
        {"cash on its way", [](InventoryManager& it, PlayerProfile&) { it.wallet.AddSoftCurrencyAfter(0.7f, 900); }},
        {"gems on their way", [](InventoryManager& it, PlayerProfile&) { it.wallet.AddPremiumCurrencyAfter(0.7f, 9); }},
        {"slot bought",
         [](InventoryManager& it, PlayerProfile& profile) {
             // The price and the slot are two changes in one action; a write for each would bring
             // the count in the second test to 2.
             it.wallet.SpendSoftCurrency(1'000);
             it.garages.AddGarageSlot(*profile.GetGarageData(Style::Sedan), {});
         }},
        {"garage rented",
         [](InventoryManager& it, PlayerProfile& profile) {
             // Locked first, so that renting acts on a garage that is not open yet.
             GarageData& coupes = *profile.GetGarageData(Style::Coupe);
             coupes.isUnlocked = false;
             it.garages.RentGarage(coupes);
         }},
        {"garages unlocked",
         [](InventoryManager& it, PlayerProfile& profile) {
             // Leaves at least this garage locked, so that unlocking has something to change and
             // the save can differ from the one before.
             profile.GetGarageData(Style::Super)->isUnlocked = false;
             it.garages.UnlockAllGarages();
         }},
        {"car given", [](InventoryManager& it, PlayerProfile&) { it.AddCar(MakeCar("Haulo", 300)); }},
        {"first car given", [](InventoryManager& it, PlayerProfile&) { it.GetAndBuyCarTutorialReward(); }},
        {"super car bought", [](InventoryManager& it, PlayerProfile&) { it.GetAndBuySuperCarReward(500'000); }},
        {"refund",
         [](InventoryManager& it, PlayerProfile&) {
             it.AddCar(MakeCar("Haulo", 3'000));
             it.OnRefundGranted(200);
         }},
        {"car bought",
         [](InventoryManager& it, PlayerProfile&) { it.BuyCar(OfferOf(MakeCar("Brisco", 1'500)), true); }},
        {"car bought on the map",
         [](InventoryManager& it, PlayerProfile&) { it.BuyCarFromMap(MakeCar("Hero", 900), 0); }},
        {"car bought for gems",
         [](InventoryManager& it, PlayerProfile&) { it.BuyCarFromMap(MakeCar("Hero", 900), 4); }},
        {"car sold",
         [](InventoryManager& it, PlayerProfile& profile) {
             // Put straight into the profile, so that the sale finds its car there without a
             // purchase going before it.
             profile.cars.push_back(MakeCar("Haulo", 1'000));
             it.SellCar(profile.cars.back(), 1'400, true);
         }},
    };
    return changes;
}

TEST(SavedAtOnce, EveryChangeToCashGemsSlotsOrCarsIsOnDiskByTheEndOfItsFrame) {
    for (const Change& change : Changes()) {
        SCOPED_TRACE(change.name);
        CoreGame game;
        // Lets start-up finish, so that what it saves is part of the text taken as the state
        // before the change.
        game.runtime.RunFor(1);
        const LocalStore& store = LocalStore::Instance();
        const std::string before = store.GetString(kProfileKey);
        change.make(game.Inventory(), game.Profile());
        // One frame lasts about 0.017 seconds, so grants delayed by 0.7 seconds are still pending
        // when the save is read and must be in it as pending.
        game.runtime.RunFrame(1.0 / 60);
        // What a kill would leave is what the game holds, grants on their way included.
        const std::string saved = store.GetString(kProfileKey);
        EXPECT_NE(saved, before) << "nothing was saved";
        // The check above shows that something was written, this one that nothing is missing from
        // it. Comparing inside EXPECT_TRUE keeps two whole profiles out of the failure text.
        EXPECT_TRUE(saved == game.Inventory().ProfileDocument()) << "the save is behind the game";
    }
}

// Every save of the profile is offered to the cloud, so counting the offers counts the writes.
struct CountedSaves : Owner, CloudHooks {
    void SavePlayerDataToCloud(const std::optional<std::string>& /*jsonString*/, bool /*forceSave*/,
                               bool /*isCheat*/) override {
        ++count;
    }
    int count = 0;
};

TEST(SavedAtOnce, AFrameWritesTheProfileOnceForOneAction) {
    for (const Change& change : Changes()) {
        SCOPED_TRACE(change.name);
        CoreGame game;
        game.runtime.RunFor(1);
        CountedSaves saves;
        // Connected after the first second, so that saves made during start-up are not counted.
        ConnectHooks<CloudHooks>(saves);
        change.make(game.Inventory(), game.Profile());
        game.runtime.RunFrame(1.0 / 60);
        // Exactly 1 rules out both a change that waits for a later frame and one that writes for
        // each of its steps.
        EXPECT_EQ(saves.count, 1);
    }
}

}  // namespace
}  // namespace torvane
