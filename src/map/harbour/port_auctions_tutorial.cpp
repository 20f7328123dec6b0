/*
 * Guides the player through a first auction and gives one hint on a later visit. The window
 * reports events through the On methods, which run steps of the TutorialComponent; the callbacks
 * set in Awake act when a step's bubble closes. The profile's auctionsIntroduced decides whether
 * there is anything to teach, while isGuiding tells whether the current auction is being guided.
 * Input is switched off between bubbles, so each way out of the guidance has to leave it on again.
 */
#include "map/harbour/port_auctions_tutorial.h"

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "map/camera/camera_scroll_and_pinch.h"
#include "map/harbour/port_auction_panel.h"
#include "map/harbour/port_auctions_manager.h"
#include "map/harbour/port_auctions_window.h"
#include "map/town/map_manager.h"
#include "map/window/map_window.h"
#include "platform/runtime/clock.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/guide/tutorial_component.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

// Places in the step list. Those between the last two ask for the bids, and must last until the bidders give up.
constexpr int kContentsStep = 1, kStartStep = 2, kClockStep = 3, kRewardsStep = 10;

// Between two bubbles the auction runs by itself, unless the player's tap has brought up a dialog.
void HoldInput() {
    const PortAuctionsWindow& window = PortAuctionsWindow::Instance();
    // The offer is checked first: it stops time but leaves input alone, so the player can still
    // answer it. With neither an offer nor an auction, nothing is held.
    if (window.IsOfferOpen()) {
        Time().SetScale(0);
    } else if (window.IsAuctionStarted()) {
        UIManager::EnableEventSystem(false);
    }
}

}  // namespace

void PortAuctionsTutorial::Awake() {
    tutorial = &Add<TutorialComponent>("port_auctions");
    std::vector<Step>& steps = tutorial->steps;
    // The lookups are checked, so a step list with fewer than eleven entries throws here and not
    // in the middle of an auction.
    steps.at(kContentsStep).closePopupCallback = [this] { PointAtStart(); };
    steps.at(kStartStep).closePopupCallback = [this] { OnStartPressed(); };
    for (int i = kClockStep; i < kRewardsStep; ++i) steps.at(i).closePopupCallback = HoldInput;
    steps.at(kRewardsStep).closePopupCallback = [] { MapWindow::Instance().ShowMayorIconAfterPortTutorial(); };
}

void PortAuctionsTutorial::OnWindowOpened() {
    const PlayerProfile& profile = InventoryManager::Profile();
    isGuiding = !profile.auctionsIntroduced;
    if (isGuiding) {
        tutorial->currentStep = 0;
        tutorial->RunTutorialStep();
        AnalyticsManager::Instance().LogCustomEvent("tutorial-start-port", 1);
    } else if (!profile.moreAuctionsIntroduced) {
        HintAtMoreAuctions();
    }
}

void PortAuctionsTutorial::OnWindowClosed() {
    // A step still waiting from OnPlayersTurn would otherwise open its bubble after the window has
    // closed.
    pendingStep.Kill();
    if (InventoryManager::Profile().auctionsIntroduced) return;
    UIManager::EnableEventSystem(true);
    MapWindow::Instance().ShowMayorIcon();
}

void PortAuctionsTutorial::PointAtStart() {
    const PortAuctionPanelLayout& basic = layout.portAuctionPanels.front()->layout;
    basic.buyButton->SetInteractable(false);
    tutorialHand = basic.startButton->Add<HandForTutorial>().CenterAt({0.75f, 0.6f});
    tutorialHand->SetRotation(55);
}

void PortAuctionsTutorial::OnStartPressed() {
    layout.portAuctionPanels.front()->Set();
    if (tutorialHand) tutorialHand->Destroy();
    MapManager::Instance().cameraScrollAndPinch->ZoomTo(64);
    // A player who has spent the mayor's gift cannot start, and is left to look around.
    isGuiding = PortAuctionsWindow::Instance().IsAuctionStarted();
    HoldInput();
}

void PortAuctionsTutorial::OnCountdownEnded() {
    if (!isGuiding) return;
    // The clock is set to full before it appears, so the bubble explains it with the whole turn
    // left.
    layout.SetClock(1);
    layout.clock->SetActive(true);
    tutorial->RunTutorialStep({}, kClockStep);
}

void PortAuctionsTutorial::OnPlayersTurn() {
    if (!isGuiding) return;
    UIManager::EnableEventSystem(false);
    // Input stays off for 0.7 seconds of game time, then returns together with the bubble. An
    // auction may have more turns than there are bidding steps; those turns get no bubble, but
    // input still comes back.
    pendingStep = AfterGameSeconds(0.7f, [this] {
        if (tutorial->currentStep < kRewardsStep) tutorial->RunTutorialStep();
        UIManager::EnableEventSystem(true);
    });
}

void PortAuctionsTutorial::OnAuctionLost() {
    // Losing an unguided auction leaves input as it is, and a second call does nothing.
    if (std::exchange(isGuiding, false)) UIManager::EnableEventSystem(true);
}

void PortAuctionsTutorial::OnRewardsShown() {
    if (InventoryManager::Profile().auctionsIntroduced) return;
    isGuiding = false;
    // A short auction leaves bidding steps unused, so the step is set directly. This has to run
    // before CollectTakenRewards, which sets auctionsIntroduced and would make the check above
    // return.
    tutorial->currentStep = kRewardsStep;
    tutorial->RunTutorialStep();
}

void PortAuctionsTutorial::HintAtMoreAuctions() {
    using enum CharacterDialogPopup::PopupPosition;
    PlayerProfile& profile = InventoryManager::Profile();
    // Set before the hint is shown, so it appears once for a profile however it is closed.
    profile.moreAuctionsIntroduced = true;
    CharacterDialogPopup::Speech hint;
    hint.closePopupCallback = Guard([this] {
        for (const Tween& pulse : std::exchange(pulses, {})) pulse.Kill();
    });
    if (profile.ContainersAvailableCount() == 0) {
        hint.text = "You can request new containers whenever you want!";
        hint.popupPosition = MiddleLower;
        hint.objectsToHighlight = {layout.requestButton};
        Pulse(*layout.requestButton, {0.93f, 0.596f, 0.93f});
    } else {
        hint.text = "Try other containers before other players get them from you!";
        hint.popupPosition = VeryBottomEdge;
        for (const auto& [index, color] : {std::pair{1, Color{0.5f, 0.5f, 1}}, std::pair{2, Color{1, 0.76f, 0.3f}}}) {
            PortAuctionPanel* panel = layout.portAuctionPanels[index];
            // Both ways to take the container close the hint; a sold one's marker keeps them from being pressed.
            hint.objectsToHighlight.insert(hint.objectsToHighlight.end(),
                                           {panel, panel->layout.startButton, panel->layout.buyButton});
            // The bubble stands low, but off the containers it names where the screen has room, and never on their
            // buttons.
            hint.keepClearOf.insert(hint.keepClearOf.end(), {panel->layout.startButton, panel->layout.buyButton});
            // Panels go to the front and buttons to the back. After both rounds the list holds
            // panel 2, panel 1, then the buttons of 1 and those of 2.
            hint.keepClearOf.insert(hint.keepClearOf.begin(), panel);
            // Paled, so that the title stays readable.
            if (PortAuctionsManager::ContainersAvailable()[index]) Pulse(*panel, color.Lighter(0.6f));
        }
    }
    CharacterDialogPopup::Instance().Show(std::move(hint));
}

void PortAuctionsTutorial::Pulse(Widget& widget, Color to) {
    // The colour is read before the tween starts and put back when it is killed; a pulse stopped
    // halfway would otherwise leave a blend. Pulsing a widget that is already pulsing would record
    // such a blend as its own colour.
    const auto restore = [&widget, color = widget.GetColor()] { widget.SetColor(color); };
    pulses.push_back(widget.TweenColor(to, 0.5f).Loops(kForever, LoopType::Yoyo).OnKill(restore));
}

}  // namespace torvane
