/*
 * Plays the welcome from the intro to the first selling lesson, each stage waiting for the answer
 * to the one before. The intro window, the consent request and the bubbles are all given a
 * callback that raises the same `answered` cue, so only one of them may be pending at a time.
 * ShowRewards picks the trucks and keeps them in carRewards, and GrantRewards later hands out
 * those same trucks; a derived lesson that reuses the two must keep that order.
 */
#include "career/tutorial/tutorial_entry_state.h"

#include "career/tutorial/gdpr_popup.h"
#include "career/tutorial/intro_window.h"
#include "career/tutorial/tutorial_fsm.h"
#include "core/cars/car_generators.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "map/town/map_manager.h"
#include "platform/runtime/log.h"
#include "ui/consent/google_ump.h"
#include "ui/rewards/reward_window.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

constexpr int kGiftCash = 5000;
constexpr int kGiftTrucks = 3;

}  // namespace

Routine TutorialEntryState::Play() {
    UIManager::Instance().Layer(UiLayer::Cover).Add<IntroWindow>(Next()).SetSiblingIndex(0);
    Later(0.01f, [] { MapManager::Instance().DisableTouchCameraMovement(); });
    tutorial.SetNavigationEnabled(false);
    tutorial.LogTutorialStep();
    co_await Answered();

    AskForConsent();
    co_await Answered();
    co_await MayorSays("oldTimes");
    co_await MayorSays("dream");
    // The hole and the key picture are for the "keys" line; ShowRewards switches both off again.
    Bubble().EnableHole(true);
    Bubble().SetKeyImage(true);
    MapManager::Instance().FocusOnDealership();
    co_await MayorSays("keys");
    co_await ShowRewards();

    Bubble().SetSkipButton(RemoteConfigManager::Instance().parameters.skipTutorialEnabled);
    GrantRewards();
    Bubble().Show(Said("assistantHired"));
    Bubble().EnableHole(true);
    co_await Answered();
    Speech assistant = Line("assistant");
    assistant.closePopupCallback = Answer();
    Bubble().Show(std::move(assistant));
    co_await Answered();
    tutorial.TransitionToState(TutorialFSM::Lesson::Bartering);
}

void TutorialEntryState::AskForConsent() {
    // The callback is copied into the request, as the answer may come long after this method has
    // returned. Consent already obtained answers at once, a required one goes through Google's
    // form, and any other status falls back to the game's own popup.
    GoogleUMP::Initialize([next = Next()](ConsentStatus status) {
        LogInfo("GoogleUMP Initialized, consent status: {}", NameOf(status));
        if (status == ConsentStatus::Obtained) return next();
        status == ConsentStatus::Required ? GoogleUMP::GatherConsent(next) : GDPRPopup::Instance().Ask(next);
    });
}

Routine TutorialEntryState::MayorSays(std::string step) {
    Bubble().Show(Said(step));
    co_await Answered();
}

Routine TutorialEntryState::ShowRewards() {
    Bubble().SetKeyImage(false);
    Bubble().EnableHole(false);
    RewardWindow::Instance().Show();
    const auto showTile = [this](float delay, int index, RewardTile::RewardType type, const CarPtr& car, int amount) {
        // Copies `car` although it came in by reference: the action runs later, and carRewards may
        // have moved its elements by then as it grew.
        Later(delay, [=] { RewardWindow::Instance().rewardTiles.at(index)->ShowReward(type, car, amount, index); });
    };
    showTile(0.2f, 0, RewardTile::RewardType::Cash, nullptr, kGiftCash);
    showTile(0.4f, 1, RewardTile::RewardType::Slot, nullptr, 1);
    for (int i = 0; i < kGiftTrucks; ++i) {
        carRewards.push_back(Utility::GetRandomCarOfStyle(CarData::Style::Truck, false));
        // The trucks follow the cash and slot tiles: i = 0, 1, 2 fill tiles 2, 3, 4 after 0.8, 1.0
        // and 1.2 seconds. at() throws if the window has fewer than five tiles.
        showTile(0.8f + 0.2f * static_cast<float>(i), 2 + i, RewardTile::RewardType::Car, carRewards.back(), 1);
    }
    Speech speech = Line("gifts");
    // Answers without a step, because the step for the gifts is logged at the end of this routine,
    // after the tiles are hidden and the pause is over.
    speech.closePopupCallback = Answer();
    speech.showDimmer = false;  // The reward window has its own.
    Bubble().Show(std::move(speech));
    co_await Answered();
    RewardWindow::Instance().HideRewards();
    co_await Paused(1);
    tutorial.LogTutorialStep();
}

void TutorialEntryState::GrantRewards() {
    Wallet::Instance().AddSoftCurrency(kGiftCash);
    for (const CarPtr& truck : carRewards) InventoryManager::Instance().AddCar(truck);
    RewardWindow::Instance().Hide();
}

}  // namespace torvane
