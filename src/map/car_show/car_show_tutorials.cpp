/*
 * Creates the lessons under the car-show window and ties game effects to the closing of certain
 * steps. The map starts lessons through the Run methods and TryStartHallTutorial; the window
 * starts them through OnWindowOpened, which begins one at most. Three profile flags,
 * carShowIntroduced, carShowStartIntroduced and carShowClaimRewardsIntroduced, are set as lessons
 * end and decide what comes next. The claim lesson spans both places: its first step opens the
 * hall, where OnWindowOpened goes on from the second.
 */
#include "map/car_show/car_show_tutorials.h"

#include "core/analytics/analytics_manager.h"
#include "core/cars/car_generators.h"
#include "core/inventory/inventory_manager.h"
#include "map/car_show/classic_car_tile.h"
#include "map/car_show/museum_manager.h"
#include "map/car_show/museum_window.h"
#include "map/harbour/port.h"
#include "map/town/map_manager.h"
#include "map/window/map_window.h"
#include "platform/widgets/scroll_list.h"
#include "ui/guide/floating_character.h"
#include "ui/guide/tutorial_component.h"
#include "ui/rewards/reward_window.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

using Building = CameraScrollAndPinch::Building;

void OpenHall() {
    UIManager::Instance().SetView(UIManager::View::Museum, "Automatic");
}

// currentStep is set before the run, so a lesson can begin part of the way in, as the claim lesson
// does with 1.
void Begin(TutorialComponent& lesson, int firstStep = 0) {
    MapWindow::Instance().floatingCharacter->Hide();
    lesson.currentStep = firstStep;
    lesson.RunTutorialStep();
}

bool IsClaimLessonDue() {
    const PlayerProfile& profile = InventoryManager::Profile();
    const CarShowData& show = profile.carShowData;
    return !profile.carShowClaimRewardsIntroduced && !show.isRewardClaimed && !show.isActive;
}

}  // namespace

void CarShowTutorials::Awake() {
    // Under the window, so that a step finds its widgets while that is still opening.
    carShowEntryTutorial = &window.Add<TutorialComponent>("car_show_entry");
    firstTutorialComponent = &window.Add<TutorialComponent>("car_show_first");
    carShowAfterPortTutorial = &window.Add<TutorialComponent>("car_show_after_port");
    secondTutorialComponent = &window.Add<TutorialComponent>("car_show_second");
    carShowClaimRewardsTutorial = &window.Add<TutorialComponent>("car_show_claim_rewards");
    // Both calls use the pointers set above and reach steps with at(), which throws if a lesson
    // has fewer steps than expected.
    AttachMapLessons();
    AttachWindowLessons();
    InventoryManager::Profile().carShowData.CarShowFinished.Subscribe(*this, [] {
        if (IsClaimLessonDue()) MapWindow::Instance().floatingCharacter->Show(false);
    });
}

void CarShowTutorials::AttachMapLessons() {
    std::vector<Step>& entry = carShowEntryTutorial->steps;
    entry.at(1).closePopupCallback = [] {
        // The gift is merely presented here; its name joins the unlocked cars when the window
        // opens, in MuseumWindow::OnWillShow.
        const ClassicCarData& gift = MuseumManager::Instance().classicCarsConfig.classicCarDatas.front();
        RewardWindow::Instance().ShowCarReward(Utility::CreateDummyCarData(gift));
        RewardWindow::Instance().Show();
    };
    entry.at(4).closePopupCallback = [this] {
        AudioManager::Play("reward");
        // Another popup may have held the gift back in the queue; it must not come up once the lesson has moved on,
        // since nothing would put it away again.
        RewardWindow::Instance().Withdraw();
        PointAtHall();
    };
    entry.at(5).closePopupCallback = [this] { StopPointing(); };

    carShowAfterPortTutorial->steps.at(1).closePopupCallback = [this] { PointAtHall(); };
    carShowAfterPortTutorial->steps.at(2).closePopupCallback = [this] {
        StopPointing();
        OpenHall();
    };
    // The hall opens while the flag is still unset, so OnWindowOpened finds the lesson due and
    // resumes it at step 1, whose closing sets the flag.
    carShowClaimRewardsTutorial->steps.at(0).closePopupCallback = OpenHall;
}

void CarShowTutorials::AttachWindowLessons() {
    std::vector<Step>& first = firstTutorialComponent->steps;
    // OnWindowOpened has disabled the tiles, and this frees the first one alone. That tile holds
    // the gift car: it is unlocked by then, and SortTiles puts unlocked cars first, in config
    // order.
    first.at(0).closePopupCallback = [this] { window.layout.classicCarTiles.front()->SetInteractable(true); };
    first.at(2).closePopupCallback = [this] {
        window.EnableTiles(true);
        window.HideCarDetailsPanel();
    };
    first.at(3).closePopupCallback = [this] {
        window.layout.scrollRect->SetScrollEnabled(true);
        Port::Instance().SendFirstShip();
        MapManager::Instance().cameraScrollAndPinch->FocusCamera(Building::Port);
        MapWindow::Instance().ShowMayorIcon();
        // From here on the entry lesson no longer starts, and IsCarShowAvailable can become true.
        InventoryManager::Profile().carShowIntroduced = true;
    };
    secondTutorialComponent->steps.at(5).closePopupCallback = [] {
        InventoryManager::Profile().carShowStartIntroduced = true;
    };
    carShowClaimRewardsTutorial->steps.at(1).closePopupCallback = [] {
        InventoryManager::Profile().carShowClaimRewardsIntroduced = true;
    };
}

void CarShowTutorials::PointAtHall() {
    spotlight.Focus(Building::Museum, 49, *MapManager::Instance().FindBuilding("museum"), 0.55f);
}

void CarShowTutorials::StopPointing() {
    spotlight.SwitchOff();
    MapManager::Instance().cameraScrollAndPinch->ZoomTo(64);
}

void CarShowTutorials::RunEntryTutorialStep() {
    Begin(*carShowEntryTutorial);
}

void CarShowTutorials::RunAfterPortTutorialStep() {
    Begin(*carShowAfterPortTutorial);
}

void CarShowTutorials::RunClaimRewardsTutorialStep() {
    Begin(*carShowClaimRewardsTutorial);
}

bool CarShowTutorials::TryStartHallTutorial() {
    const PlayerProfile& profile = InventoryManager::Profile();
    // currentStep guards a lesson that is already past its first step, so asking again does not
    // restart it. With carShowIntroduced unset and the entry lesson at step 3, both conditions
    // fail and the result is false.
    if (!profile.carShowIntroduced && carShowEntryTutorial->currentStep == 0) {
        RunEntryTutorialStep();
        return true;
    }
    if (profile.carShowIntroduced && profile.auctionsIntroduced && !profile.carShowStartIntroduced &&
        carShowAfterPortTutorial->currentStep == 0) {
        RunAfterPortTutorialStep();
        return true;
    }
    return false;
}

// Must run after MuseumWindow::SetState, which would otherwise switch the tiles back on that the
// first lesson has disabled.
void CarShowTutorials::OnWindowOpened() {
    // The player has done what the bubble on the map asked for.
    if (spotlight.IsOn()) CharacterDialogPopup::Instance().ClosePopup();

    PlayerProfile& profile = InventoryManager::Profile();
    // A show that is under way needs no explaining, and hides the button that the lesson ends on.
    if (!profile.carShowData.isRewardClaimed) profile.carShowStartIntroduced = true;

    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // An unclaimed reward has already set carShowStartIntroduced above, so the organising lesson
    // cannot take the claim lesson's turn.
    if (!profile.carShowIntroduced) {
        window.layout.scrollRect->SetScrollEnabled(false);
        window.EnableTiles(false);
        Begin(*firstTutorialComponent);
        analytics.LogCustomEvent("tutorial-start-car-show-1", 1);
    } else if (!profile.carShowStartIntroduced && profile.unlockedClassicCars.size() >= 2) {
        Begin(*secondTutorialComponent);
        analytics.LogCustomEvent("tutorial-start-car-show-2", 1);
    } else if (IsClaimLessonDue()) {
        Begin(*carShowClaimRewardsTutorial, 1);
        analytics.LogCustomEvent("tutorial-start-car-show-3", 1);
    }
}

}  // namespace torvane
