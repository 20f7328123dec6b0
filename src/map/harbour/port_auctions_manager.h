// The harbour's deliveries: what the containers hold, when they time out and when the next ones come. The main scene
// owns it; the delivery itself lives in the profile.
#pragma once

#include "core/utility/date_time.h"
#include "map/harbour/port_auctions_config.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

// "0:41:07"; a span that has run out shows as zero.
std::string FormatDeliveryTime(double seconds);

class PortAuctionsManager : public Component, public Singleton<PortAuctionsManager> {
public:
    PortAuctionsManager();

    static std::vector<DrawnPortContainer>& CurrentContainers();
    // Always one flag for each container.
    static std::vector<bool>& ContainersAvailable();
    // The containers that wait for the player, as the town tells them: none until the harbour has opened.
    static int ContainersWaiting();
    void RefreshContainersAvailability() const { ContainersAvailabilityChanged.Raise(ContainersAvailable()); }

    void StartCountdown();
    void FillContainers();
    static void SetLastDeliveryTimeNow();
    DateTime GetNextContainersTime() const;
    // In seconds; negative once a delivery is due.
    double GetTimeSpanToNextContainers() const;

    DrawnPortContainerReward GenerateReward(PortContainer& container);
    // An entry that finds no classic car left gives super cars for the rest of the run.
    DrawnPortContainerReward GenerateReward(PortContainerReward& entry);

    // Takes a container off the quay for an auction or a purchase. Its rewards are set aside, where no later delivery
    // can change them, until they are collected or given up.
    void TakeContainer(int index);
    const std::vector<DrawnPortContainerReward>& TakenRewards() const { return takenRewards; }
    // The player has paid: from now on every save counts the rewards as collected.
    void SecureTakenRewards() const;
    void CollectTakenRewards();
    void GiveUpTakenRewards() { takenRewards.clear(); }

    PortAuctionsConfig& config;
    // While the harbour is being introduced, its containers wait for the player.
    bool timeOutsSuspended = false;

    Event<double> TimeToNextContainerUpdated;
    Event<const std::vector<DrawnPortContainer>&> ContainersFilled;
    Event<const std::vector<bool>&> ContainersAvailabilityChanged;
    Event<> countdownStarted;

private:
    void Start() override;
    DrawnPortContainer DrawContainer(PortContainer& container);
    DrawnPortContainerReward GenerateGuaranteedReward(PortContainer& container);
    Routine DeliveryClock();
    void TimeOutContainers() const;
    void MakeDueDelivery();

    // No classic car is on offer twice at a time.
    std::vector<std::string> currentClassicCars;
    std::vector<DrawnPortContainerReward> takenRewards;
    double sceneLoadTime;
    bool isClockRunning = false;
};

}  // namespace torvane
