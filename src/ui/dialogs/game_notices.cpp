/*
 * Turns events from the interface, the wallet and the cloud save into messages to the player. When
 * the UI starts, it offers the update gift and then checks what became of the save; a due shop
 * introduction and the first failed save come through their own subscriptions. The gift goes
 * through the shared DialogWindow, the shop hint through the character's bubble, and trouble with
 * the save through Warn and its own box.
 */
#include "ui/dialogs/game_notices.h"

#include "core/inventory/inventory_manager.h"
#include "core/saving/cloud_save_manager.h"
#include "core/stats/player_stats.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/local_store.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

// The gift's text spells out this number, so both must change together.
constexpr int kUpdateRewardGems = 30;

}  // namespace

GameNotices::GameNotices(UIManager& ui) : warningBox(ui.AddWindow<DialogWindow>(UiLayer::Cover)) {
    ui.started.Subscribe(*this, [this] {
        TryShowUpdateReward();
        TellOfDamagedSave();
    });
    Wallet::Instance().shopIntroductionDue.Subscribe(*this, [this] { ShowShopIntroduction(); });
    // Once only: the game saves after every trade.
    CloudSaveManager::Instance().saveFailed.SubscribeOnce(*this, [this] { TellWhySavingFailed(); });
}

// The tests run from the widest loss to the narrowest and stop at the first that applies, so at
// most one warning is shown; a second would replace the first in warningBox.
void GameNotices::TellOfDamagedSave() {
    const InventoryManager& inventory = InventoryManager::Instance();
    if (const std::filesystem::path& file = LocalStore::Instance().DamagedFile(); !file.empty()) {
        // The cloud copy of a player below the tutorial's end is not played, and the tutorial starts again.
        const bool isCloudCopyPlayed = CloudSaveManager::Instance().isCloudCopyChosen && !inventory.needsTutorial;
        return Warn(fmt::format("The saved game on this device was damaged, so {}. The old file has been kept as {}.",
                                isCloudCopyPlayed ? "your copy saved online has been loaded" : "a new game has begun",
                                DataFolder::ShownPath(file)),
                    "Damaged save");
    }
    if (inventory.profileWasUnreadable) {
        return Warn("Your saved game could not be read, so a new one has begun. The damaged save has been kept.",
                    "Damaged save");
    }
    std::vector<std::string_view> lost;
    if (inventory.marketWasUnreadable) lost.emplace_back("the market's offers");
    // Find() may give null, in which case nothing is said of the trade history.
    if (const PlayerStats* stats = PlayerStats::Find(); stats && stats->wasUnreadable) {
        lost.emplace_back("your trade history");
    }
    if (lost.empty()) return;
    // With both parts lost the list reads "the market's offers and your trade history"; with one
    // there is no "and".
    Warn(
        fmt::format("Part of your saved game could not be read and has begun anew: {}. The damaged copy has been kept.",
                    fmt::join(lost, " and ")),
        "Damaged save");
}

// The cause is read from LocalStore when the event arrives; one without a case of its own gets the
// general sentence.
void GameNotices::TellWhySavingFailed() {
    using Problem = LocalStore::WriteProblem;
    const auto why = [] {
        switch (LocalStore::Instance().LastWriteProblem()) {
            case Problem::Busy:
                return "Another program is using the saved game. Close it, and the game will save again at the next "
                       "chance.";
            case Problem::Full:
                return "Free some space on this device, or it may be lost.";
            case Problem::ReadOnly:
                return "The saved game's file cannot be written to, so it may be lost.";
            default:
                return "The device could not write it, so it may be lost.";
        }
    };
    Warn(fmt::format("Your progress could not be saved. {}", why()), "Cannot save");
}

void GameNotices::TryShowUpdateReward() {
    PlayerProfile& profile = InventoryManager::Profile();
    if (!InventoryManager::Instance().showRewardForUpdate || profile.didReceiveRewardForUpdate264) return;
    const auto giveGems = [] { Hooks<GemRewardHooks>().ShowGemReward(kUpdateRewardGems); };
    // The empty cancel text leaves out that button and this Show locks the dimmer, so CONTINUE is
    // the one answer, and it hands out the gems.
    DialogWindow::Instance().Show(
        "Oops, we're sorry for the bugged challenges in the last release. To make it up for you, here are 30 extra "
        "gems as a gift. Thanks for sticking with us!",
        "Update reward", giveGems, {}, "CONTINUE", "");
    DialogWindow::Instance().SetPicture("icons/gift");
    // Set when the box is shown, not when the gems are given, so the offer is not repeated for
    // this profile.
    profile.didReceiveRewardForUpdate264 = true;
}

void GameNotices::ShowShopIntroduction() {
    const auto goToShop = [] {
        UIManager::Instance().SetView(UIManager::View::Shop, "Popup");
        Hooks<ShopViewHooks>().SelectCashSection();
    };
    // LATER has no action and merely closes the bubble; GO TO SHOP is the second option and runs
    // goToShop.
    CharacterDialogPopup::Instance().ShowChoice(
        {.text = "Do you need more cash? You can buy some money for gems in the shop.", .acceptButtonText = "LATER"},
        "GO TO SHOP", goToShop);
}

void GameNotices::Warn(std::string text, std::string title) {
    warningBox.BringToFront();
    warningBox.Show(std::move(text), std::move(title));
    // Must follow Show, which clears the picture.
    warningBox.SetPicture("icons/warning");
}

}  // namespace torvane
