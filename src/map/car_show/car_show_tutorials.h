// The five lessons of the car show: the mayor's call, the first look inside (which sends for the first ship), the call
// after the harbour, organising a show, and claiming its reward. The car-show window owns it.
#pragma once

#include "map/town/map_hooks.h"
#include "map/town/map_spotlight.h"
#include "ui/windows/view_hooks.h"

namespace torvane {

class MuseumWindow;
class TutorialComponent;

class CarShowTutorials : public Component, public CarShowLessonHooks, public MapCarShowHooks {
public:
    explicit CarShowTutorials(MuseumWindow& window) : window(window) {}

    // Starts the lesson that is due inside the window, if any.
    void OnWindowOpened();

    void RunEntryTutorialStep() override;
    void RunAfterPortTutorialStep() override;
    void RunClaimRewardsTutorialStep() override;
    bool TryStartHallTutorial() override;

private:
    void Awake() override;
    void AttachMapLessons();
    void AttachWindowLessons();
    void PointAtHall();
    void StopPointing();

    MuseumWindow& window;
    TutorialComponent* carShowEntryTutorial = nullptr;
    TutorialComponent* firstTutorialComponent = nullptr;
    TutorialComponent* carShowAfterPortTutorial = nullptr;
    TutorialComponent* secondTutorialComponent = nullptr;
    TutorialComponent* carShowClaimRewardsTutorial = nullptr;
    MapSpotlight spotlight;
};

}  // namespace torvane
