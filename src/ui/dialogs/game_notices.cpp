#include "ui/dialogs/game_notices.h"

#include "core/inventory/inventory_manager.h"
#include "core/saving/cloud_save_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/local_store.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
GameNotices::GameNotices(UIManager& ui) : warningBox(ui.AddWindow<DialogWindow>(UiLayer::Cover)) {
    ui.started.Subscribe(*this, [this] {
        TryShowUpdateReward();
        TellOfTheSave();
    });
    Wallet::Instance().shopIntroductionDue.Subscribe(*this, [this] { ShowShopIntroduction(); });
    // Once only: the game saves after every trade.
    CloudSaveManager::Instance().saveFailed.SubscribeOnce(
        *this, [this](LocalStore::WriteProblem problem) { TellWhySavingFailed(problem); });
}

namespace {

constexpr int kUpdateRewardGems = 30;

std::string Describe(const SaveNotice& notice) {
    using enum SaveNotice::Kind;
    const std::string kept = notice.keptFile.empty() ? "" : DataFolder::ShownPath(notice.keptFile);
    const char* outcome = notice.isCloudCopyPlayed ? "your copy saved online has been loaded" : "a new game has begun";
    switch (notice.kind) {
        case DamagedStore:
            return fmt::format("The saved game on this device was damaged, so {}. The old file has been kept as {}.",
                               outcome, kept);
        case EmptyStore:
            return fmt::format("The saved game on this device was empty, so {}.", outcome);
        case UnreadableProfile:
            return "Your saved game could not be read, so a new one has begun. The damaged save has been kept.";
        case UnreadableParts: {
            std::vector<std::string_view> lost;
            if (notice.isMarketLost) lost.emplace_back("the market's offers");
            if (notice.isHistoryLost) lost.emplace_back("your trade history");
            return fmt::format(
                "Part of your saved game could not be read and has begun anew: {}. The damaged copy has been kept.",
                fmt::join(lost, " and "));
        }
        case DamagedDeviceRecord:
            return fmt::format(
                "This device's sign-in record was damaged, so it has signed in online as a new player. The old record "
                "has been kept as {}.",
                kept);
        case ChangesWritten:
            return "Your last progress could not be saved when the game closed. It was kept, and has been saved now.";
        case ChangesLeftOut:
            return kept.empty() ? "Progress that could not be saved when the game closed has not been restored, "
                                  "because your saved game has changed since."
                                : fmt::format(
                                      "Progress that could not be saved when the game closed has been "
                                      "damaged and is lost. The file has been kept as {}.",
                                      kept);
    }
    return {};
}

const char* TitleOf(const SaveNotice& notice) {
    switch (notice.kind) {
        case SaveNotice::Kind::DamagedDeviceRecord:
            return "Signed in anew";
        case SaveNotice::Kind::ChangesWritten:
            return "Progress restored";
        case SaveNotice::Kind::ChangesLeftOut:
            return "Progress lost";
        default:
            return "Damaged save";
    }
}

const char* WhyNotSaved(LocalStore::WriteProblem problem) {
    switch (problem) {
        case LocalStore::WriteProblem::Busy:
            return "Another program is using the saved game. Close it, and the game will save again at the next "
                   "chance.";
        case LocalStore::WriteProblem::Full:
            return "Free some space on this device, or it may be lost.";
        case LocalStore::WriteProblem::ReadOnly:
            return "The saved game's file cannot be written to, so it may be lost.";
        default:
            return "The device could not write it, so it may be lost.";
    }
}

}  // namespace

void GameNotices::TellOfTheSave() {
    const std::vector<SaveNotice> notices = CloudSaveManager::Instance().StartNotices();
    if (notices.empty()) return;
    std::vector<std::string> texts;
    texts.reserve(notices.size());
    for (const SaveNotice& notice : notices) texts.push_back(Describe(notice));
    Warn(fmt::format("{}", fmt::join(texts, "\n\n")), TitleOf(notices.front()));
}

void GameNotices::TellWhySavingFailed(LocalStore::WriteProblem problem) {
    Warn(fmt::format("Your progress could not be saved. {}", WhyNotSaved(problem)), "Cannot save");
}

void GameNotices::TryShowUpdateReward() {
    PlayerProfile& profile = InventoryManager::Profile();
    if (!InventoryManager::Instance().showRewardForUpdate || profile.didReceiveRewardForUpdate264) return;
    const auto giveGems = [] { Hooks<GemRewardHooks>().ShowGemReward(kUpdateRewardGems); };
    DialogWindow::Instance().Show(
        "Oops, we're sorry for the bugged challenges in the last release. To make it up for you, here are 30 extra "
        "gems as a gift. Thanks for sticking with us!",
        "Update reward", giveGems, {}, "CONTINUE", "");
    DialogWindow::Instance().SetPicture("icons/gift");
    profile.didReceiveRewardForUpdate264 = true;
}

void GameNotices::ShowShopIntroduction() {
    const auto goToShop = [] {
        UIManager::Instance().SetView(UIManager::View::Shop, "Popup");
        Hooks<ShopViewHooks>().SelectCashSection();
    };
    CharacterDialogPopup::Instance().ShowChoice(
        {.text = "Do you need more cash? You can buy some money for gems in the shop.", .acceptButtonText = "LATER"},
        "GO TO SHOP", goToShop);
}

void GameNotices::Warn(std::string text, std::string title) {
    warningBox.BringToFront();
    warningBox.Show(std::move(text), std::move(title));
    warningBox.SetPicture("icons/warning");
}

}  // namespace torvane
