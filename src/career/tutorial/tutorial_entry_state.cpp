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

void TutorialEntryState::EnterState() {
    UIManager::Instance().Layer(UiLayer::Cover).Add<IntroWindow>(Next()).SetSiblingIndex(0);
    Later(0.01f, [] { MapManager::Instance().DisableTouchCameraMovement(); });
    tutorial.SetNavigationEnabled(false);
    tutorial.LogTutorialStep();
}

void TutorialEntryState::AskForConsent() {
    GoogleUMP::Initialize([next = Next()](ConsentStatus status) {
        LogInfo("GoogleUMP Initialized, consent status: {}", NameOf(status));
        if (status == ConsentStatus::Obtained) return next();
        status == ConsentStatus::Required ? GoogleUMP::GatherConsent(next) : GDPRPopup::Instance().Ask(next);
    });
}

void TutorialEntryState::MayorSays(std::string text) {
    Speech speech = Line(std::move(text), Position::Bottom, Next());
    speech.character = StoryCharacter::Mayor;
    Bubble().Show(std::move(speech));
}

void TutorialEntryState::Perform(int action) {
    switch (action) {
        case 0:
            return AskForConsent();
        case 1:
            return MayorSays("Do you remember our old times? ‘Twas fun!");
        case 2:
            return MayorSays(
                "As I recall, you wanted to have a yard full of cars. Guess, <color=#04AE00><b>your dream</b></color> "
                "can come true...");
        case 3:
            Bubble().EnableHole(true);
            Bubble().SetKeyImage(true);
            MapManager::Instance().FocusOnDealership();
            return MayorSays(
                "Here are the <color=#04AE00><b>keys</b></color> to your own <color=#04AE00><b>Torvane</b></color>!");
        case 4:
            return ShowRewards();
        case 5:
            Bubble().SetSkipButton(RemoteConfigManager::Instance().parameters.skipTutorialEnabled);
            GrantRewards();
            MayorSays(
                "I hired an <color=#04AE00><b>assistant</b></color> for you. She shall help you in your business.");
            return Bubble().EnableHole(true);
        case 6:
            return Bubble().Show(
                Line("Hey, I'm Zozed! This city has no secrets for me. I will make sure your business is on the "
                     "<color=#04AE00><b>good track</b></color>.",
                     Position::Bottom, [this] { tutorial.TransitionToState(TutorialFSM::Lesson::Bartering); }));
        default:
            return;
    }
}

void TutorialEntryState::ShowRewards() {
    Bubble().SetKeyImage(false);
    Bubble().EnableHole(false);
    RewardWindow::Instance().Show();
    const auto showTile = [this](float delay, int index, RewardTile::RewardType type, const CarPtr& car, int amount) {
        Later(delay, [=] { RewardWindow::Instance().rewardTiles.at(index)->ShowReward(type, car, amount, index); });
    };
    showTile(0.2f, 0, RewardTile::RewardType::Cash, nullptr, kGiftCash);
    showTile(0.4f, 1, RewardTile::RewardType::Slot, nullptr, 1);
    for (int i = 0; i < kGiftTrucks; ++i) {
        carRewards.push_back(Utility::GetRandomCarOfStyle(CarData::Style::Truck, false));
        showTile(0.8f + 0.2f * static_cast<float>(i), 2 + i, RewardTile::RewardType::Car, carRewards.back(), 1);
    }
    Speech speech = Line(
        "I’ve got a bunch of <color=#04AE00><b>gifts for you</b></color> to start with!", Position::Top,
        [this] {
            RewardWindow::Instance().HideRewards();
            AfterPause(1, Next());
        },
        "CLAIM");
    speech.character = StoryCharacter::Mayor;
    speech.showDimmer = false;  // The reward window has its own.
    Bubble().Show(std::move(speech));
}

void TutorialEntryState::GrantRewards() {
    Wallet::Instance().AddSoftCurrency(kGiftCash);
    for (const CarPtr& truck : carRewards) InventoryManager::Instance().AddCar(truck);
    RewardWindow::Instance().Hide();
}

}  // namespace torvane
