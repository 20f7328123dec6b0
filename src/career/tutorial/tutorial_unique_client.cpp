/*
 * Explains the first unique client through numbered speech-bubble steps, driven by events of the
 * selling screen and the haggling popup. StartTutorial shows the opening step and subscribes; a
 * sale or a refusal then ends the listening and picks the closing step.
 */
#include "career/tutorial/tutorial_unique_client.h"

#include "core/economy/economy_manager.h"
#include "core/inventory/inventory_manager.h"
#include "map/haggling/negotiations_popup_v2.h"
#include "map/window/map_window.h"
#include "trading/clients/bartering_manager.h"
#include "trading/clients/client_component.h"
#include "trading/selling/bartering_window.h"
#include "trading/selling/perfect_match_reward_window.h"
#include "ui/guide/tutorial_component.h"

namespace torvane {
namespace {

constexpr int kGoToMapStep = 1, kHagglingStep = 3, kSoldStep = 5, kRefusedStep = 6;
// The perfect-match reward opens a second after the sale.
constexpr float kRewardDelay = 1.2f;

}  // namespace

TutorialUniqueClient::TutorialUniqueClient() : tutorialComponent(Add<TutorialComponent>("unique_client")) {
    // Closing step 1 leads to step 2 after 0.2 seconds, and later still if another bubble is open
    // by then.
    tutorialComponent.steps.at(kGoToMapStep).closePopupCallback = [this] {
        After(0.2f, [this] { RunStepWhenHeard(kGoToMapStep + 1); });
    };
}

void TutorialUniqueClient::StartTutorial() {
    // The exchange marks the profile and returns the old value, so the first call gets false and
    // goes on, and later calls stop here.
    if (std::exchange(InventoryManager::Profile().uniqueClientTutorialIntroduced, true)) return;
    RunStepAfterReward();
    ClientComponent& client = *BarteringWindow::Instance().Layout().client;
    client.ClientBought.Subscribe(listeners, [this] { Conclude(kSoldStep); });
    client.ClientRejected.Subscribe(listeners, [this] { Conclude(kRefusedStep); });
    MapWindow::Instance().negotiationsPopupV2->Shown.Subscribe(listeners, [this] { OnHagglingShown(); });
}

void TutorialUniqueClient::RunStepAfterReward() {
    StartRoutine([this]() -> Routine {
        co_await Until([] { return !PerfectMatchRewardWindow::Instance().IsQueued(); });
        RunStepWhenHeard(TutorialComponent::kNextStep);
    });
}

// There is one speech bubble. Showing a step over another lesson's bubble would drop that lesson's close action, and
// with it the rest of that lesson, which may have put something on screen that only it takes away again.
void TutorialUniqueClient::RunStepWhenHeard(int step) {
    StartRoutine([this, step]() -> Routine {
        co_await Until([] { return !CharacterDialogPopup::Instance().IsActive(); });
        tutorialComponent.RunTutorialStep({}, step);
    });
}

void TutorialUniqueClient::OnHagglingShown() {
    // Dropped before anything else, so the gems below are granted at most once.
    MapWindow::Instance().negotiationsPopupV2->Shown.Unsubscribe(listeners);
    const ClientPtr client = BarteringManager::CurrentClient();
    if (!client || !client->isUnique) return;
    tutorialComponent.currentStep = kHagglingStep;
    tutorialComponent.RunTutorialStep();
    // Converts the market value of the requested car into gems.
    Wallet::Instance().AddPremiumCurrency(EconomyManager::CashToGems(client->requestedCar->MarketValue()), true);
}

void TutorialUniqueClient::Conclude(int step) {
    // Ends both outcome listeners at once, so a sale and a refusal cannot both conclude the
    // lesson.
    listeners.CancelAll();
    tutorialComponent.currentStep = step;
    if (step == kRefusedStep) return tutorialComponent.RunTutorialStep();
    // Checked at once, the reward might not be queued yet and the step would run ahead of it. A
    // refusal has no such wait.
    After(kRewardDelay, [this] { RunStepAfterReward(); });
}

}  // namespace torvane
