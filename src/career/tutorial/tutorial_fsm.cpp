/*
 * Plays the tutorial as a state machine over a fixed list of lessons. A transition stores the
 * current lesson and enters it, and later requests for the next action are passed to whichever
 * lesson is current then. The running flag gates both paths, and delayed calls wait in one owner
 * that can cancel them together. StartTutorial has to fill the stage before navigation is switched
 * or the tutorial finishes, because both use its pointers unchecked. A normal end and a skip meet
 * in TutorialFinished, which puts the borrowed screens back before it stores the completion.
 */
#include "career/tutorial/tutorial_fsm.h"

#include "career/missions/challenge_panel.h"
#include "career/missions/missions_window.h"
#include "career/tutorial/career_lessons.h"
#include "career/tutorial/selling_lessons.h"
#include "career/tutorial/spare_lessons.h"
#include "career/tutorial/tutorial_auctions_state.h"
#include "career/tutorial/tutorial_dialog_window.h"
#include "career/tutorial/tutorial_entry_state.h"
#include "career/tutorial/tutorial_slider_dot.h"
#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "core/saving/cloud_save_manager.h"
#include "map/buildings/interactive_building.h"
#include "map/town/map_manager.h"
#include "map/window/map_window.h"
#include "platform/json/config.h"
#include "platform/runtime/log.h"
#include "platform/runtime/saturating.h"
#include "platform/storage/local_store.h"
#include "trading/clients/bartering_manager.h"
#include "trading/market/auctions_manager.h"
#include "ui/guide/floating_character.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/hud/top_hud.h"
#include "ui/rewards/reward_window.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

TutorialFSM::TutorialFSM()
    : lessonSteps(LoadAsset<LessonSteps>("config/lessons.json")),
      isTutorialRunning(InventoryManager::Instance().needsTutorial) {
    // The order must match the Lesson enum, whose value is used as an index: Auctions is 3 and
    // picks the fourth entry. A swapped pair would compile and play the wrong lesson.
    lessons.push_back(std::make_unique<TutorialEntryState>(*this));
    lessons.push_back(std::make_unique<TutorialBarteringState>(*this));
    lessons.push_back(std::make_unique<TutorialMissionsFirstState>(*this));
    lessons.push_back(std::make_unique<TutorialAuctionsState>(*this));
    lessons.push_back(std::make_unique<TutorialBarteringSecondState>(*this));
    lessons.push_back(std::make_unique<TutorialMissionsSecondState>(*this));
    lessons.push_back(std::make_unique<TutorialGarageState>(*this));
    lessons.push_back(std::make_unique<TutorialMapState>(*this));
    lessons.push_back(std::make_unique<TutorialMissionsThirdState>(*this));
    // Checks one direction only: steps whose name belongs to no lesson stop construction, while a
    // lesson without steps is not reported here.
    for (const auto& entry : lessonSteps) {
        const std::string& lesson = entry.first;
        if (std::ranges::none_of(lessons, [&](const auto& played) { return played->Name() == lesson; }))
            throw JsonError(fmt::format("assets/config/lessons.json: no lesson plays \"{}\"", lesson));
    }
}

TutorialFSM::~TutorialFSM() = default;

void TutorialFSM::StartTutorial() {
    stage = TutorialStage::Find();
    MapWindow::Instance().floatingCharacter->Hide();
    // Must come before the transition, which does nothing while the flag is false.
    isTutorialRunning = true;
    tutorialStartTime = DateTime::Now();
    TransitionToState(Lesson::Entry);
}

void TutorialFSM::TransitionToState(Lesson lesson) {
    if (!isTutorialRunning) return;
    // Stored before the lesson is entered, so that a next action requested from inside EnterState
    // already reaches the new lesson.
    currentLesson = lesson;
    lessons.at(static_cast<std::size_t>(lesson))->EnterState();
}

void TutorialFSM::PerformNextTutorialAction() {
    if (isTutorialRunning) lessons.at(static_cast<std::size_t>(currentLesson))->PerformNextAction();
}

// The lesson is looked up when the delay ends, not when the call is made, so a transition in
// between sends the action to the newer lesson. Finishing the tutorial cancels the wait.
void TutorialFSM::PerformNextTutorialActionWithDelay(float delay) {
    whileRunning.After(delay, [this] { PerformNextTutorialAction(); });
}

// Without a rolled result the previous wasBarteringSuccess stays as it was, whereas
// hasClientRejected is overwritten on each call. Both are set before the next action runs, so the
// lesson can branch on them, and they are recorded even when the button does not advance the
// lesson.
void TutorialFSM::OnOfferPlaced(std::optional<bool> rolledSuccess, bool isLastTry) {
    if (rolledSuccess) wasBarteringSuccess = *rolledSuccess;
    hasClientRejected = isLastTry;
    if (!placeOfferButtonPerformsNextStep) return;
    CharacterDialogPopup::Instance().HideHighlightedObjects();
    PerformNextTutorialAction();
}

void TutorialFSM::LogTutorialStep() {
    if (IsTutorialCompleted()) return;
    LogDebug("{} - TutorialStep", tutorialStep);
    // The number is sent before it is raised, so the first report is 0. After reports 0, 1 and 2
    // the counter holds 3, which is the number a skip then sends.
    AnalyticsManager::Instance().LogTutorialStepEvent(tutorialStep++);
}

void TutorialFSM::ShowTutorialPopup(TutorialPopup popup) {
    TutorialDialogWindow::Instance().ShowPopup(std::move(popup));
}

void TutorialFSM::ShowTutorialDialog(const TutorialDialog& dialog) {
    TutorialDialogWindow::Instance().ShowDialog(dialog);
}

void TutorialFSM::HideTutorialDialog() {
    TutorialDialogWindow::Instance().HideDialog();
}

void TutorialFSM::ShowClientWithDelay(float delay) {
    whileRunning.After(delay, [this] {
        ShowTutorialPopup(
            {.message = "Look! Your first client just showed up! Let's go to client's panel so we can earn some bucks!",
             .button = "LET'S GO!"});
    });
}

// The previous object is put back first, because only one widget and one layer are remembered. The
// widget is drawn in a child added after the dimmer, which keeps it out of the dimming.
void TutorialFSM::HighlightObject(Widget& widget) {
    HideHighlightedObject();
    Widget& layer = UIManager::Instance().Layer(UiLayer::Popups).Add<Widget>().Fill();
    layer.SetSiblingIndex(0);  // Behind the popup that explains it.
    layer.Add<Dimmer>(theme::kDim);
    widget.DrawIn(&layer.Add<Widget>().Fill());
    windowForHighlighting = layer;
    highlightedObject = widget;
}

void TutorialFSM::HideHighlightedObject() {
    // Goes before the layer is destroyed, since the widget is being drawn inside it.
    if (highlightedObject) highlightedObject->DrawIn(nullptr);
    if (windowForHighlighting) windowForHighlighting->Destroy();
    highlightedObject = {};
}

// The hand belongs to `parent` but is drawn in the effects layer. The returned reference must not
// be kept past the next CreateHand or DestroyHand.
HandForTutorial& TutorialFSM::CreateHand(Widget& parent) {
    DestroyHand();
    hand = parent.Add<HandForTutorial>();
    hand->DrawIn(&UIManager::Instance().Layer(UiLayer::Effects));
    return *hand;
}

void TutorialFSM::DestroyHand() {
    if (hand) hand->Destroy();
}

void TutorialFSM::SetNavigationEnabled(bool enabled) const {
    TopHud::Instance().ChangeButtonsStates(enabled);
    for (Button* button :
         {stage.careerButton, stage.barteringButton, stage.mapButton, stage.carMarketButton, stage.garageButton}) {
        button->SetInteractable(enabled);
    }
    for (const char* name : {"bartering", "car market", "marketing agency", "garage"}) {
        // The building call takes a lock, the opposite sense of `enabled`, hence the negation.
        // Each name must match a building, as the result is used unchecked.
        MapManager::Instance().FindBuilding(name)->LockInteraction(!enabled);
    }
}

void TutorialFSM::TutorialFinished(bool mainTutorial) {
    // Cleared before the cleanup, so that a next action or transition requested by any step below
    // is ignored.
    isTutorialRunning = placeOfferButtonPerformsNextStep = false;
    whileRunning.CancelAll();
    HideHighlightedObject();
    DestroyHand();
    if (auto* dot = stage.barteringSlider->FindFirst<TutorialSliderDot>()) dot->Destroy();
    BarteringManager::Instance().hardcodedOutcome.reset();
    AuctionsManager::Instance().CountdownSuspended = false;
    Time().SetScale(1);
    UIManager::EnableEventSystem(true);
    RewardWindow::Instance().Hide();
    CharacterDialogPopup::Instance().SetSkipButton(false);

    SetNavigationEnabled(true);
    for (Widget* hidden : {stage.barteringChangeCar, stage.barteringRejectButton, stage.auctionsBackButton})
        hidden->SetActive(true);
    for (Widget* locked : std::initializer_list<Widget*>{
             stage.sliderRow, stage.sellChanceInfoButton, stage.advertisingButton, stage.rewardedButton,
             stage.cashSpeedUpButton, stage.barteringSpeedUpClientButton, &MissionsWindow::Instance().ChallengeRow(0),
             &MissionsWindow::Instance().ChallengeRow(1)}) {
        locked->SetInteractable(true);
    }
    MapManager::Instance().EnableTouchCameraMovement();

    // With `mainTutorial` false the screens are still restored and the completion still stored,
    // but no client is filled in, no finish is reported and Finished is not raised.
    if (mainTutorial) {
        BarteringManager::Instance().FillClient();
        AuctionsManager::Instance().SpeedUpNewAuctions(false);
    }
    // Together, or a crash in between would leave a finished tutorial and a blank profile.
    LocalStore::Instance().WriteTogether([] {
        LocalStore::Instance().SetInt(kTutorialCompletedKey, 1);
        CloudSaveManager::Instance().SaveData();
    });
    if (mainTutorial) {
        AnalyticsManager::Instance().LogTutorialFinishedEvent(
            TruncateToInt(DateTime::Now().SecondsSince(tutorialStartTime)));
        // Raised last, when the flag is down and the writes have been made, so listeners meet the
        // finished state.
        Finished.Raise();
    }
}

void TutorialFSM::SkipTutorial() {
    if (!isTutorialRunning) return;
    CharacterDialogPopup& bubble = CharacterDialogPopup::Instance();
    // Callbacks are reset before the popup is closed, so that closing it does not carry the lesson
    // on.
    bubble.ResetCallbacks();
    bubble.EnableHole(false);
    bubble.ClosePopup();
    UIManager::Instance().SetView(UIManager::View::Map, "Automatic");
    // A skip counts as a finish too: the finish event goes out first, then the skip event with the
    // step reached.
    TutorialFinished(true);
    AnalyticsManager::Instance().LogCustomEvent("tutorial-skip", fmt::format("main-tutorial-{}", tutorialStep));
}

}  // namespace torvane
