// Introduces the first unique client, and the hunt for the car on the map. The main scene owns it.
#pragma once

#include "platform/runtime/node.h"
#include "trading/clients/selling_hooks.h"

namespace torvane {

class TutorialComponent;

class TutorialUniqueClient : public Component, public UniqueClientHooks {
public:
    TutorialUniqueClient();

    void StartTutorial() override;

private:
    // Waits for the perfect-match reward, when that is on screen or about to be.
    void RunStepAfterReward();
    // Waits until no other lesson is speaking.
    void RunStepWhenHeard(int step);
    void Conclude(int step);
    void OnHagglingShown();

    TutorialComponent& tutorialComponent;
    Owner listeners;
};

}  // namespace torvane
