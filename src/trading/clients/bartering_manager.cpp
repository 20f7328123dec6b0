/*
 * Keeps clients coming: ResetClient clears the current one, BeginWait sets the interval and
 * CountDownToClient calls FillClient when it has passed. Start takes up this cycle from the
 * profile, either keeping the saved client, waiting out the rest of the interval or bringing a
 * client at once. isClientCORunning holds it to one countdown at a time. The countdown reads
 * interval afresh on each tick, which is how SpeedUpClients and OnApplicationPause shorten a wait
 * already under way.
 */
#include "trading/clients/bartering_manager.h"

#include "core/hooks/career_hooks.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/utility/formatting.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/saturating.h"
#include "trading/clients/bartering_config.h"

namespace torvane {
namespace {

// In cars sold.
constexpr int kOneFeatureThreshold = 11;
constexpr int kTwoFeaturesThreshold = 21;
constexpr int kThreeFeaturesThreshold = 31;

constexpr float kQuickInterval = 1;
constexpr float kSlowInterval = 15;
constexpr int kClientResetTries = 3;
constexpr int kSpeedUpCampaignSeconds = 300;

void ApplyRemoteValues(const Parameters& remote) {
    BarteringConfig& config = Config<BarteringConfig>();
    // A value the remote side leaves out keeps its present setting.
    config.clientWithMatchingCarProportion =
        remote.clientWithMatchingCarProportion.Or(config.clientWithMatchingCarProportion);
    config.clientWithMatchingStyleProportion =
        remote.clientWithMatchingStyleProportion.Or(config.clientWithMatchingStyleProportion);
    // The cast selects just the weights part of algorithmV2, so its other fields are untouched.
    static_cast<SellChanceWeights&>(config.algorithmV2) = remote;
}

}  // namespace

BarteringManager::BarteringManager() {
    Config<BarteringConfig>();
    if (RemoteConfigManager* remote = RemoteConfigManager::Find())
        remote->configRefreshed.Subscribe(*this, ApplyRemoteValues);
}

void BarteringManager::Start() {
    if (const ClientPtr client = CurrentClient()) {
        if (client->requestedCar && !client->requestedCar->carName.empty()) return;
        // A save without a client holds a blank one.
        SetCurrentClient(nullptr);
    }
    if (IsTutorialRunning()) return;
    const int waited = TruncateToInt(SecondsSince(InventoryManager::Profile().lastClientLeftDateTimeBinary));
    // With an interval of 15 seconds, a client who left 6 seconds ago leaves 9 to wait, while one
    // who left 20 seconds ago is replaced at once.
    if (GetAndSetClientsInterval(false) > static_cast<float>(waited)) {
        // A clock that was set back must not lengthen the wait.
        ResetClient(std::max(waited, 0), false, false);
    } else {
        FillClient();
    }
}

void BarteringManager::OnApplicationPause(bool paused) {
    if (paused) {
        pauseTime = DateTime::Now();
    } else if (const std::optional<DateTime> since = std::exchange(pauseTime, std::nullopt)) {
        // Time away counts towards the wait: an interval of 15 after 20 seconds away becomes -5,
        // which ends the countdown at its next tick. The exchange empties pauseTime, so a resume
        // without a pause changes nothing.
        SubtractSaturating(interval, std::max(TruncateToInt(DateTime::Now().SecondsSince(*since)), 0));
    }
}

ClientPtr BarteringManager::CurrentClient() {
    const PlayerProfile* profile = InventoryManager::FindProfile();
    return profile ? profile->currentClient : nullptr;
}

void BarteringManager::SetCurrentClient(ClientPtr client) {
    if (PlayerProfile* profile = InventoryManager::FindProfile()) {
        profile->currentClient = std::move(client);
    } else {
        LogError("Inventory unavailable");
    }
}

BarteringManager::FeaturesMask BarteringManager::CurrentFeaturesMask() {
    const PlayerProfile& profile = InventoryManager::Profile();
    const int combination = profile.additionalRequestedFeaturesCombination;
    if (profile.carsSold < kOneFeatureThreshold) return {};
    // One feature here, two in the next range. Combination 1 asks for the transmission at 15 cars
    // sold, and for the engine and the mileage at 25.
    if (profile.carsSold < kTwoFeaturesThreshold) return {combination == 0, combination == 1, combination == 2};
    if (profile.carsSold < kThreeFeaturesThreshold) return {combination != 2, combination != 1, combination != 0};
    return {true, true, true};
}

float BarteringManager::GetAndSetClientsInterval(bool wasCarSold) {
    // Nothing is stored, despite the method's name. A sale or an active campaign gives the quick
    // interval.
    return wasCarSold || InventoryManager::Profile().campaignData.isActive ? kQuickInterval : kSlowInterval;
}

void BarteringManager::FillClient() {
    AnnounceTimeLeft(0);
    const ClientPtr previous = CurrentClient();
    // The sum is made in 64 bits, so the highest int stays where it is instead of overflowing.
    // With no current client the number is 0.
    const ClientPtr client = generator.MakeClient(previous ? SaturateToInt(previous->id + std::int64_t{1}) : 0);
    SetCurrentClient(client);
    // Chosen before clientFilled is raised, so that a listener asking for CurrentFeaturesMask gets
    // the new client's.
    InventoryManager::Profile().additionalRequestedFeaturesCombination = Rng().Range(0, 3);
    clientFilled.Raise(client);
    if (client->isUnique) uniqueClientFilled.Raise(client);
}

void BarteringManager::FillInitialClient(const CarData& initialCar) {
    const ClientPtr client = ClientGenerator::MakeInitialClient(initialCar);
    SetCurrentClient(client);
    clientFilled.Raise(client);
}

void BarteringManager::SpeedUpClients() {
    if (!CurrentClient()) FillClient();
    // Ends the running countdown at its next tick, even if this client is sent away before then.
    interval = 0;
    InventoryManager::Profile().campaignData.PurchaseCampaign(kSpeedUpCampaignSeconds);
    Hooks<CareerHooks>().ReportProgress(ChallengeType::Monetisation,
                                        MonetisationProgressParameters(MonetisationAction::ClientSpeedUp));
}

void BarteringManager::ResetClient(int secondsToSubtract, bool wasCarSold, bool forceFullExecution) {
    SetCurrentClient(nullptr);
    if (PlayerProfile* profile = InventoryManager::FindProfile())
        profile->lastClientLeftDateTimeBinary = DateTime::Now().ToBinaryText();
    clientFilled.Raise(nullptr);
    // By now the client is gone and listeners have been told, so the tutorial skips just the wait.
    if (IsTutorialRunning() && !forceFullExecution) return;
    After(0.2f, [=, this] { BeginWait(secondsToSubtract, wasCarSold, kClientResetTries); });
}

void BarteringManager::BeginWait(int secondsToSubtract, bool wasCarSold, int triesLeft) {
    // A countdown may need up to a second to reach its next tick, and the three retries, 0.7
    // seconds apart, outlast that.
    if (isClientCORunning) {
        // A countdown that a speed-up overtook ends at its next tick. One that goes on brings the next client itself.
        if (triesLeft > 0) After(0.7f, [=, this] { BeginWait(secondsToSubtract, false, triesLeft - 1); });
        return;
    }
    // An interval of 15 less 6 leaves 9. A result of zero or below skips the loop in
    // CountDownToClient, and the client comes at once.
    interval = Utility::RoundToInt(GetAndSetClientsInterval(wasCarSold)) - secondsToSubtract;
    StartRoutine(CountDownToClient());
}

Routine BarteringManager::CountDownToClient() {
    isClientCORunning = true;
    if (!CurrentClient()) timeToNextClientInSeconds = std::max(interval, 0);
    for (int elapsed = 0; elapsed < interval && !CurrentClient();) {
        co_await GameSeconds(1);
        ++elapsed;
        // The maximum keeps the announced time from going negative: when interval drops to 0 after
        // 4 seconds, this gives 4 - 4 = 0.
        if (!CurrentClient()) AnnounceTimeLeft(std::max(interval, elapsed) - elapsed);
    }
    // Another caller may have brought a client during the last second, and that one must not be
    // replaced.
    if (!CurrentClient()) FillClient();
    AnnounceTimeLeft(0);
    isClientCORunning = false;
}

void BarteringManager::AnnounceTimeLeft(int seconds) {
    timeToNextClientInSeconds = seconds;
    nextClientCountdownChanged.Raise(seconds);
}

}  // namespace torvane
