// The part of the driver that looks into the game's own state, rather than at the screen.
#include "core/inventory/inventory_manager.h"
#include "core/inventory/profile_setup.h"
#include "core/profile/saved_documents.h"
#include "core/scene_names.h"
#include "driver/game_driver.h"
#include "platform/storage/local_store.h"
#include "services/daily/daily_reward_window.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

// Sets each listed flag through a pointer to member, so one more introduction needs only one more
// entry, provided that its field is a plain bool of PlayerProfile. Flags left out keep the value
// they had.
void MarkIntroductionsSeen(PlayerProfile& profile) {
    using P = PlayerProfile;
    for (bool P::*seen : {&P::mapIntroduced,
                          &P::mapNegotiationsIntroduced,
                          &P::auctionsIntroduced,
                          &P::moreAuctionsIntroduced,
                          &P::carShowIntroduced,
                          &P::carShowStartIntroduced,
                          &P::carShowClaimRewardsIntroduced,
                          &P::paintingIntroduced,
                          &P::paintingTutorialFinished,
                          &P::shopIntroduced,
                          &P::didReceiveRewardForUpdate264,
                          &P::marketIntroduced,
                          &P::marketGoodBiddingIntroduced,
                          &P::marketWeakBiddingIntroduced,
                          &P::marketBuyNowOptionIntroduced,
                          &P::marketBiddingTipIntroduced,
                          &P::statsTutorialIntroduced,
                          &P::barteringIntroduced,
                          &P::quickSellIntroduced,
                          &P::quickSellOptionDisplayed,
                          &P::uniqueClientTutorialIntroduced}) {
        profile.*seen = true;
    }
}

}  // namespace

// Puts the prepared state into the local store between Launch and LogIn, so that the finished
// tutorial and the edited profile are stored before the log-in begins. `edit` may be empty.
void GameDriver::StartReadyToPlay(const std::function<void(PlayerProfile&)>& edit) {
    Launch();
    LocalStore& store = LocalStore::Instance();
    store.SetInt(kTutorialCompletedKey, 1);
    store.SetInt(kQuickSellTutorialKey, 1);
    // Marks today and the days after it, kDaysWithoutWheel in all: from day 100, a count of 3
    // would mark 100, 101 and 102.
    store.WriteTogether([&] {
        const int today = DateTime::Now().LocalDayNumber();
        for (int day = today; day < today + kDaysWithoutWheel; ++day) store.SetInt(DailyRewardWindow::DayKey(day), 1);
    });
    std::optional<PlayerProfile> profile = ReadProfile(store.GetString(kProfileKey));
    if (!profile) profile = CreateNewPlayerProfile();
    MarkIntroductionsSeen(*profile);
    // Runs after the flags are set and before the profile is stored, so an edit has the last word:
    // it can clear a flag again or replace the whole profile.
    if (edit) edit(*profile);
    store.SetString(kProfileKey, ToJson(*profile));
    LogIn();
}

std::optional<std::string> GameDriver::View() {
    MakeCurrent();
    // Until the main scene is loaded the answer is nullopt, and UIManager is not asked.
    if (!Scenes().IsLoaded(kMainScene)) return std::nullopt;
    return NameOf(UIManager::Instance().CurrentView());
}

std::optional<std::string> GameDriver::ProfileDocument() {
    MakeCurrent();
    if (!InventoryManager::FindProfile()) return std::nullopt;
    return InventoryManager::Instance().ProfileDocument();
}

}  // namespace torvane
