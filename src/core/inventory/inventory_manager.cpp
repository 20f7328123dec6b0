/*
 * Holds the running player's profile and carries out what changes it: loading, buying and selling
 * cars, rewards, paint jobs and customization. Load has to come first, since it sets the profile
 * that the rest works on. Purchases from the market and the map meet in ProcessCarPurchase, which
 * books the car, reports it and saves once at the end. Changes are passed on through events,
 * raised after the profile has been updated. Some changes save at once, others ask for one save at
 * the end of the frame.
 */
#include "core/inventory/inventory_manager.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/cars/car_generators.h"
#include "core/cars/cars_config.h"
#include "core/economy/economy_data.h"
#include "core/economy/perks_manager.h"
#include "core/hooks/career_hooks.h"
#include "core/hooks/leaderboard_hooks.h"
#include "core/hooks/sound_hooks.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_config.h"
#include "core/inventory/profile_setup.h"
#include "core/profile/saved_documents.h"
#include "core/saving/cloud_save_manager.h"
#include "core/settings/save_data.h"
#include "core/stats/player_stats.h"
#include "core/utility/formatting.h"
#include "core/utility/names.h"
#include "platform/haptics/haptics.h"
#include "platform/runtime/log.h"
#include "platform/runtime/saturating.h"
#include "platform/services/device/build_settings.h"
#include "platform/storage/local_store.h"

namespace torvane {
namespace {

constexpr int kUpdateRewardVersionCode = 264;
constexpr float kCheerDelaySeconds = 0.5f;
// Compared for equality with the number of cars sold, so the 30th sale is logged and the 20th or
// 31st is not.
constexpr std::array kSalesMilestones{10, 30, 40, 50};

void Play(std::string_view clipName) {
    Hooks<SoundHooks>().PlaySound(clipName);
}

void Report(ChallengeType type, const ProgressParameters& progress) {
    Hooks<CareerHooks>().ReportProgress(type, progress);
}

}  // namespace

// The calls are made for their effect alone. CarsConfig comes before EconomyConfig, whose
// validation reads the car types.
InventoryManager::InventoryManager() {
    Config<CarsConfig>();
    Config<InventoryConfig>();
    Config<EconomyConfig>();
    Config<PerksConfig>();
    Config<NamesConfig>();
}

// Does not ask whether the profile has been loaded; code that may run before that uses FindProfile
// and handles null.
PlayerProfile& InventoryManager::Profile() {
    return Instance().playerProfile;
}

PlayerProfile* InventoryManager::FindProfile() {
    InventoryManager* inventory = Find();
    return inventory && inventory->isLoaded ? &inventory->playerProfile : nullptr;
}

void InventoryManager::SaveProfile() {
    // Without a CloudSaveManager nothing is written.
    if (CloudSaveManager* saves = CloudSaveManager::Find()) saves->SavePlayerProfile(false);
}

void InventoryManager::SaveAtEndOfFrame() {
    // Until the tutorial has been completed, a save only writes a new player's profile.
    if (!isLoaded || !IsTutorialCompleted()) return;
    // Several calls in one frame share a single save: the first starts the routine and the others
    // find it running. The flag is read again after the wait, so clearing it meanwhile cancels the
    // save.
    isSaveDue = true;
    if (endOfFrameSave.IsRunning()) return;
    endOfFrameSave = StartRoutine([this]() -> Routine {
        co_await EndOfFrame();
        if (isSaveDue) SaveProfile();
    });
}

void InventoryManager::Initialize() {
    Load();
    Haptics::Instance().enabled = SaveData::Vibrations();
    // Has to follow Load, since it looks through the cars of the loaded profile.
    CheckIfAnyCarIsPainting();
}

void InventoryManager::Load() {
    const LocalStore& store = LocalStore::Instance();
    const CloudSaveManager* saves = CloudSaveManager::Find();
    // With a CloudSaveManager its texts are used, otherwise those in the local store. Profile and
    // market come from the same side, so that they belong together.
    const std::string profileText = saves ? saves->gameData : store.GetString(kProfileKey);
    const std::string marketText = saves ? saves->auctionsData : store.GetString(kMarketKey);
    const int versionCode = VersionNumber(BuildSettings::Instance().version).value_or(0);
    LogDebug("Current version: {}", versionCode);

    std::optional<PlayerProfile> stored = ReadOrKeep<PlayerProfile>(kProfileKey, profileText);
    // Tells a damaged save from a new player: text that holds a document but gives no profile
    // counts as unreadable, while no document at all does not.
    profileWasUnreadable = !stored && HoldsDocument(profileText);
    // A profile that was read is still replaced by a new one below if the tutorial was not
    // completed.
    needsTutorial = !stored || !IsTutorialCompleted();
    // The market starts empty and stays so during the tutorial, or when the stored one cannot be
    // read.
    marketData = {};
    if (IsTutorialCompleted()) {
        std::optional<MarketData> market = ReadOrKeep<MarketData>(kMarketKey, marketText);
        marketWasUnreadable = !market && HoldsDocument(marketText);
        if (market) marketData = std::move(*market);
    }

    if (needsTutorial) {
        playerProfile = CreateNewPlayerProfile();
        WriteDocument(kProfileKey, ToJson(playerProfile));
    } else {
        playerProfile = std::move(*stored);
        // Worked out before lastOpenedAppVersionCode is overwritten below; afterwards it would
        // compare the running version. A profile last opened at 260 without the reward gets it,
        // one last opened at 265 does not.
        showRewardForUpdate = !playerProfile.didReceiveRewardForUpdate264 &&
                              playerProfile.lastOpenedAppVersionCode <= kUpdateRewardVersionCode;
        RepairProfile(playerProfile);
    }
    // Takes the profile as well, so it runs once that is final, whether new or repaired.
    RepairMarket(marketData, playerProfile);
    playerProfile.lastOpenedAppVersionCode = versionCode;
    // From here on FindProfile hands out the profile and SaveAtEndOfFrame takes requests, so this
    // waits until profile and market have been repaired.
    isLoaded = true;

    // The rentals are brought up to date before the countdown starts below, so that it counts on
    // from the present time left.
    garages.CatchUpWithRentals();
    AnnounceCars();
    wallet.softCurrencyChanged.Raise(playerProfile.softCurrency);
    wallet.premiumCurrencyChanged.Raise(playerProfile.premiumCurrency);
    garages.StartRentalLoop();
}

std::string InventoryManager::ProfileDocument() const {
    if (!wallet.HasPendingCurrency() && !uncollectedGoods) return ToJson(playerProfile);
    // Currency and goods still on their way are added to a copy, so the document includes them
    // while the live profile does not. Adding them to the live profile would grant them a second
    // time once they arrive.
    PlayerProfile paidOut = playerProfile;
    wallet.AddPendingCurrency(paidOut);
    if (uncollectedGoods) uncollectedGoods(paidOut);
    return ToJson(paidOut);
}

// The car and the offer come by value, since taking them out of the profile's lists must not end them.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void InventoryManager::SellCar(CarPtr car, int price, bool wasQuickSold) {
    Play("carSold");
    if (!wasQuickSold) {
        After(kCheerDelaySeconds, [] { Play("cheer"); });
        Report(ChallengeType::Customers, ProgressParameters());
    }
    // The sale is booked before carsSold is read below, so that the event, the milestones and the
    // leaderboard all get the same number.
    playerProfile.CarSold(*car, price);
    std::erase(playerProfile.cars, car);
    wallet.AddSoftCurrency(price);
    carLeftGarage.Raise();
    // The money is already in the wallet; only this announcement waits for the coins. It reads the
    // balance when it runs, so anything spent or earned meanwhile is included.
    After(Wallet::kCoinFlightSeconds, [this] { wallet.softCurrencyChanged.Raise(playerProfile.softCurrency); });
    AnnounceCars();
    const int carsSold = playerProfile.carsSold;
    carsSoldChanged.Raise(carsSold);
    // Runs after the car has been taken off the list, so the garage is refreshed without it.
    playerProfile.GetGarageData(car->style)->RefreshUnlockState();
    if (std::ranges::count(kSalesMilestones, carsSold) > 0) AnalyticsManager::Instance().LogXCarSell(carsSold);
    SaveProfile();
    Hooks<LeaderboardHooks>().SubmitCarsSold(carsSold);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): as above.
void InventoryManager::BuyCar(AdvertisementPtr offer, bool spendCurrencyAutomatically, std::int64_t cashPaidByCaller) {
    // If the caller has already taken the money, this is the cash it took and the wallet is left
    // alone. With spendCurrencyAutomatically the caller's figure is ignored and the car's
    // paidValue is spent.
    std::int64_t cashPaid = cashPaidByCaller;
    if (spendCurrencyAutomatically) {
        cashPaid = offer->carData->paidValue;
        wallet.SpendSoftCurrency(cashPaid);
    }
    ProcessCarPurchase(offer, cashPaid);
    // Raised after the purchase is booked, so listeners find the car in the profile.
    advertisementBought.Raise(offer);
    if (IsTutorialRunning()) Hooks<TutorialHooks>().PerformNextTutorialAction();
}

void InventoryManager::BuyCarFromMap(CarPtr car, int gemsPrice) {
    // A gemsPrice of 0 or less means that the car is paid for in cash. With gems no cash counts as
    // paid, so ProcessCarPurchase adds the whole paidValue to totalCashSpent.
    const std::int64_t cashPaid = gemsPrice <= 0 ? car->paidValue : 0;
    if (gemsPrice <= 0) {
        wallet.SpendSoftCurrency(cashPaid);
    } else {
        wallet.SpendPremiumCurrency(
            {.premiumCurrencyAmount = gemsPrice, .type = "UniqueCar", .subtype = NameOf(car->style)});
    }
    // The map has no advertisement, so one is made up to let the car take the same path as a
    // market purchase.
    const auto offer = std::make_shared<AdvertisementData>();
    offer->advertisementType = AdvertisementData::AdvertisementType::Map;
    offer->price = car->paidValue;
    offer->priceDifference = Utility::PriceDifference(car->paidValue, car->MarketValue());
    // The car is moved last, since the lines above still read its price and value.
    offer->carData = std::move(car);
    ProcessCarPurchase(offer, cashPaid);
}

void InventoryManager::ProcessCarPurchase(const AdvertisementPtr& offer, std::int64_t cashPaid) {
    const CarPtr car = offer->carData;
    Play("carBought");
    // Goes to the profile directly: this class's own AddCar would also announce the cars and ask
    // for another save. It comes before RecordObtainment, so that the counts reported there
    // include the new car.
    playerProfile.AddCar(car);
    AddSaturating(playerProfile.carsPurchased, 1);
    RecordObtainment(*offer);
    // Cash counted where it left the wallet; what was paid in gems counts at the car's price.
    if (car->paidValue > cashPaid) AddSaturating(playerProfile.totalCashSpent, car->paidValue - cashPaid);
    // For a car at 5,000 paid in cash the line above adds nothing, as the wallet's spending covers
    // it; paid in gems, it adds 5,000.
    PlayerStats::Instance().LogTransaction(TransactionType::CarBuy, car, car->paidValue);
    const bool fromMap = offer->advertisementType == AdvertisementData::AdvertisementType::Map;
    Report(ChallengeType::Buy, BuyProgressParameters(fromMap ? BuySource::Map : BuySource::Market, offer));
    AnalyticsManager::Instance().LogCarBoughtEvent(*offer);
    SaveProfile();
}

void InventoryManager::ProcessCarObtainment(const AdvertisementData& offer) {
    // The car is not added to the profile here, so a caller that wants it in the counts adds it
    // first.
    RecordObtainment(offer);
    SaveProfile();
}

// A purchase saves once, when all of it is recorded.
void InventoryManager::RecordObtainment(const AdvertisementData& offer) {
    ReportGarageContentMissions(offer.carData->style);
    offer.carData->buyTime = DateTime::Now();
    AnnounceCars();
}

void InventoryManager::ReportGarageContentMissions(CarData::Style style) const {
    // With 3 trucks among 7 cars, buying the third reports 3 for Truck and then 7 for all. A style
    // without cars is skipped, but the total is reported even at 0.
    if (const int count = GetCarCountOfStyle(style); count > 0) {
        Report(ChallengeType::GarageContent, GarageContentProgressParameters(count, style));
    }
    Report(ChallengeType::GarageContent, GarageContentProgressParameters(static_cast<int>(playerProfile.cars.size())));
}

void InventoryManager::AnnounceCars() const {
    carsChanged.Raise(static_cast<int>(playerProfile.cars.size()));
}

void InventoryManager::AddCar(CarPtr car) {
    // Unlike a purchase, this touches no currency, purchase count or challenge.
    playerProfile.AddCar(std::move(car));
    AnnounceCars();
    SaveAtEndOfFrame();
}

CarPtr InventoryManager::GetAndBuyCarTutorialReward() {
    return AddRewardCar(Utility::GetRandomInitialCar(), 0);
}

CarPtr InventoryManager::GetAndBuySuperCarReward(int paidValue) {
    const CarType& supers = Config<CarsConfig>().TypeOf(CarData::Style::Super);
    return AddRewardCar(Utility::GetRandomCar(supers), paidValue);
}

CarPtr InventoryManager::AddRewardCar(CarPtr car, int paidValue) {
    Play("carBought");
    // Recorded on the car only; nothing is taken from the wallet. It is set before AddCar, so
    // listeners to the announcement see it.
    car->paidValue = paidValue;
    AddCar(car);
    return car;
}

void InventoryManager::OnRefundGranted(int refund) {
    if (playerProfile.cars.empty()) return;
    // The refund lowers the recorded cost of the last car in the list and adds nothing to the
    // wallet. Without cars it is ignored.
    SubtractSaturating(playerProfile.cars.back()->paidValue, refund);
    SaveAtEndOfFrame();
}

bool InventoryManager::IsAnyUniqueCarInGarage() const {
    return std::ranges::any_of(playerProfile.cars, &CarData::isUnique);
}

void InventoryManager::OnApplicationPause(bool paused) {
    // The countdown takes one second per step and misses the time away, so the return to the game
    // works the rentals out afresh.
    if (!paused) garages.CatchUpWithRentals();
}

void InventoryManager::OnApplicationFocus(bool focused) {
    if (focused) garages.CatchUpWithRentals();
}

CarPtr InventoryManager::FirstCarToFinishPainting() const {
    CarPtr first;
    for (const CarPtr& car : playerProfile.cars) {
        if (!car->isPainting) continue;
        // On a tie the car earlier in the list stays. The result is null when nothing is being
        // painted.
        if (!first || car->GetPaintingTimeLeftInSeconds() < first->GetPaintingTimeLeftInSeconds()) first = car;
    }
    return first;
}

int InventoryManager::GetSecondsToEndPainting() const {
    const CarPtr car = FirstCarToFinishPainting();
    // 0 stands for two cases: no car is being painted, or the next one is due now.
    return car ? car->GetPaintingTimeLeftInSeconds() : 0;
}

void InventoryManager::CheckIfAnyCarIsPainting() {
    // The old routine is stopped first, so that two never watch the same jobs. The routine ends
    // when no car is being painted, so a job started after that needs this call again.
    paintingLoop.Stop();
    paintingLoop = StartRoutine(WatchPaintJobs());
}

Routine InventoryManager::WatchPaintJobs() {
    // Looked up anew each time, since a job may be sped up or its car sold meanwhile.
    while (const CarPtr car = FirstCarToFinishPainting()) {
        if (car->GetPaintingTimeLeftInSeconds() > 0) {
            co_await RealSeconds(1);
        } else {
            Play("sprayEnd");
            // This branch does not wait, so cars due at the same time are finished in one go. It
            // relies on the call clearing isPainting; a car left as painting would be found again
            // at once, without end.
            car->CheckIfPaintingReady();
        }
    }
}

void InventoryManager::ChangeCustomization(int optionId, const std::string& dealershipName) {
    playerProfile.customizationData.dealershipName = dealershipName;
    playerProfile.customizationData.customizationOptionId = optionId;
    // Raised once both values are set, so listeners never see the new name with the old option.
    CustomizationChanged.Raise();
    AnalyticsManager::Instance().LogCustomEvent("logo-change", optionId);
    AnalyticsManager::Instance().LogCustomEvent("dealershipName-change", dealershipName);
}

void InventoryManager::ChangeBillboard(int optionId) {
    playerProfile.customizationData.billboardOptionId = optionId;
    billboardChanged.Raise(optionId);
    AnalyticsManager::Instance().LogCustomEvent("billboard-change", optionId);
}

void InventoryManager::AcquireCustomisationOption(int optionId) {
    // Appended without a look at what is owned, so an id acquired twice is listed twice.
    playerProfile.customizationData.ownedCustomizationsIds.push_back(optionId);
}

void InventoryManager::AcquireBillboardCustomizationOption(int optionId) {
    playerProfile.customizationData.ownedBillboardCustomizationsIds.push_back(optionId);
}

void InventoryManager::OnSuccessfulIAPPurchase(const std::string& productId) {
    // Listed before the event, so WasProductPurchased is already true for its listeners. A product
    // bought again is listed again, which that test allows for.
    playerProfile.purchasedIAPs.push_back(productId);
    OnSuccessfulPurchase.Raise(productId);
}

bool InventoryManager::WasProductPurchased(std::string_view productId) const {
    return std::ranges::count(playerProfile.purchasedIAPs, productId) > 0;
}

}  // namespace torvane
