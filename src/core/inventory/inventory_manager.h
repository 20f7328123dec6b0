// Owns the player's profile and the market's offers for the whole run, and is the only writer of the list of cars. Cash
// and gems are its wallet's, slots and rentals its garages'. Every change to the cars is saved at the end of the frame
// that makes it, at the latest. Kept across scene loads.
#pragma once

#include "core/inventory/garages.h"
#include "core/inventory/wallet.h"
#include "core/profile/player_profile.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

class InventoryManager : public Component, public Singleton<InventoryManager> {
public:
    // Reads the configuration, so that an error in it stops the start.
    InventoryManager();

    static PlayerProfile& Profile();
    // Null until the inventory exists and has loaded.
    static PlayerProfile* FindProfile();
    // Saves without forcing the cloud upload, at once.
    static void SaveProfile();
    // Saves at the end of this frame, once however many changes ask for it.
    void SaveAtEndOfFrame();
    // Every save of the profile tells, so that a save that is due is not made again for nothing.
    void OnProfileSaved() { isSaveDue = false; }

    // Loads the copy that the start-up chose, or else the local one, and takes up rentals and paint jobs.
    void Initialize();
    bool IsLoaded() const { return isLoaded; }
    // The text to save: the profile with the grants that are still on their way.
    std::string ProfileDocument() const;
    // Nothing is saved from here on. For wiping the player's progress before quitting.
    void DropProfile() { isLoaded = false; }

    // Pointers are taken by value, since callers often pass an element of a list that the operation changes.
    void SellCar(CarPtr car, int price, bool wasQuickSold);
    // The caller has set the car's paidValue. A caller that pays says how much of it was cash, counted as spent when it
    // left the wallet; the rest, paid in gems, counts towards the total cash spent here.
    void BuyCar(AdvertisementPtr offer, bool spendCurrencyAutomatically, std::int64_t cashPaidByCaller = 0);
    // For gems when `gemsPrice` is positive, else for the car's paidValue.
    void BuyCarFromMap(CarPtr car, int gemsPrice);
    // For a car that is in the list already: reports it to the career, announces it and saves.
    void ProcessCarObtainment(const AdvertisementData& offer);
    // A gift: no counters. Saved at the end of the frame.
    void AddCar(CarPtr car);
    CarPtr GetAndBuyCarTutorialReward();
    // A random super car that cost this much.
    CarPtr GetAndBuySuperCarReward(int paidValue);
    // Lowers what was paid for the newest car.
    void OnRefundGranted(int refund);
    int GetCarCountOfStyle(CarData::Style style) const { return playerProfile.GetCarsCountInGarage(style); }
    bool IsAnyUniqueCarInGarage() const;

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
    Event<> CustomizationChanged;  // The backend updates the player's name and logo on this.
    Event<int> billboardChanged;
    Event<const std::string&> OnSuccessfulPurchase;
    Event<> carLeftGarage;                               // The garage screen refreshes on this.
    Event<const AdvertisementPtr&> advertisementBought;  // The market takes the offer down on this.

    // Both keep a reference to the profile, which lives as long as they do.
    Wallet wallet{playerProfile, [this] { SaveAtEndOfFrame(); }};
    Garages garages{playerProfile, [this] { SaveAtEndOfFrame(); }};

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void Load();
    void ProcessCarPurchase(const AdvertisementPtr& offer, std::int64_t cashPaid);
    CarPtr AddRewardCar(CarPtr car, int paidValue);
    void RecordObtainment(const AdvertisementData& offer);
    void ReportGarageContentMissions(CarData::Style style) const;
    void AnnounceCars() const;

    CarPtr FirstCarToFinishPainting() const;
    Routine WatchPaintJobs();

    PlayerProfile playerProfile;
    bool isLoaded = false;
    bool isSaveDue = false;
    Task endOfFrameSave;
    Task paintingLoop;
};

}  // namespace torvane
