/*
 * Draws the contents of the harbour's containers, times them out and replaces them when the
 * interval is over. Start resumes the countdown and fills a profile that lacks a full delivery;
 * from then on DeliveryClock ticks about once a second and drives both deliveries and time-outs.
 * Contents, availability flags and the time of the last delivery live in the profile, and
 * listeners learn of changes through events. A container that is taken goes through TakeContainer,
 * then SecureTakenRewards once it is paid for, then CollectTakenRewards.
 */
#include "map/harbour/port_auctions_manager.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/cars/car_generators.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "map/car_show/museum_manager.h"
#include "platform/json/config.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/saturating.h"

namespace torvane {
namespace {

using enum PortRewardType;

// A delivery that is due this soon after the start fell due while the game was closed.
constexpr double kOfflineSeconds = 10;

bool IsLeftOut(const PortContainerReward& entry) {
    return entry.type == ClassicCar && !MuseumManager::Instance().IsAnyClassicCarLocked();
}

// For a copy that is being saved: no events, no effects.
void AddToSavedProfile(PlayerProfile& profile, const DrawnPortContainerReward& reward) {
    if (reward.type == SoftCurrency) {
        AddSaturating(profile.softCurrency, reward.amount);
    } else if (reward.type == PremiumCurrency) {
        AddSaturating(profile.premiumCurrency, reward.amount);
    } else if (reward.type != ClassicCar) {
        // GenerateReward gives classic cars a dummy carData as well. Testing the type before the
        // pointer, here and in Grant, keeps that dummy from being added as an ordinary car.
        if (reward.carData) profile.AddCar(reward.carData);
    } else if (!MuseumManager::IsUnlocked(reward.classicCarData.carName)) {
        profile.unlockedClassicCars.push_back(reward.classicCarData.carName);
        AddSaturating(profile.lastSessionInfo.classicCarsFound, 1);
    }
}

void Grant(const DrawnPortContainerReward& reward) {
    InventoryManager& inventory = InventoryManager::Instance();
    if (reward.type == SoftCurrency) {
        inventory.wallet.AddSoftCurrency(reward.amount);
    } else if (reward.type == PremiumCurrency) {
        inventory.wallet.AddPremiumCurrency(reward.amount);
    } else if (reward.type == ClassicCar) {
        MuseumManager::Instance().UnlockCar(reward.classicCarData.carName);
    } else if (reward.carData) {
        inventory.AddCar(reward.carData);
    }
}

}  // namespace

std::string FormatDeliveryTime(double seconds) {
    // Fractions are cut off: 2467.9 becomes 2467, which is 0 hours, 41 minutes and 7 seconds.
    // Hours do not wrap, so 90000 shows as 25:00:00.
    const auto whole = static_cast<std::int64_t>(std::max(seconds, 0.0));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

PortAuctionsManager::PortAuctionsManager() : config(Config<PortAuctionsConfig>()), sceneLoadTime(Time().RealTime()) {}

void PortAuctionsManager::Start() {
    RemoteConfigManager::Instance().configRefreshed.Subscribe(*this, [this](const Parameters& parameters) {
        // The next delivery is worked out from the last one plus this interval, so a new value
        // moves the pending delivery too. If 1000 seconds have passed and the interval drops from
        // 3600 to 900, the delivery is due at the next tick.
        config.containersIntervalInSeconds = parameters.containersInterval;
    });
    if (InventoryManager::Profile().carShowIntroduced) StartCountdown();
    // This catches a new profile and one saved with a different number of containers. Filling also
    // restarts the interval.
    if (CurrentContainers().size() != kPortContainerCount) FillContainers();
}

std::vector<DrawnPortContainer>& PortAuctionsManager::CurrentContainers() {
    return InventoryManager::Profile().currentPortContainers;
}

std::vector<bool>& PortAuctionsManager::ContainersAvailable() {
    std::vector<bool>& available = InventoryManager::Profile().containersAvailable;
    // Reading the flags also repairs them in the profile: missing ones are added as available,
    // surplus ones are dropped.
    available.resize(kPortContainerCount, true);
    return available;
}

void PortAuctionsManager::SetLastDeliveryTimeNow() {
    InventoryManager::Profile().lastContainersDeliveryTimeBinary = DateTime::Now().ToBinaryText();
}

DateTime PortAuctionsManager::GetNextContainersTime() const {
    const auto last = DateTime::FromBinaryText(InventoryManager::Profile().lastContainersDeliveryTimeBinary);
    return last.value_or(DateTime()).AddSeconds(config.containersIntervalInSeconds);
}

double PortAuctionsManager::GetTimeSpanToNextContainers() const {
    return GetNextContainersTime().SecondsSince(DateTime::Now());
}

void PortAuctionsManager::FillContainers() {
    ContainersAvailable().assign(kPortContainerCount, true);
    // This event goes out while the profile still holds the previous contents. Listeners that need
    // the new rewards have to wait for ContainersFilled.
    RefreshContainersAvailability();
    currentClassicCars.clear();
    // Rewards taken earlier but not yet collected survive a delivery. Their classic cars count as
    // on offer, so the new containers do not repeat them.
    for (const DrawnPortContainerReward& reward : takenRewards) {
        if (reward.type == ClassicCar) currentClassicCars.push_back(reward.classicCarData.carName);
    }
    SetLastDeliveryTimeNow();
    CurrentContainers().clear();
    for (PortContainer& container : config.containers) CurrentContainers().push_back(DrawContainer(container));
    ContainersFilled.Raise(CurrentContainers());
}

DrawnPortContainer PortAuctionsManager::DrawContainer(PortContainer& container) {
    DrawnPortContainer drawn{container.name, {}};
    if (!container.guaranteedReward.empty() || !InventoryManager::Profile().auctionsIntroduced) {
        drawn.rewards.push_back(GenerateGuaranteedReward(container));
    }
    while (std::ssize(drawn.rewards) < container.rewardsAmount) drawn.rewards.push_back(GenerateReward(container));
    // Rewards end up in the order of the enum, so the guaranteed one does not necessarily stay
    // first. Equal types keep the order in which they were drawn.
    std::ranges::stable_sort(drawn.rewards, {}, &DrawnPortContainerReward::type);
    return drawn;
}

DrawnPortContainerReward PortAuctionsManager::GenerateGuaranteedReward(PortContainer& container) {
    // The first auction is there to win a second classic car.
    PortContainerReward classic{.type = ClassicCar};
    // Pick is reached only with a non-empty list: once auctions are introduced, DrawContainer
    // calls this method just for containers that have guaranteed rewards.
    PortContainerReward& candidate =
        InventoryManager::Profile().auctionsIntroduced ? Rng().Pick(container.guaranteedReward) : classic;
    if (!IsLeftOut(candidate)) return GenerateReward(candidate);

    const auto other = std::ranges::find_if_not(container.guaranteedReward, IsLeftOut);
    if (other != container.guaranteedReward.end()) return GenerateReward(*other);
    LogError("Guaranteed reward can't be classic car, all classic cars are unlocked");
    return GenerateReward(container);
}

DrawnPortContainerReward PortAuctionsManager::GenerateReward(PortContainer& container) {
    // The chances are added up until they pass the roll. With 0.5, 0.3 and 0.2, a roll of 0.6
    // passes 0.5 and stops at the second entry. If that entry is left out, the sums are 0.5 and
    // 0.7, so 0.6 gives the third and 0.75 falls through to the first. The list must not be empty.
    const float roll = Rng().Value();
    float sum = 0;
    for (PortContainerReward& entry : container.rewards) {
        if (IsLeftOut(entry)) continue;
        sum += entry.chance;
        if (roll < sum) return GenerateReward(entry);
    }
    return GenerateReward(container.rewards.front());
}

DrawnPortContainerReward PortAuctionsManager::GenerateReward(PortContainerReward& entry) {
    DrawnPortContainerReward reward;
    reward.type = entry.type;
    reward.amount = entry.minimumRewardAmount < entry.maximumRewardAmount
                        ? Rng().Range(entry.minimumRewardAmount, entry.maximumRewardAmount)
                        : entry.maximumRewardAmount;
    if (entry.type == ClassicCar) {
        const auto classic = MuseumManager::Instance().GetRandomLockedClassicCarExcluding(currentClassicCars);
        if (!classic) {
            // Classic cars may still be locked and yet all be on offer, for instance when the last
            // one is already in an earlier container. The entry is a reference, usually into the
            // config, so the change of type lasts. It also ends the recursion, since the second
            // call skips this branch.
            entry.type = SuperCar;
            return GenerateReward(entry);
        }
        currentClassicCars.push_back(classic->carName);
        reward.classicCarData = *classic;
        reward.carData = Utility::CreateDummyCarData(*classic);
    } else if (const auto style = CarStyleOf(entry.type)) {
        reward.carData = Utility::GetRandomCarOfStyle(*style, false);
    }
    return reward;
}

void PortAuctionsManager::TakeContainer(int index) {
    // An index out of range throws here, before a flag has changed. Rewards set aside earlier are
    // replaced, so one container can be pending at a time.
    takenRewards = CurrentContainers().at(index).rewards;
    // The delivery keeps showing what was in it, whatever becomes of the player's car.
    for (DrawnPortContainerReward& reward : takenRewards) {
        if (reward.carData) reward.carData = std::make_shared<CarData>(*reward.carData);
    }
    ContainersAvailable()[index] = false;
    RefreshContainersAvailability();
}

void PortAuctionsManager::SecureTakenRewards() const {
    // The hook holds its own copy of the rewards and applies them to the profile being saved. The
    // running profile gets them in CollectTakenRewards.
    InventoryManager::Instance().uncollectedGoods = [rewards = takenRewards](PlayerProfile& saved) {
        for (const DrawnPortContainerReward& reward : rewards) AddToSavedProfile(saved, reward);
        saved.auctionsIntroduced = true;
    };
    InventoryManager::SaveProfile();
}

void PortAuctionsManager::CollectTakenRewards() {
    // The hook has to go before the rewards are granted and saved, or that save would count them
    // twice. The exchange empties the list first, so a second call grants nothing.
    InventoryManager::Instance().uncollectedGoods = nullptr;
    InventoryManager::Profile().auctionsIntroduced = true;
    timeOutsSuspended = false;
    for (const DrawnPortContainerReward& reward : std::exchange(takenRewards, {})) Grant(reward);
    InventoryManager::SaveProfile();
}

void PortAuctionsManager::StartCountdown() {
    if (InventoryManager::Profile().lastContainersDeliveryTimeBinary.empty()) SetLastDeliveryTimeNow();
    // Repeated calls raise the event again but do not start a second clock.
    if (!std::exchange(isClockRunning, true)) StartRoutine(DeliveryClock());
    countdownStarted.Raise();
}

Routine PortAuctionsManager::DeliveryClock() {
    for (;;) {
        const double span = GetTimeSpanToNextContainers();
        TimeToNextContainerUpdated.Raise(span);
        // However many intervals have passed, one delivery is made, because FillContainers stamps
        // the current time and the span is positive again.
        if (span < 0) MakeDueDelivery();
        co_await RealSeconds(1);
        if (!timeOutsSuspended) TimeOutContainers();
    }
}

void PortAuctionsManager::TimeOutContainers() const {
    // The interval cancels out, leaving the seconds since the last delivery: 3600 minus 3000 left
    // is 600. A container with a timeOut of 600 stays at exactly that point and goes at the next
    // tick after it.
    const double elapsed = config.containersIntervalInSeconds - GetTimeSpanToNextContainers();
    for (int i = 0; i < kPortContainerCount; ++i) {
        if (!ContainersAvailable()[i] || elapsed <= config.containers[i].timeOut) continue;
        ContainersAvailable()[i] = false;
        RefreshContainersAvailability();
    }
}

void PortAuctionsManager::MakeDueDelivery() {
    PlayerProfile& profile = InventoryManager::Profile();
    // The log has to come before FillContainers, which sets the flags back to available and would
    // spoil the count of remaining containers.
    AnalyticsManager::Instance().LogPortAutoRefreshEvent(
        {.type = Time().RealTime() - sceneLoadTime < kOfflineSeconds ? "Offline" : "Online",
         .remainingContainers = profile.ContainersAvailableCount(),
         .refreshNumber = profile.CountContainersRefresh()});
    FillContainers();
}

}  // namespace torvane
