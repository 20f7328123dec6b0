#include "career/tutorial/spare_lessons.h"

#include "career/tutorial/tutorial_dialog_window.h"
#include "career/tutorial/tutorial_fsm.h"
#include "core/inventory/inventory_manager.h"
#include "platform/runtime/random.h"
#include "trading/clients/bartering_manager.h"

namespace torvane {

void TutorialGarageState::EnterState() {
    tutorial.HighlightObject(*stage.garageButton);
    tutorial.ShowTutorialPopup({.message = "Your cars wait in the garage, down on the right.", .button = "OK"});
}

void TutorialGarageState::Perform(int action) {
    if (action == 0) {
        tutorial.HideHighlightedObject();
        tutorial.ShowTutorialPopup({.message = "A client is here for one of them!", .button = "LET'S GO!"});
    } else if (action == 1) {
        tutorial.TransitionToState(TutorialFSM::Lesson::Bartering);
        BarteringManager::Instance().FillInitialClient(*Rng().Pick(InventoryManager::Profile().cars));
    }
}

void TutorialMapState::Perform(int action) {
    if (action == 0) MayorSays("Welcome to town! It has been waiting for a dealer like you.");
    if (action == 1) ShowRewards();
    if (action == 2) {
        GrantRewards();
        tutorial.TransitionToState(TutorialFSM::Lesson::Garage);
    }
}

void TutorialMissionsThirdState::EnterState() {
    Speech speech = Line("Your <color=#04AE00><b>Career Path</b></color> always shows what to do next.",
                         Position::BottomMiddle, Next(), "OK");
    speech.objectsToHighlight = {stage.careerButton};
    Bubble().Show(std::move(speech));
}

void TutorialMissionsThirdState::Perform(int /*action*/) {
    InventoryManager::Profile().barteringIntroduced = true;
    tutorial.TutorialFinished(false);
    BarteringManager::Instance().ResetClient(0, false, true);
}

}  // namespace torvane
