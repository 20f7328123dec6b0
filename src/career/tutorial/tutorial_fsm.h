// Leads a new player through the first play, lesson by lesson. Nothing of its progress is saved: an interrupted
// tutorial begins again with a new profile. The main scene owns it.
#pragma once

#include "career/tutorial/tutorial_base_state.h"
#include "career/tutorial/tutorial_stage.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/utility/date_time.h"
#include "map/town/map_hooks.h"
#include "trading/clients/selling_hooks.h"
#include "ui/guide/character_dialog_popup.h"

namespace torvane {

class HandForTutorial;
struct TutorialDialog;
struct TutorialPopup;

class TutorialFSM : public Component,
                    public Singleton<TutorialFSM>,
                    public TutorialHooks,
                    public SellingTutorialHooks,
                    public MapTutorialHooks,
                    public SkipTutorialHooks {
public:
    // In the order in which they are played; the last three are spare.
    enum class Lesson {
        Entry,
        Bartering,
        MissionsFirst,
        Auctions,
        BarteringSecond,
        MissionsSecond,
        Garage,
        Map,
        MissionsThird
    };

    TutorialFSM();
    ~TutorialFSM() override;

    void StartTutorial();
    void TransitionToState(Lesson lesson);
    Lesson CurrentState() const { return currentLesson; }
    void PerformNextTutorialAction() override;
    void PerformNextTutorialActionWithDelay(float delay);
    void LogTutorialStep();
    void TutorialFinished(bool mainTutorial);
    void SkipTutorial() override;

    bool IsTutorialRunning() const override { return isTutorialRunning; }
    bool IsInSecondSellingLesson() const override {
        return isTutorialRunning && currentLesson == Lesson::BarteringSecond;
    }
    void OnOfferPlaced(std::optional<bool> rolledSuccess, bool isLastTry) override;

    void ShowTutorialPopup(TutorialPopup popup);
    void ShowTutorialDialog(const TutorialDialog& dialog);
    void HideTutorialDialog() override;
    void ShowClientWithDelay(float delay);
    // Lifts one widget at a time above a dimmer, and puts it back.
    void HighlightObject(Widget& widget);
    void HideHighlightedObject();

    // There is one hand at a time. It is drawn above the bubble's dimmer.
    HandForTutorial& CreateHand(Widget& parent);
    void DestroyHand();
    // Switches the bars and the buildings on or off.
    void SetNavigationEnabled(bool enabled) const;

    // Read first, since the lessons take their steps from it.
    LessonSteps lessonSteps;
    TutorialStage stage{};
    // Owns all that the lessons start, so that a skip leaves nothing behind.
    Owner whileRunning;
    bool placeOfferButtonPerformsNextStep = false;
    bool wasBarteringSuccess = false;
    bool hasClientRejected = false;

    Event<> Finished;

private:
    std::vector<std::unique_ptr<TutorialBaseState>> lessons;
    Lesson currentLesson = Lesson::Entry;
    // From before the other managers start, since they behave differently in the tutorial.
    bool isTutorialRunning;
    int tutorialStep = 0;
    DateTime tutorialStartTime;
    Handle<HandForTutorial> hand;
    Handle<Widget> windowForHighlighting, highlightedObject;
};

}  // namespace torvane
