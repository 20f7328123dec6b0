// Runs the car market: builds its offers, counts down to the next rebuild and ticks the timed deals. The offers
// themselves are saved with the inventory. Owned by the main scene.
#pragma once

#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"
#include "trading/market/offer_order.h"

namespace torvane {

struct AuctionsConfig;
struct Parameters;

class AuctionsManager : public Component, public Singleton<AuctionsManager> {
public:
    // The local key of the countdown's elapsed seconds, written at quit.
    static constexpr const char* kElapsedTimeKey = "timeToNextAuctions";
    // A market with no more offers than this is rebuilt.
    static constexpr std::size_t kRebuildThreshold = 35;
    static constexpr int kWarningSeconds = 30;

    AuctionsManager();

    // Rebuilds a market that is found empty.
    const Advertisements& CurrentAdvertisements();
    // The size of a new market at the player's level.
    int CurrentAdvertisementsNumber() const;
    int TimeLeftToNextAuctions() const;

    // Every market with room for an ordinary offer gets a super deal, whatever the flag says.
    void RefreshAuctions(bool obligatorySuperDeal);
    void SpeedUpNewAuctions(bool obligatorySuperDeal) { RefreshAuctions(obligatorySuperDeal); }
    void RemoveAdvertisement(const AdvertisementPtr& advertisementData);
    void AddAdvertisement(AdvertisementPtr advertisementData);
    // Appends them all, announcing and saving the market once.
    void AddAdvertisements(Advertisements added);
    void ProlongAuctions(int seconds) { SetElapsedTime(elapsedTime - seconds); }
    // Moves the countdown, which may then warn again.
    void SetElapsedTime(int seconds);

    // While set, neither the countdown nor the timed offers move.
    bool CountdownSuspended = false;

    // The flag is true for a whole new market outside the tutorial.
    Event<const Advertisements&, bool> advertisementsRefreshed;
    // The seconds left, once a second.
    Event<int> newAdvertisementsCountdown;
    // The bottom bar shakes its market button on this.
    Event<> rebuildIsNear;
    // The market window may ask about prolonging again.
    Event<> alertsCleared;

private:
    void Awake() override;
    void OnApplicationQuit() override;

    void ApplyRemoteValues(const Parameters& parameters);
    Advertisements GenerateOffers() const;
    void RefreshInitialAuction();
    void Announce(bool isNewMarket);
    void ClearAlerts();
    void StartCountdown();
    Routine CountDown();
    void UpdateTimedOffers();
    void TryInvokeAlert(int timeLeft);

    AuctionsConfig& auctionsConfig;
    Advertisements& offers;
    int elapsedTime = 0;  // Negative after prolonging.
    bool hasWarned = false;
    bool isCountingDown = false;
    Task countdown;
};

}  // namespace torvane
