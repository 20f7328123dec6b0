// The first lesson: the intro pages, the privacy consent, and the mayor's welcome with the starting gifts.
#pragma once

#include "career/tutorial/tutorial_base_state.h"
#include "core/cars/car_data.h"

namespace torvane {

class TutorialEntryState : public TutorialBaseState {
public:
    using TutorialBaseState::TutorialBaseState;

    void EnterState() override;

protected:
    void MayorSays(std::string text);
    void ShowRewards();
    void GrantRewards();

private:
    void Perform(int action) override;
    void AskForConsent();

    std::vector<CarPtr> carRewards;
};

}  // namespace torvane
