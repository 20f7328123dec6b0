// The first lesson: the intro pages, the privacy consent, and the mayor's welcome with the starting gifts.
#pragma once

#include "career/tutorial/tutorial_base_state.h"
#include "core/cars/car_data.h"

namespace torvane {

class TutorialEntryState : public TutorialBaseState {
public:
    explicit TutorialEntryState(TutorialFSM& tutorial)
        : TutorialBaseState(tutorial, "welcome",
                            {"oldTimes", "dream", "keys", "gifts", "assistantHired", "assistant", "townWelcome"}) {}

protected:
    // Each waits until the player has read it.
    Routine MayorSays(std::string step);
    Routine ShowRewards();
    void GrantRewards();

private:
    Routine Play() override;
    void AskForConsent();

    std::vector<CarPtr> carRewards;
};

}  // namespace torvane
