/*
 * Scripts three lessons as routines that resume on two different cues. A tutorial popup is
 * answered through Acted(), because its button reports a tutorial action, while a character's
 * bubble is answered through Answered().
 */
#include "career/tutorial/spare_lessons.h"

#include "career/tutorial/tutorial_dialog_window.h"
#include "career/tutorial/tutorial_fsm.h"
#include "core/inventory/inventory_manager.h"
#include "platform/runtime/random.h"
#include "trading/clients/bartering_manager.h"

namespace torvane {

Routine TutorialGarageState::Play() {
    // The popup's button is reported as the player's answer.
    const auto popup = [this](const std::string& step) {
        const Speech speech = Line(step);
        tutorial.ShowTutorialPopup({.message = speech.text, .button = speech.acceptButtonText});
    };
    tutorial.HighlightObject(*stage.garageButton);
    popup("whereCarsWait");
    co_await Acted();
    tutorial.HideHighlightedObject();
    popup("clientCame");
    co_await Acted();
    tutorial.TransitionToState(TutorialFSM::Lesson::Bartering);
    // Picks from the player's own cars, so the profile must hold one by now. The map lesson's
    // GrantRewards adds three trucks before it leads here.
    BarteringManager::Instance().FillInitialClient(*Rng().Pick(InventoryManager::Profile().cars));
}

Routine TutorialMapState::Play() {
    tutorial.LogTutorialStep();
    co_await MayorSays("townWelcome");
    co_await ShowRewards();
    GrantRewards();
    tutorial.TransitionToState(TutorialFSM::Lesson::Garage);
}

Routine TutorialMissionsThirdState::Play() {
    Speech speech = Said("careerShowsTheWay");
    // The career button is lifted but gets no tap callback here, so the wait below ends through
    // the bubble's close callback.
    speech.objectsToHighlight = {stage.careerButton};
    Bubble().Show(std::move(speech));
    co_await Answered();
    InventoryManager::Profile().barteringIntroduced = true;
    tutorial.TutorialFinished(false);
    BarteringManager::Instance().ResetClient(0, false, true);
}

}  // namespace torvane
