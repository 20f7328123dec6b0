/*
 * Runs the captain's welcome, driven by TutorialComponent and by taps on the box. TryBegin starts
 * it, TakesBoxTap moves it on and ends it, and the callbacks set in Awake act as its popups close.
 * isRunning stays true until the tap that is let through to open the box.
 */
#include "map/harbour/port_introduction.h"

#include "core/inventory/inventory_manager.h"
#include "map/buildings/interactive_building.h"
#include "map/harbour/port_auctions_manager.h"
#include "map/harbour/port_container_box.h"
#include "map/town/map_manager.h"
#include "map/window/map_window.h"
#include "ui/guide/floating_character.h"
#include "ui/guide/tutorial_component.h"
#include "ui/rewards/reward_helper.h"

namespace torvane {
namespace {

void LockShowHall(bool locked) {
    MapManager::Instance().FindBuilding("museum")->LockInteraction(locked);
}

}  // namespace

void PortIntroduction::Awake() {
    tutorial = &Add<TutorialComponent>("port");
    std::vector<Step>& steps = tutorial->steps;
    // Step 4 undoes this, so the building stays locked for the steps in between.
    steps.at(0).closePopupCallback = [] { LockShowHall(true); };
    steps.at(2).closePopupCallback = [this] { GiveCash(); };
    steps.at(3).closePopupCallback = [this] {
        spotlight.Focus(CameraScrollAndPinch::Building::Port, 17, firstBox, 0.5f);
    };
    steps.at(4).closePopupCallback = [this] {
        LockShowHall(false);
        spotlight.RemoveHand();
    };
}

bool PortIntroduction::TryBegin() {
    if (InventoryManager::Profile().auctionsIntroduced || tutorial->currentStep > 0) return false;
    isRunning = true;
    ReserveFirstContainer();
    MapWindow::Instance().floatingCharacter->Hide();
    tutorial->RunTutorialStep();
    return true;
}

bool PortIntroduction::TakesBoxTap() {
    if (!isRunning) return TryBegin();
    CharacterDialogPopup::Instance().ClosePopup();
    if (tutorial->isRunning) {
        tutorial->RunTutorialStep();
        return true;
    }
    // The steps are done, so this tap ends the welcome and, by the answer false, goes on to open
    // the box.
    spotlight.SwitchOff();
    isRunning = false;
    return false;
}

void PortIntroduction::ReserveFirstContainer() {
    PortAuctionsManager& manager = PortAuctionsManager::Instance();
    manager.timeOutsSuspended = true;
    // The first container is the one that counts: a delivery that still has others is refilled too
    // if this one is gone.
    if (!PortAuctionsManager::ContainersAvailable().front()) manager.FillContainers();
}

void PortIntroduction::GiveCash() const {
    // The flag is set as it is read, so a welcome repeated after a restart gives no second gift.
    // The sum is the box's own entry cash, so the gift alone meets its check.
    if (std::exchange(InventoryManager::Profile().cashForFirstContainerClaimed, true)) return;
    RewardHelper::AddSoftCurrency(PortContainerBox::kEntryCash,
                                  *CharacterDialogPopup::Instance().FindFirst<CharacterPortrait>());
}

}  // namespace torvane
