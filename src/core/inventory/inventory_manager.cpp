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
constexpr std::int64_t kShortOfCash = 9'999;
constexpr float kCheerDelaySeconds = 0.5f;
constexpr std::array kSalesMilestones{10, 30, 40, 50};
constexpr int kReportedRentals = 2;

void Play(std::string_view clipName) {
    Hooks<SoundHooks>().PlaySound(clipName);
}

void Report(ChallengeType type, const ProgressParameters& progress) {
    Hooks<CareerHooks>().ReportProgress(type, progress);
}

}  // namespace

InventoryManager::InventoryManager() {
    Config<CarsConfig>();
    Config<InventoryConfig>();
    Config<EconomyConfig>();
    Config<PerksConfig>();
    Config<NamesConfig>();
}

PlayerProfile& InventoryManager::Profile() {
    return Instance().playerProfile;
}

PlayerProfile* InventoryManager::FindProfile() {
    InventoryManager* inventory = Find();
    return inventory && inventory->isLoaded ? &inventory->playerProfile : nullptr;
}

void InventoryManager::SaveProfile() {
    if (CloudSaveManager* saves = CloudSaveManager::Find()) saves->SavePlayerProfile(false);
}

void InventoryManager::Initialize() {
    Load();
    Haptics::Instance().enabled = SaveData::Vibrations();
    CheckIfAnyCarIsPainting();
}

void InventoryManager::Load() {
    const LocalStore& store = LocalStore::Instance();
    const CloudSaveManager* saves = CloudSaveManager::Find();
    const std::string profileText = saves ? saves->gameData : store.GetString(kProfileKey);
    const std::string marketText = saves ? saves->auctionsData : store.GetString(kMarketKey);
    const int versionCode = VersionNumber(BuildSettings::Instance().version).value_or(0);
    LogDebug("Current version: {}", versionCode);

    std::optional<PlayerProfile> stored = ReadOrKeep<PlayerProfile>(kProfileKey, profileText);
    profileWasUnreadable = !stored && HoldsDocument(profileText);
    needsTutorial = !stored || !IsTutorialCompleted();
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
        showRewardForUpdate = !playerProfile.didReceiveRewardForUpdate264 &&
                              playerProfile.lastOpenedAppVersionCode <= kUpdateRewardVersionCode;
        RepairProfile(playerProfile);
    }
    RepairMarket(marketData, playerProfile);
    playerProfile.lastOpenedAppVersionCode = versionCode;
    isLoaded = true;

    CatchUpWithRentals();
    AnnounceCars();
    softCurrencyChanged.Raise(playerProfile.softCurrency);
    premiumCurrencyChanged.Raise(playerProfile.premiumCurrency);
    StartRentalLoop();
}

std::string InventoryManager::ProfileDocument() const {
    if (pendingSoftCurrency == 0 && pendingPremiumCurrency == 0 && !uncollectedGoods) return ToJson(playerProfile);
    PlayerProfile paidOut = playerProfile;
    AddSaturating(paidOut.softCurrency, pendingSoftCurrency);
    AddSaturating(paidOut.premiumCurrency, pendingPremiumCurrency);
    if (uncollectedGoods) uncollectedGoods(paidOut);
    return ToJson(paidOut);
}

void InventoryManager::AddSoftCurrency(int amount) {
    AddSaturating(playerProfile.softCurrency, amount);
    softCurrencyChanged.Raise(playerProfile.softCurrency);
    if (playerProfile.softCurrency > kShortOfCash) playerProfile.shopIntroduced = false;
}

void InventoryManager::SpendSoftCurrency(std::int64_t amount) {
    SubtractSaturating(playerProfile.softCurrency, amount);
    AddSaturating(playerProfile.totalCashSpent, amount);
    softCurrencyChanged.Raise(playerProfile.softCurrency);
}

void InventoryManager::AddPremiumCurrency(int amount, bool withAnim) {
    AddSaturating(playerProfile.premiumCurrency, amount);
    if (withAnim) premiumCurrencyChanged.Raise(playerProfile.premiumCurrency);
}

void InventoryManager::SpendPremiumCurrency(const PremiumCurrencySpentInfo& info) {
    SubtractSaturating(playerProfile.premiumCurrency, info.premiumCurrencyAmount);
    premiumCurrencyChanged.Raise(playerProfile.premiumCurrency);
    AnalyticsManager::Instance().LogPremiumCurrencySpent(info);
}

void InventoryManager::AddSoftCurrencyAfter(float seconds, int amount) {
    pendingSoftCurrency += amount;
    After(seconds, [this, amount] {
        pendingSoftCurrency -= amount;
        AddSoftCurrency(amount);
    });
}

void InventoryManager::AddPremiumCurrencyAfter(float seconds, int amount) {
    pendingPremiumCurrency += amount;
    After(seconds, [this, amount] {
        pendingPremiumCurrency -= amount;
        AddPremiumCurrency(amount);
    });
}

void InventoryManager::TryShowShopIntroduction() {
    if (playerProfile.shopIntroduced || playerProfile.softCurrency > kShortOfCash) return;
    // A damaged save starts the tutorial again although it was completed once.
    if (!IsTutorialCompleted() || IsTutorialRunning()) return;
    shopIntroductionDue.Raise();
    playerProfile.shopIntroduced = true;
}

// The car and the offer come by value, since taking them out of the profile's lists must not end them.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void InventoryManager::SellCar(CarPtr car, int price, bool wasQuickSold) {
    Play("carSold");
    if (!wasQuickSold) {
        After(kCheerDelaySeconds, [] { Play("cheer"); });
        Report(ChallengeType::Customers, ProgressParameters());
    }
    playerProfile.CarSold(*car, price);
    std::erase(playerProfile.cars, car);
    AddSoftCurrency(price);
    carLeftGarage.Raise();
    After(kCoinFlightSeconds, [this] { softCurrencyChanged.Raise(playerProfile.softCurrency); });
    AnnounceCars();
    const int carsSold = playerProfile.carsSold;
    carsSoldChanged.Raise(carsSold);
    playerProfile.GetGarageData(car->style)->RefreshUnlockState();
    if (std::ranges::count(kSalesMilestones, carsSold) > 0) AnalyticsManager::Instance().LogXCarSell(carsSold);
    SaveProfile();
    Hooks<LeaderboardHooks>().SubmitCarsSold(carsSold);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): as above.
void InventoryManager::BuyCar(AdvertisementPtr offer, bool spendCurrencyAutomatically) {
    if (spendCurrencyAutomatically) SpendSoftCurrency(offer->carData->paidValue);
    ProcessCarPurchase(offer);
    advertisementBought.Raise(offer);
    if (IsTutorialRunning()) Hooks<TutorialHooks>().PerformNextTutorialAction();
}

void InventoryManager::BuyCarFromMap(CarPtr car, int gemsPrice) {
    if (gemsPrice <= 0) {
        SpendSoftCurrency(car->paidValue);
    } else {
        SpendPremiumCurrency({.premiumCurrencyAmount = gemsPrice, .type = "UniqueCar", .subtype = NameOf(car->style)});
    }
    const auto offer = std::make_shared<AdvertisementData>();
    offer->advertisementType = AdvertisementData::AdvertisementType::Map;
    offer->price = car->paidValue;
    offer->priceDifference = Utility::PriceDifference(car->paidValue, car->MarketValue());
    offer->carData = std::move(car);
    ProcessCarPurchase(offer);
}

void InventoryManager::ProcessCarPurchase(const AdvertisementPtr& offer) {
    const CarPtr car = offer->carData;
    Play("carBought");
    playerProfile.AddCar(car);
    AddSaturating(playerProfile.carsPurchased, 1);
    ProcessCarObtainment(*offer);
    // A car paid for in cash counts twice. Stored totals are compared between devices, so that has to stay.
    AddSaturating(playerProfile.totalCashSpent, car->paidValue);
    PlayerStats::Instance().LogTransaction(TransactionType::CarBuy, car, car->paidValue);
    const bool fromMap = offer->advertisementType == AdvertisementData::AdvertisementType::Map;
    Report(ChallengeType::Buy, BuyProgressParameters(fromMap ? BuySource::Map : BuySource::Market, offer));
    AnalyticsManager::Instance().LogCarBoughtEvent(*offer);
    SaveProfile();
}

void InventoryManager::ProcessCarObtainment(const AdvertisementData& offer) {
    ReportGarageContentMissions(offer.carData->style);
    offer.carData->buyTime = DateTime::Now();
    AnnounceCars();
    SaveProfile();
}

void InventoryManager::ReportGarageContentMissions(CarData::Style style) const {
    if (const int count = GetCarCountOfStyle(style); count > 0) {
        Report(ChallengeType::GarageContent, GarageContentProgressParameters(count, style));
    }
    Report(ChallengeType::GarageContent, GarageContentProgressParameters(static_cast<int>(playerProfile.cars.size())));
}

void InventoryManager::AnnounceCars() const {
    carsChanged.Raise(static_cast<int>(playerProfile.cars.size()));
}

void InventoryManager::AddCar(CarPtr car) {
    playerProfile.AddCar(std::move(car));
    AnnounceCars();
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
    car->paidValue = paidValue;
    AddCar(car);
    return car;
}

void InventoryManager::OnRefundGranted(int refund) {
    if (!playerProfile.cars.empty()) SubtractSaturating(playerProfile.cars.back()->paidValue, refund);
}

bool InventoryManager::HasEmptySlot(CarData::Style style) {
    return GetCarCountOfStyle(style) < playerProfile.GetGarageData(style)->slots;
}

bool InventoryManager::IsAnyUniqueCarInGarage() const {
    return std::ranges::any_of(playerProfile.cars, &CarData::isUnique);
}

void InventoryManager::AddGarageSlot(GarageData& garage, const GarageSlotPurchaseInfo& info) {
    AddSaturating(garage.slots, 1);
    AnalyticsManager::Instance().LogSlotPurchase(info);
}

void InventoryManager::RentGarage(GarageData& garage) {
    Report(ChallengeType::Garage, GarageProgressParameters(GarageAction::Rent, garage.garageType));
    garage.RentThisGarage();
    AddSaturating(playerProfile.garageRentals, 1);
    const int rentals = playerProfile.garageRentals;
    if (rentals <= kReportedRentals) AnalyticsManager::Instance().LogXGarageRental(rentals);
    StartRentalLoop();
}

void InventoryManager::UnlockAllGarages() {
    for (GarageData& garage : playerProfile.garagesData) garage.UnlockThisGarage();
}

void InventoryManager::OnApplicationPause(bool paused) {
    if (!paused) CatchUpWithRentals();
}

void InventoryManager::OnApplicationFocus(bool focused) {
    if (focused) CatchUpWithRentals();
}

void InventoryManager::CatchUpWithRentals() {
    for (GarageData& garage : playerProfile.garagesData) {
        garage.CalculateRemainingRentalTime();
        garage.RefreshUnlockState();
    }
}

void InventoryManager::StartRentalLoop() {
    if (!rentalLoop.IsRunning()) rentalLoop = StartRoutine(CountDownRentals());
}

Routine InventoryManager::CountDownRentals() {
    while (std::ranges::any_of(playerProfile.garagesData, &GarageData::isRented)) {
        for (GarageData& garage : playerProfile.garagesData) {
            const int left = garage.RentalTimeInSeconds();
            if (garage.isRented && left > 0) garage.SetRentalTimeInSeconds(left - 1);
        }
        co_await RealSeconds(1);
    }
}

CarPtr InventoryManager::FirstCarToFinishPainting() const {
    CarPtr first;
    for (const CarPtr& car : playerProfile.cars) {
        if (!car->isPainting) continue;
        if (!first || car->GetPaintingTimeLeftInSeconds() < first->GetPaintingTimeLeftInSeconds()) first = car;
    }
    return first;
}

int InventoryManager::GetSecondsToEndPainting() const {
    const CarPtr car = FirstCarToFinishPainting();
    return car ? car->GetPaintingTimeLeftInSeconds() : 0;
}

void InventoryManager::CheckIfAnyCarIsPainting() {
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
            car->CheckIfPaintingReady();
        }
    }
}

void InventoryManager::ChangeCustomization(int optionId, const std::string& dealershipName) {
    playerProfile.customizationData.dealershipName = dealershipName;
    playerProfile.customizationData.customizationOptionId = optionId;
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
    playerProfile.customizationData.ownedCustomizationsIds.push_back(optionId);
}

void InventoryManager::AcquireBillboardCustomizationOption(int optionId) {
    playerProfile.customizationData.ownedBillboardCustomizationsIds.push_back(optionId);
}

void InventoryManager::OnSuccessfulIAPPurchase(const std::string& productId) {
    playerProfile.purchasedIAPs.push_back(productId);
    OnSuccessfulPurchase.Raise(productId);
}

bool InventoryManager::WasProductPurchased(std::string_view productId) const {
    return std::ranges::count(playerProfile.purchasedIAPs, productId) > 0;
}

}  // namespace torvane
