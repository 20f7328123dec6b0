/*
 * Fills the market, counts down to its next rebuild and reports each change through events. The
 * offer list is a reference into the inventory, so editing it here edits the player's own data,
 * and Announce follows an edit to save it and tell the listeners. RefreshAuctions is the centre:
 * the countdown, purchases and an empty market all lead to it, and outside the tutorial it starts
 * the next countdown. The elapsed seconds are kept apart from the offers, in the local store.
 */
#include "trading/market/auctions_manager.h"

#include "core/economy/perks_manager.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/saving/cloud_save_manager.h"
#include "core/settings/save_data.h"
#include "platform/haptics/haptics.h"
#include "platform/json/config.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/storage/local_store.h"
#include "trading/market/auctions_config.h"
#include "trading/market/offer_generators.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

using Type = AdvertisementData::AdvertisementType;
using Grade = AdvertisementData::AdvertisementSubtype;

constexpr int kTutorialOfferCount = 10;

void AppendDeals(Advertisements& offers, const AuctionsConfig::DealBounds& bounds, int count) {
    for (int i = 0; i < count; ++i) {
        // Sorting the two ends keeps the range valid even when they are less than 1 apart: -10 and
        // -10 give -11 to -10. A drawn percentage of -12 then becomes a price factor of 0.88.
        const auto [low, high] = std::minmax({bounds.min, bounds.max - 1});
        const float percent = Rng().Range(low, high);
        offers.push_back(Utility::GetOfferWithDealBadge((percent + 100) / 100, bounds.advertisementSubtype));
    }
}

}  // namespace

AuctionsManager::AuctionsManager()
    : auctionsConfig(Config<AuctionsConfig>()), offers(InventoryManager::Instance().GetCurrentAdvertisements()) {}

void AuctionsManager::Awake() {
    InventoryManager& inventory = InventoryManager::Instance();
    inventory.advertisementBought.Subscribe(*this,
                                            [this](const AdvertisementPtr& offer) { RemoveAdvertisement(offer); });
    RemoteConfigManager::Instance().configRefreshed.Subscribe(
        *this, [this](const Parameters& parameters) { ApplyRemoteValues(parameters); });

    // The tutorial has not begun yet, but its lesson will look for its trucks.
    if (inventory.needsTutorial) {
        RefreshInitialAuction();
    } else if (offers.size() <= kRebuildThreshold) {
        // No countdown is running yet, so this rebuild leaves the saved elapsed time alone and the
        // countdown resumes where it stopped.
        RefreshAuctions(false);
    }
    // Does nothing if RefreshAuctions has already started the countdown.
    StartCountdown();
}

void AuctionsManager::OnApplicationQuit() {
    LocalStore::Instance().SetInt(kElapsedTimeKey, elapsedTime);
}

// Writes into the shared config, so every reader of it sees the new values. A list with fewer
// multipliers than there are car styles is ignored, since each style needs an entry.
void AuctionsManager::ApplyRemoteValues(const Parameters& parameters) {
    auctionsConfig.priceIncreaseFactor = parameters.auctionPriceIncreaseFactor.Or(auctionsConfig.priceIncreaseFactor);
    if (parameters.startingPriceMultipliers.size() >= CarData::kStyleCount) {
        auctionsConfig.startingPriceMultipliers = parameters.startingPriceMultipliers;
    }
}

const Advertisements& AuctionsManager::CurrentAdvertisements() {
    // While the market is switched off, a rebuild would only leave it empty again.
    if (offers.empty() && (SaveData::AllGaragesUnlocked() || IsTutorialRunning())) {
        LogError("GetCurrentAdvertisements returned null, refreshing auctions");
        RefreshAuctions(false);
    }
    return offers;
}

int AuctionsManager::CurrentAdvertisementsNumber() const {
    const float booster = PerksManager::GetCurrentPerkData(InventoryManager::Profile().level).carsOnAuctionsBooster;
    // The fraction is dropped: 10 offers with a booster of 0.25 make 12.5, so 12.
    return static_cast<int>(static_cast<float>(auctionsConfig.advertisementsNumber) * (1 + booster));
}

int AuctionsManager::TimeLeftToNextAuctions() const {
    // Elapsed time may be negative: with an interval of 600, prolonging by 600 at 580 elapsed
    // gives -20, and so 620 seconds left.
    return auctionsConfig.advertisementsChangeInterval - elapsedTime;
}

void AuctionsManager::RefreshAuctions(bool /*obligatorySuperDeal*/) {
    ClearAlerts();
    // Clearing the flag lets StartCountdown run again below. The saved time is deleted as well, or
    // StartCountdown would read it back and resume the old countdown.
    if (std::exchange(isCountingDown, false)) {
        countdown.Stop();
        LocalStore::Instance().DeleteKey(kElapsedTimeKey);
        elapsedTime = 0;
    }
    // Leaves before StartCountdown: a refresh during the tutorial refills the lesson's offers
    // without starting a new countdown.
    if (IsTutorialRunning()) return RefreshInitialAuction();

    offers = SaveData::AllGaragesUnlocked() ? GenerateOffers() : Advertisements{};
    Announce(true);
    StartCountdown();
}

// The guaranteed deals go in first and the loop fills the places left. With 10 places and 3 deals,
// it runs from 7 down to 1. If the deals already take up every place, it does not run and no super
// deal is added.
Advertisements AuctionsManager::GenerateOffers() const {
    Advertisements list;
    AppendDeals(list, auctionsConfig.BoundsOf(Grade::GoodDeal), auctionsConfig.minNumberOfGoodDealOffers);
    AppendDeals(list, auctionsConfig.BoundsOf(Grade::GreatDeal), auctionsConfig.minNumberOfGreatDealOffers);

    bool hasSuperDeal = false;
    for (int left = CurrentAdvertisementsNumber() - static_cast<int>(list.size()); left > 0; --left) {
        // Each place has its own chance of a super deal, so there may be several; the last place
        // is forced to be one if none has come up.
        if (Rng().Value() < auctionsConfig.proportionOfSuperDeals || (left == 1 && !hasSuperDeal)) {
            list.push_back(Utility::GetSuperDealMarketOffer(Utility::kAnyStyle, nullptr, 1));
            hasSuperDeal = true;
        } else {
            const bool isAuction = Rng().Value() < auctionsConfig.proportionOfActionsToFixedOffers;
            list.push_back(Utility::GetMarketOffer(isAuction ? Type::Auction : Type::BuyNow, Utility::kAnyStyle));
        }
    }
    return list;
}

void AuctionsManager::RefreshInitialAuction() {
    offers.clear();
    for (int i = 0; i < kTutorialOfferCount; ++i) offers.push_back(Utility::GetInitialMarketOffer());
    Announce(false);
}

void AuctionsManager::RemoveAdvertisement(const AdvertisementPtr& advertisementData) {
    if (const auto listed = std::ranges::find(offers, advertisementData); listed != offers.end()) {
        offers.erase(listed);
        // An emptied list is not announced, because the rebuild below announces its replacement.
        if (!offers.empty()) Announce(false);
    }
    // Checked even if the offer was not listed. The tutorial's 10 offers are always under the
    // threshold, so buying one there brings a fresh set.
    if (offers.size() <= kRebuildThreshold) RefreshAuctions(false);
}

void AuctionsManager::AddAdvertisement(AdvertisementPtr advertisementData) {
    AddAdvertisements({std::move(advertisementData)});
}

void AuctionsManager::AddAdvertisements(Advertisements added) {
    if (added.empty()) return;
    offers.insert(offers.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    Announce(false);
}

void AuctionsManager::Announce(bool isNewMarket) {
    // Saved at once, so that a crash can neither bring back a car that was bought nor lose a refresh that was paid for.
    CloudSaveManager::Instance().SaveMarketData();
    advertisementsRefreshed.Raise(offers, isNewMarket);
}

void AuctionsManager::SetElapsedTime(int seconds) {
    elapsedTime = seconds;
    ClearAlerts();
}

void AuctionsManager::ClearAlerts() {
    hasWarned = false;
    alertsCleared.Raise();
}

void AuctionsManager::StartCountdown() {
    if (std::exchange(isCountingDown, true)) return;
    elapsedTime = LocalStore::Instance().GetInt(kElapsedTimeKey);
    // Checked here, since a routine cannot be stopped before StartRoutine has returned it.
    if (TimeLeftToNextAuctions() <= 0) return RefreshAuctions(false);
    countdown = StartRoutine(CountDown());
}

// Each pass reports the time left, waits a second and then advances the clock. The time is read
// anew on every pass, so SetElapsedTime takes effect without restarting the routine.
Routine AuctionsManager::CountDown() {
    while (TimeLeftToNextAuctions() > 0) {
        const int timeLeft = TimeLeftToNextAuctions();
        newAdvertisementsCountdown.Raise(timeLeft);
        TryInvokeAlert(timeLeft);
        co_await RealSeconds(1);
        // Skips only the ticking: listeners go on hearing the same number of seconds each second.
        if (CountdownSuspended) continue;
        UpdateTimedOffers();
        ++elapsedTime;
    }
    // Must stay last, because RefreshAuctions stops this very routine and replaces it.
    RefreshAuctions(false);
}

void AuctionsManager::UpdateTimedOffers() {
    // A copy, because the offers' listeners may change the list.
    for (const AdvertisementPtr& offer : Advertisements(CurrentAdvertisements())) {
        if (offer->isTimedOffer && offer->timeLeft >= 0) offer->UpdateTime();
    }
}

void AuctionsManager::TryInvokeAlert(int timeLeft) {
    // hasWarned is set only at the exact second. It keeps a countdown suspended at 30 from
    // sounding the warning again every second.
    if (timeLeft != kWarningSeconds || std::exchange(hasWarned, true)) return;
    AudioManager::Play("ding");
    Haptics::Play(HapticPattern::Warning);
    rebuildIsNear.Raise();
}

}  // namespace torvane
