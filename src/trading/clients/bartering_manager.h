// Brings clients to the dealership, one at a time, and counts down to the next. The client is kept in the profile, and
// so survives a restart. Owned by the main scene.
#pragma once

#include <array>

#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"
#include "trading/clients/client_generator.h"
#include "ui/car_cards/client_needs_hooks.h"

namespace torvane {

class BarteringManager : public Component, public Singleton<BarteringManager>, public ClientNeedsHooks {
public:
    // Whether the client insists on the engine, the transmission and the mileage, in that order.
    using FeaturesMask = std::array<bool, 3>;

    BarteringManager();

    // Null while none waits.
    static ClientPtr CurrentClient();
    static void SetCurrentClient(ClientPtr client);
    // Clients grow pickier as the player sells more cars.
    static FeaturesMask CurrentFeaturesMask();
    FeaturesMask InsistedFeatures() const override { return CurrentFeaturesMask(); }
    // The seconds between one client and the next.
    static float GetAndSetClientsInterval(bool wasCarSold);

    // A new client, at once.
    void FillClient();
    void FillInitialClient(const CarData& initialCar);
    // The client leaves and the wait for the next begins. The tutorial brings its own clients, so there the wait only
    // begins when forced.
    void ResetClient(int secondsToSubtract, bool wasCarSold, bool forceFullExecution);
    // What gems or a video buy: a client now, and five minutes of advertising.
    void SpeedUpClients();

    int timeToNextClientInSeconds = 0;
    // The selling lessons decide offers through this.
    std::optional<bool> hardcodedOutcome;

    // With null when the client leaves.
    Event<const ClientPtr&> clientFilled;
    Event<const ClientPtr&> uniqueClientFilled;
    Event<int> nextClientCountdownChanged;

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void BeginWait(int secondsToSubtract, bool wasCarSold, int triesLeft);
    Routine CountDownToClient();
    void AnnounceTimeLeft(int seconds);

    ClientGenerator generator;
    int interval = 0;
    bool isClientCORunning = false;
    std::optional<DateTime> pauseTime;
};

}  // namespace torvane
