// Owns the player's profile and the market's offers for the whole run, and is the only writer of cash, gems and the
// list of cars. No operation checks the balance: screens do, before they spend. Kept across scene loads.
#pragma once

#include "core/profile/player_profile.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

struct GarageSlotPurchaseInfo;
struct PremiumCurrencySpentInfo;

class InventoryManager : public Component, public Singleton<InventoryManager> {
public:
    // How long coins take to fly to the top bar.
    static constexpr float kCoinFlightSeconds = 0.7f;

    // Reads the configuration, so that an error in it stops the start.
    InventoryManager();

    static PlayerProfile& Profile();
    // Null until the inventory exists and has loaded.
    static PlayerProfile* FindProfile();
    // Saves without forcing the cloud upload.
    static void SaveProfile();

    // Loads the copy that the start-up chose, or else the local one, and takes up rentals and paint jobs.
    void Initialize();
    bool IsLoaded() const { return isLoaded; }
    // The text to save: the profile with the grants that are still on their way.
    std::string ProfileDocument() const;
    // Nothing is saved from here on. For wiping the player's progress before quitting.
    void DropProfile() { isLoaded = false; }

    void AddSoftCurrency(int amount);
    void SpendSoftCurrency(std::int64_t amount);
    // The top bar only hears of it `withAnim`.
    void AddPremiumCurrency(int amount, bool withAnim = true);
    void SpendPremiumCurrency(const PremiumCurrencySpentInfo& info);
    // The one way to pay out after an effect. The amount shows after the delay, in real time, but belongs to the player
    // at once: closing the screen cannot cancel it, and every save meanwhile includes it.
    void AddSoftCurrencyAfter(float seconds, int amount);
    void AddPremiumCurrencyAfter(float seconds, int amount);

    // Pointers are taken by value, since callers often pass an element of a list that the operation changes.
    void SellCar(CarPtr car, int price, bool wasQuickSold);
    // The caller has set the car's paidValue.
    void BuyCar(AdvertisementPtr offer, bool spendCurrencyAutomatically);
    // For gems when `gemsPrice` is positive, else for the car's paidValue.
    void BuyCarFromMap(CarPtr car, int gemsPrice);
    // For a car that is in the list already: reports it to the career, announces it and saves.
    void ProcessCarObtainment(const AdvertisementData& offer);
    // A gift: no counters and no save.
    void AddCar(CarPtr car);
    CarPtr GetAndBuyCarTutorialReward();
    // A random super car that cost this much.
    CarPtr GetAndBuySuperCarReward(int paidValue);
    // Lowers what was paid for the newest car.
    void OnRefundGranted(int refund);
    int GetCarCountOfStyle(CarData::Style style) const { return playerProfile.GetCarsCountInGarage(style); }
    bool HasEmptySlot(CarData::Style style);
    bool IsAnyUniqueCarInGarage() const;

    // Paying is up to the caller.
    void AddGarageSlot(GarageData& garage, const GarageSlotPurchaseInfo& info);
    void RentGarage(GarageData& garage);
    void UnlockAllGarages();

    bool IsAnyCarDuringPainting() const { return FirstCarToFinishPainting() != nullptr; }
    // Watches the paint job that ends first. Call it when one starts.
    void CheckIfAnyCarIsPainting();
    // Of the job that ends first; 0 when there is none.
    int GetSecondsToEndPainting() const;

    void ChangeCustomization(int optionId, const std::string& dealershipName);
    void ChangeBillboard(int optionId);
    void AcquireCustomisationOption(int optionId);
    void AcquireBillboardCustomizationOption(int optionId);

    void OnSuccessfulIAPPurchase(const std::string& productId);
    bool WasProductPurchased(std::string_view productId) const;

    std::vector<AdvertisementPtr>& GetCurrentAdvertisements() { return marketData.currentAdvertisements; }
    static void ResetLastSessionInfo(PlayerProfile& profile) { profile.lastSessionInfo = {}; }
    // Raises shopIntroductionDue once each time that the player has run short of cash. It waits for the end of the
    // tutorial, whose lessons the nudge would interrupt.
    void TryShowShopIntroduction();

    MarketData marketData;
    // Adds goods that are paid for but not handed over yet to the profile being saved, so that a quit cannot lose them.
    std::function<void(PlayerProfile&)> uncollectedGoods;

    // What the load found, for the managers and windows that are created after it.
    bool needsTutorial = false;
    bool showRewardForUpdate = false;
    bool profileWasUnreadable = false;  // The player starts anew, and should be told.
    bool marketWasUnreadable = false;   // So are the offers.

    Event<int> carsChanged;
    Event<int> carsSoldChanged;
    Event<std::int64_t> softCurrencyChanged;
    Event<int> premiumCurrencyChanged;
    Event<> CustomizationChanged;  // The backend updates the player's name and logo on this.
    Event<int> billboardChanged;
    Event<const std::string&> OnSuccessfulPurchase;
    Event<> carLeftGarage;                               // The garage screen refreshes on this.
    Event<const AdvertisementPtr&> advertisementBought;  // The market takes the offer down on this.
    Event<> shopIntroductionDue;

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void Load();
    void ProcessCarPurchase(const AdvertisementPtr& offer);
    CarPtr AddRewardCar(CarPtr car, int paidValue);
    void ReportGarageContentMissions(CarData::Style style) const;
    void AnnounceCars() const;

    void CatchUpWithRentals();
    void StartRentalLoop();
    Routine CountDownRentals();
    CarPtr FirstCarToFinishPainting() const;
    Routine WatchPaintJobs();

    PlayerProfile playerProfile;
    bool isLoaded = false;
    std::int64_t pendingSoftCurrency = 0;
    std::int64_t pendingPremiumCurrency = 0;
    Task rentalLoop;
    Task paintingLoop;
};

}  // namespace torvane
