/*
 * Checks what the inventory makes of stored documents: the exact keys it writes, an older save,
 * and text that is cut short, damaged or edited by hand. A test plants text in the local store or
 * hands it to Reload, and then reads the loaded profile, the offers, the copies set aside in the
 * store or the recorded warnings. Where a save is needed first, Away makes the game write it. The
 * player's profile and the market's offers are two separate documents under keys of their own.
 */
#include <functional>
#include <optional>
#include <utility>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/inventory/profile_setup.h"
#include "core/profile/saved_documents.h"
#include "platform/storage/local_store.h"
#include "support/core_game.h"

namespace torvane {
namespace {

using Style = CarData::Style;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Joins the keys in the order of the text, which ordered_json keeps; plain json would sort them
// and hide a change of order.
std::string KeysOf(const nlohmann::ordered_json& object) {
    std::string keys;
    for (const auto& entry : object.items()) keys += (keys.empty() ? "" : " ") + entry.key();
    return keys;
}

// The document with the value at that pointer written as it stands, which may be no JSON value of the library's own,
// such as 1e400.
std::string WithValueAt(const std::string& text, const char* pointer, const char* value) {
    // A marker string takes the place first, and after dump() its three characters, quotes
    // included, are swapped for the raw text. The first match is replaced, so no string before it
    // may be the marker as well. The pointer creates the value if it is missing.
    auto document = nlohmann::ordered_json::parse(text);
    document[nlohmann::ordered_json::json_pointer(pointer)] = "@";
    std::string edited = document.dump();
    return edited.replace(edited.find(R"("@")"), 3, value);
}

class InventoryLoad : public testing::Test {
protected:
    CoreGame game;
    LocalStore& store = LocalStore::Instance();
};

TEST_F(InventoryLoad, TheSavedKeysAndTheirOrderNeverChange) {
    // A default offer gives the market document an entry whose keys can be read below.
    game.Inventory().GetCurrentAdvertisements().push_back(std::make_shared<AdvertisementData>());
    game.Away(1);
    const auto profile = nlohmann::ordered_json::parse(store.GetString(kProfileKey));
    // Stored saves are read by these names, so a renamed key would lose its value for players who
    // have one, and a new field has to be added here as well.
    EXPECT_EQ(KeysOf(profile),
              "level softCurrency premiumCurrency cars currentClient additionalRequestedFeaturesCombination "
              "currentAdvertisements garagesData campaignData carShowData unlockedClassicCars carsSold "
              "carsPurchased quickSells highestTransaction totalProfit totalCashSpent highestProfit trucksSold "
              "sedansSold suvsSold coupesSold supersSold trucksProfit sedansProfit suvsProfit coupesProfit "
              "supersProfit trucksHighestProfit sedansHighestProfit suvsHighestProfit coupesHighestProfit "
              "supersHighestProfit clientRefusals garageUnlocks garageRentals rewardedAdsSeenTotal "
              "rewardedAdsGemPackSeen rewardedAdGemPackClaimed rewardedAdGemPackAvailable oneTimeOffersBought "
              "challengeStatuses mapIntroduced mapNegotiationsIntroduced auctionsIntroduced moreAuctionsIntroduced "
              "carShowIntroduced carShowStartIntroduced carShowClaimRewardsIntroduced paintingIntroduced "
              "paintingTutorialFinished shopIntroduced mapShowTutorialCount negotiationsFailedConsecutively "
              "currentPortContainers containersAvailable containersRefreshNumber lastSessionInfo purchasedIAPs "
              "lastContainersDeliveryTimeBinary lastClientLeftDateTimeBinary cashForFirstContainerClaimed "
              "marketIntroduced marketGoodBiddingIntroduced marketWeakBiddingIntroduced "
              "marketBuyNowOptionIntroduced marketBiddingTipIntroduced statsTutorialIntroduced barteringIntroduced "
              "quickSellIntroduced quickSellOptionDisplayed customizationData didUserRateApp inviteRewardGranted "
              "auctionsCount lastSaveTimeBinary welcomeOfferDeadlineBinary uniqueClientTutorialIntroduced "
              "uniqueCarSecondsLeft didReceiveRewardForUpdate264 lastOpenedAppVersionCode rewardedAdCompletions");
    EXPECT_EQ(KeysOf(profile["currentClient"]),
              "id budget requestedCar refusals spriteIndex offeredPrices isUnique isUniqueExpired");
    EXPECT_EQ(KeysOf(profile["currentClient"]["requestedCar"]),
              "yearOfProduction age style engine transmission colorKey paidValue mileage finishPaintTime isPainting "
              "newPaintColor newPaintFactor repainted newPaintSeen carName isUnique seed");
    EXPECT_EQ(KeysOf(profile["garagesData"][0]),
              "garageType garageRequiredToUnlock isUnlocked slots unlockDateBinary isRented rentDuration");
    EXPECT_EQ(KeysOf(nlohmann::ordered_json::parse(store.GetString(kMarketKey))["currentAdvertisements"][0]),
              "advertisementType advertisementSubtype price priceDifference carData isTimedOffer timeLeft priority "
              "wasBoughtInsteadOfBidding");
}

TEST_F(InventoryLoad, WithoutTheTutorialMarkerAPlayerStartsAnew) {
    store.DeleteKey(kTutorialCompletedKey);
    // The stored cash is ignored without the marker: both currencies start at 2,000, and all
    // garages are open, unlike in the old save below, where the sedan garage stays locked.
    game.Reload(R"({"softCurrency":99999})");
    EXPECT_TRUE(game.Inventory().needsTutorial);
    EXPECT_FALSE(game.Inventory().showRewardForUpdate);
    const PlayerProfile saved = game.SavedProfile();
    EXPECT_EQ(saved.softCurrency, 2'000);
    EXPECT_EQ(saved.premiumCurrency, 2'000);
    EXPECT_EQ(std::ranges::count(saved.garagesData, true, &GarageData::isUnlocked), CarData::kStyleCount);
    EXPECT_EQ(saved.customizationData.billboardOptionId, 1);
}

TEST_F(InventoryLoad, AnOldSaveIsBroughtUpToDate) {
    const std::string truck = ToJson(MakeCar("Haulo"));
    // With an empty market document, the offer found there after loading must have come from the
    // profile's own list.
    store.SetString(kMarketKey, "{}");
    game.Reload(fmt::format(R"({{"totalCashSpent":-2000000000,"totalProfit":-1147483648,"lastOpenedAppVersionCode":264,
        "cars":[{0},{0},{0}],"currentAdvertisements":[{{"price":7,"carData":{0}}}],
        "customizationData":{{"dealershipName":"Ann's"}}}})",
                            truck));

    PlayerProfile& profile = game.Profile();
    // Of the two negative totals, the cash spent is raised by 4,294,967,294 and becomes positive,
    // while the profit, which may truly be below zero, keeps its value.
    EXPECT_EQ(profile.totalCashSpent, 2'294'967'294);
    EXPECT_EQ(profile.totalProfit, -1'147'483'648);
    EXPECT_TRUE(profile.GetGarageData(Style::Truck)->isUnlocked);
    // The save names no garages, so they are worked out from the cars: three trucks open the truck
    // garage with three slots, and without a sedan that garage stays closed.
    EXPECT_EQ(profile.GetGarageData(Style::Truck)->slots, 3);
    EXPECT_FALSE(profile.GetGarageData(Style::Sedan)->isUnlocked);
    EXPECT_EQ(profile.customizationData.dealershipName, "Ann's");
    EXPECT_THAT(profile.customizationData.ownedBillboardCustomizationsIds, ElementsAre(1));
    EXPECT_TRUE(profile.carShowData.isRewardClaimed);
    EXPECT_TRUE(profile.currentAdvertisements.empty());
    EXPECT_EQ(game.Inventory().GetCurrentAdvertisements().at(0)->price, 7);
    EXPECT_TRUE(game.Inventory().showRewardForUpdate);

    // Once the game has saved, the same profile no longer counts as coming from the old app
    // version, so the reward is not shown a second time.
    game.Away(1);
    game.Reload();
    EXPECT_FALSE(game.Inventory().showRewardForUpdate);
}

TEST_F(InventoryLoad, UnreadableDocumentsAreKeptBeforeTheyAreReplaced) {
    store.SetString(kMarketKey, "[1");
    store.SetString(kPlayerStatsKey, R"({"transactions":5})");
    game.Reload(R"({"level":4,"softCurr)");
    EXPECT_TRUE(game.Inventory().profileWasUnreadable);
    game.Away(1);
    // A second unreadable profile gets a numbered key, so the copy of the first is not
    // overwritten. This one parses, but its one value is of the wrong kind.
    game.Reload(R"({"softCurrency":"plenty"})");

    EXPECT_EQ(store.GetString("INVENTORY_UNREADABLE"), R"({"level":4,"softCurr)");
    EXPECT_EQ(store.GetString("INVENTORY_UNREADABLE_2"), R"({"softCurrency":"plenty"})");
    EXPECT_EQ(store.GetString("AUCTIONS_UNREADABLE"), "[1");
    EXPECT_EQ(store.GetString("PlayerStats_UNREADABLE"), R"({"transactions":5})");
}

TEST_F(InventoryLoad, DamagedEntriesAreSetAsideAndTheRestIsPlayed) {
    store.SetString(kMarketKey, R"({"currentAdvertisements":[{},{"price":100,"carData":{"carName":"Haulo"}}]})");
    // Of the four cars the second alone is whole: the others have an unknown name, a style out of
    // range and an engine out of range. Entries are judged one by one, so the cash and the good
    // car survive.
    game.Reload(R"({"softCurrency":5,
        "cars":[{"carName":"Gone"},{"carName":"Haulo"},{"carName":"Haulo","style":9},{"carName":"Haulo","engine":-1}],
        "garagesData":[{"garageType":12},{"garageType":1,"isUnlocked":true,"isRented":true,"unlockDateBinary":"x"}],
        "currentClient":{"requestedCar":{"carName":"Gone"}},
        "currentPortContainers":[{"rewards":[{"type":1},{"type":3},{"type":40}]}]})");

    PlayerProfile& profile = game.Profile();
    EXPECT_EQ(profile.softCurrency, 5);
    EXPECT_EQ(profile.cars.size(), 1);
    EXPECT_THAT(store.GetString(std::string(kSetAsideCarsKey) + "_UNREADABLE"), HasSubstr("Gone"));
    // A garage of unknown type is dropped, and missing ones are added until each style has one.
    // The sedan rental has an unlock date that cannot be read, so it counts as over.
    EXPECT_EQ(profile.garagesData.size(), CarData::kStyleCount);
    EXPECT_FALSE(profile.GetGarageData(Style::Sedan)->isUnlocked);
    EXPECT_EQ(profile.currentClient->requestedCar->carName, "");
    EXPECT_EQ(profile.currentPortContainers.at(0).rewards.size(), 1);
    EXPECT_EQ(game.Inventory().GetCurrentAdvertisements().size(), 1);

    game.Reload(R"({"level":2})");
    EXPECT_THAT(game.Reports().Values("IS-warning"), Contains("InventoryManager.Load(), playerProfile.cars is null"));
}

// A save is a file that a player can edit.
TEST_F(InventoryLoad, AnEditedSaveLoadsWithoutDebtsOrValuesOutOfRange) {
    using Json = nlohmann::ordered_json;
    const Json truck = Json::parse(ToJson(MakeCar("Haulo")));
    const auto car = [&](const Json& edit) {
        Json edited = truck;
        edited.update(edit);
        return edited;
    };
    constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    // In these lists the library turns pairs that begin with a string into an object and other
    // lists into an array, so the depth of the braces matters.
    const Json stored{
        {"softCurrency", std::numeric_limits<std::int64_t>::min()},
        {"premiumCurrency", kLeast},
        {"totalCashSpent", -1},
        {"cars",
         {car({{"age", kLeast}, {"mileage", kLeast}, {"paidValue", -1}}), car({{"age", kMost}, {"mileage", kMost}})}},
        {"garagesData",
         {{{"garageType", 0}, {"isUnlocked", true}, {"slots", kMost}}, {{"garageType", 1}, {"slots", -3}}}},
        {"containersRefreshNumber", -7},
        {"rewardedAdsGemPackSeen", kLeast},
        {"carShowData", {{"reward", kLeast}, {"isRewardClaimed", false}}},
        {"currentClient", {{"budget", kLeast}, {"requestedCar", truck}, {"offeredPrices", {kLeast, 5, 0}}}},
        {"currentPortContainers",
         {{{"rewards",
            {{{"type", "SoftCurrency"}, {"amount", kLeast}}, {{"type", "PremiumCurrency"}, {"amount", 4}}}}}}},
    };
    game.Reload(stored.dump());

    PlayerProfile& profile = game.Profile();
    EXPECT_EQ(profile.softCurrency, 0);
    EXPECT_EQ(profile.premiumCurrency, 0);
    // A total of -1 becomes 0, whereas the -2,000,000,000 in AnOldSaveIsBroughtUpToDate is turned
    // into a large positive sum.
    EXPECT_EQ(profile.totalCashSpent, 0);
    ASSERT_EQ(profile.cars.size(), 2);
    // Age has a floor of 1 where mileage and paid price have 0.
    EXPECT_EQ(profile.cars[0]->age, 1);
    EXPECT_EQ(profile.cars[0]->mileage, 0);
    EXPECT_EQ(profile.cars[0]->paidValue, 0);
    EXPECT_EQ(profile.cars[0]->MarketValue(), MakeCar("Haulo")->MarketValue());
    // The largest age and mileage must not overflow the price into a negative one.
    EXPECT_GE(profile.cars[1]->MarketValue(), 0);
    // Slots are held within limits at both ends: the largest int comes down to 10,000, and -3
    // comes up to 2.
    EXPECT_EQ(profile.GetGarageData(Style::Truck)->slots, 10'000);
    EXPECT_EQ(profile.GetGarageData(Style::Sedan)->slots, 2);
    EXPECT_EQ(profile.containersRefreshNumber, 0);
    EXPECT_EQ(profile.rewardedAdsGemPackSeen, 0);
    EXPECT_EQ(profile.carShowData.reward, 0);
    EXPECT_EQ(profile.currentClient->budget, 0);
    // A bad price is replaced where it stands, so the offered prices keep their number and order.
    EXPECT_THAT(profile.currentClient->offeredPrices, ElementsAre(0, 5, 0));
    // The reward with a negative amount is dropped altogether instead of being set to 0, which
    // leaves the one of 4.
    ASSERT_EQ(profile.currentPortContainers.at(0).rewards.size(), 1);
    EXPECT_EQ(profile.currentPortContainers[0].rewards[0].amount, 4);
}

// A value of the wrong kind, or one that no double holds, costs that value alone: the rest of the save is played, and
// a warning names the entry.
TEST_F(InventoryLoad, AValueThatCannotBeReadCostsThatValueAlone) {
    using Check = std::function<void(const PlayerProfile&)>;
    // These values differ from what a lost one falls back to, so a loss shows up. Two cars and two
    // challenges show whether a neighbour moves or suffers when one entry is damaged.
    game.Profile().level = 7;
    game.Profile().softCurrency = 12'345;
    game.Profile().cars = {MakeCar("Haulo"), MakeCar("Brisco")};
    game.Profile().currentClient =
        std::make_shared<ClientData>(ClientData{.budget = 900, .requestedCar = MakeCar("Haulo")});
    game.Profile().challengeStatuses = {{.currentAmount = 3}, {.currentAmount = 4}};
    game.Profile().customizationData.dealershipName = "Ann's";
    game.Away(1);
    const std::string good = store.GetString(kProfileKey);
    // Numbers too large for their field are read as a large value: 1e308 gives the largest int,
    // and 1e400, past the range of a double, still gives a large sum of cash. A null is treated as
    // no value and has no warning listed either. Other kinds are not converted: 0 for a bool, 12
    // for a string and true for a number are each reported and replaced.
    const struct {
        const char* pointer;
        const char* value;
        const char* warning;  // The entry that the warning names; nothing for a value that is read.
        Check check;
    } cases[] = {
        {"/softCurrency", R"("abc")", "softCurrency", [](const PlayerProfile& p) { EXPECT_EQ(p.softCurrency, 0); }},
        {"/softCurrency", "1e400", "", [](const PlayerProfile& p) { EXPECT_GT(p.softCurrency, 12'345); }},
        {"/mapIntroduced", "0", "mapIntroduced", [](const PlayerProfile& p) { EXPECT_FALSE(p.mapIntroduced); }},
        {"/premiumCurrency", "{}", "premiumCurrency", [](const PlayerProfile& p) { EXPECT_EQ(p.premiumCurrency, 0); }},
        {"/mapShowTutorialCount", "[]", "mapShowTutorialCount",
         [](const PlayerProfile& p) { EXPECT_EQ(p.mapShowTutorialCount, 0); }},
        {"/mapShowTutorialCount", "1e308", "",
         [](const PlayerProfile& p) { EXPECT_EQ(p.mapShowTutorialCount, std::numeric_limits<int>::max()); }},
        {"/lastSaveTimeBinary", "-1e400", "lastSaveTimeBinary",
         [](const PlayerProfile& p) { EXPECT_EQ(p.lastSaveTimeBinary, ""); }},
        {"/cars/0/mileage", R"("far")", "cars[0].mileage",
         [](const PlayerProfile& p) {
             // An unreadable mileage falls back to 0 and the car is kept. The size is asserted
             // before the index, or a lost car would be read past the end.
             ASSERT_EQ(p.cars.size(), 2);
             EXPECT_EQ(p.cars[0]->mileage, 0);
         }},
        {"/cars/1/style", R"("Boat")", "cars[1].style",
         [](const PlayerProfile& p) {
             ASSERT_EQ(p.cars.size(), 1);  // An unknown kind of car is set aside, as ever.
             EXPECT_EQ(p.cars[0]->carName, "Haulo");
         }},
        {"/cars/0", "7", "cars[0]",
         [](const PlayerProfile& p) {
             // An entry that is no object has nothing to keep, so the car is removed and the next
             // one moves up.
             ASSERT_EQ(p.cars.size(), 1);
             EXPECT_EQ(p.cars[0]->carName, "Brisco");
         }},
        {"/cars", R"({"a":1})", "cars", [](const PlayerProfile& p) { EXPECT_TRUE(p.cars.empty()); }},
        {"/currentClient/budget", R"("rich")", "currentClient.budget",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.currentClient->budget, 0);
             EXPECT_EQ(p.currentClient->requestedCar->carName, "Haulo");
         }},
        {"/currentClient", "5", "currentClient", [](const PlayerProfile& p) { EXPECT_EQ(p.currentClient, nullptr); }},
        {"/garagesData/0/slots", "true", "garagesData[0].slots",
         [](const PlayerProfile& p) { EXPECT_GE(p.garagesData.at(0).slots, 1); }},
        {"/garagesData/0/isUnlocked", "null", "", [](const PlayerProfile& p) { EXPECT_EQ(p.garagesData.size(), 5); }},
        {"/campaignData/isActive", "1", "campaignData.isActive",
         [](const PlayerProfile& p) { EXPECT_FALSE(p.campaignData.isActive); }},
        {"/challengeStatuses/0", "[]", "challengeStatuses[0]",
         [](const PlayerProfile& p) {
             ASSERT_EQ(p.challengeStatuses.size(), 2);  // The others keep their places.
             EXPECT_EQ(p.challengeStatuses[0].currentAmount, 0);
             EXPECT_EQ(p.challengeStatuses[1].currentAmount, 4);
         }},
        {"/customizationData/dealershipName", "12", "customizationData.dealershipName",
         [](const PlayerProfile& p) { EXPECT_EQ(p.customizationData.dealershipName, "Torvane"); }},
        {"/lastSessionInfo/carsSoldInfo", "{}", "lastSessionInfo.carsSoldInfo",
         [](const PlayerProfile& p) { EXPECT_TRUE(p.lastSessionInfo.carsSoldInfo.empty()); }},
        {"/containersAvailable", R"([true,"x"])", "containersAvailable[1]",
         [](const PlayerProfile& p) {
             // The bad element turns to false instead of being dropped, which keeps the size of
             // the list.
             EXPECT_EQ(p.containersAvailable, (std::vector<bool>{true, false}));
         }},
    };
    for (const auto& [pointer, value, warning, check] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", pointer, value));
        game.Reload(WithValueAt(good, pointer, value));
        EXPECT_FALSE(game.Inventory().profileWasUnreadable);
        const PlayerProfile& profile = game.Profile();
        EXPECT_EQ(profile.level, 7);
        // The cases for the cash itself change this sum, so their own check judges it.
        if (!std::string_view(pointer).starts_with("/softCurrency")) {
            EXPECT_EQ(profile.softCurrency, 12'345);
        }
        check(profile);
        // An empty warning string means that no warning is looked for, not that none may have been
        // recorded.
        if (*warning != 0) {
            EXPECT_THAT(game.Reports().Values("IS-warning"),
                        Contains(HasSubstr(fmt::format("INVENTORY: {}: ", warning))));
        }
    }
}

TEST_F(InventoryLoad, AnOfferWithAValueThatCannotBeReadCostsThatOfferAtMost) {
    const std::string car = ToJson(MakeCar("Haulo"));
    const std::string offer = fmt::format(R"({{"price":5000,"timeLeft":30,"carData":{}}})", car);
    // The three offers are alike, so the count is what shows that one was dropped.
    const std::string good = fmt::format(R"({{"currentAdvertisements":[{0},{0},{0}]}})", offer);
    // An offer survives the loss of its countdown or its car's age, but not of its price, its
    // subtype or its car. A price of 1e400 counts as read, so that offer stays.
    const struct {
        const char* pointer;
        const char* value;
        const char* warning;
        std::size_t offers;  // Kept.
    } cases[] = {
        {"/currentAdvertisements/0/timeLeft", R"("soon")", "[0].timeLeft", 3},
        {"/currentAdvertisements/0/carData/age", "[]", "[0].carData.age", 3},
        {"/currentAdvertisements/1/advertisementSubtype", R"("Free")", "[1].advertisementSubtype", 2},
        {"/currentAdvertisements/1/price", "{}", "[1].price", 2},
        {"/currentAdvertisements/2", "7", "[2]", 2},
        {"/currentAdvertisements/2/carData", "true", "[2].carData", 2},
        {"/currentAdvertisements/0/price", "1e400", "", 3},
    };
    for (const auto& [pointer, value, warning, offers] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", pointer, value));
        store.SetString(kMarketKey, WithValueAt(good, pointer, value));
        game.Reload();
        EXPECT_FALSE(game.Inventory().marketWasUnreadable);
        EXPECT_EQ(game.Inventory().GetCurrentAdvertisements().size(), offers);
        if (*warning != 0) {
            EXPECT_THAT(game.Reports().Values("IS-warning"),
                        Contains(HasSubstr(fmt::format("AUCTIONS: currentAdvertisements{}: ", warning))));
        }
    }
}

TEST_F(InventoryLoad, AStoredOfferForNothingIsDroppedAndOneOutOfTimeStaysSold) {
    const std::string truck = ToJson(MakeCar("Haulo"));
    struct Case {
        std::string offer;
        // The price and countdown after loading, or nothing when the offer is dropped.
        std::optional<std::pair<int, int>> kept;
    };
    // Prices of 0 and below drop the offer. For timed offers a countdown below -1 becomes -1,
    // while -1, 0 and 30 stay; without isTimedOffer even -5 is left alone. Different prices tell
    // the kept offers apart.
    const std::vector<Case> cases{
        {R"("price":-2147483648)", std::nullopt},
        {R"("price":0)", std::nullopt},
        {R"("price":-1)", std::nullopt},
        {R"("price":5001,"isTimedOffer":true,"timeLeft":-1)", std::pair{5001, -1}},
        {R"("price":5002,"isTimedOffer":true,"timeLeft":-2147483648)", std::pair{5002, -1}},
        {R"("price":5003,"isTimedOffer":true,"timeLeft":0)", std::pair{5003, 0}},
        {R"("price":5004,"isTimedOffer":true,"timeLeft":30)", std::pair{5004, 30}},
        {R"("price":1,"timeLeft":-5)", std::pair{1, -5}},
    };
    std::string offers;
    for (const Case& entry : cases)
        offers += fmt::format(R"({}{{{},"carData":{}}})", offers.empty() ? "" : ",", entry.offer, truck);
    store.SetString(kMarketKey, R"({"currentAdvertisements":[)" + offers + "]}");
    game.Reload();

    std::vector<std::pair<int, int>> expected, kept;
    for (const Case& entry : cases)
        if (entry.kept) expected.push_back(*entry.kept);
    for (const AdvertisementPtr& offer : game.Inventory().GetCurrentAdvertisements())
        kept.emplace_back(offer->price, offer->timeLeft);
    // The pairs are compared in order, so a drop must not shuffle the offers that stay.
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(game.Reports().Values("IS-warning").size(), 1u);
    EXPECT_THAT(game.Reports().Values("IS-warning"), Contains("The market's offers without a price were dropped"));
}

TEST_F(InventoryLoad, AFailedWriteIsReported) {
    store.SetReadOnly(true);
    // The store turns the write away, and the warning is what tells of it.
    InventoryManager::SaveProfile();
    EXPECT_THAT(game.Reports().Values("IS-warning"), Contains("INVENTORY could not be saved"));
}

}  // namespace
}  // namespace torvane
