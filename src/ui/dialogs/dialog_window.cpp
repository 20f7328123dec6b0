/*
 * Fills one box with text, actions and a picture, and reports its opening and closing to
 * analytics. The various forms of box all end in the longest Show, which stores three actions and
 * resets the widgets; a tap goes to Answer, which hides the box and then runs the stored action.
 * Since that Show clears the picture and locks the dimmer, callers set these afterwards. popupName
 * carries a standard dialog's name until Hide reports and clears it.
 */
#include "ui/dialogs/dialog_window.h"

#include "core/analytics/analytics_manager.h"
#include "core/economy/economy_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

constexpr const char* kPlainName = "DialogWindow";
constexpr const char* kNoMoneyTitle = "Not enough money";
constexpr const char* kNoMoneyText = "Sell some cars or visit the shop to get more";

}  // namespace

// The handlers read the action from its member when tapped, so subscribing once serves whatever
// box is shown later.
DialogWindow::DialogWindow() : layout(BuildDialogLayout(*this, "dialog", theme::kBrand)) {
    layout.okButton->OnClick(*this, [this] { Answer(acceptedCallback); });
    layout.cancelButton->OnClick(*this, [this] { Answer(canceledCallback); });
    layout.thirdOptionButton->OnClick(*this, [this] { Answer(thirdOptionCallback); });
    layout.modal.dimmer->tapped.Subscribe(*this, [this] {
        AudioManager::Play("click");
        Answer(acceptedCallback);
    });
}

// Takes a copy, since the action may show the next box.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point.
void DialogWindow::Answer(Action action) {
    // Hiding comes first: an action that shows the next box would otherwise have it closed again
    // and its popupName cleared.
    Hide();
    if (action) action();
}

void DialogWindow::Show(std::string text, std::string title) {
    ShowPlain(std::move(text), std::move(title), "OK", {});
}

void DialogWindow::ShowError(std::string text, std::string title, std::string buttonText, Action accepted) {
    ShowPlain(std::move(text), std::move(title), std::move(buttonText), std::move(accepted));
    SetPicture("icons/warning");
}

// The longest Show locks the dimmer, so it is unlocked only afterwards; a tap beside the box then
// runs the accepted action.
void DialogWindow::ShowPlain(std::string text, std::string title, std::string buttonText, Action accepted) {
    Show(std::move(text), std::move(title), std::move(accepted), {}, std::move(buttonText), "");
    layout.modal.dimmer->SetInteractable(true);
}

void DialogWindow::Show(std::string text, std::string titleText, Action accepted, Action canceled,
                        std::string acceptedText, std::string canceledText, float frameHeight) {
    Show(std::move(text), std::move(titleText), std::move(accepted), std::move(canceled), {}, std::move(acceptedText),
         std::move(canceledText), "", frameHeight);
}

void DialogWindow::Show(std::string text, std::string titleText, Action accepted, Action canceled, Action thirdOption,
                        std::string acceptedText, std::string canceledText, std::string thirdOptionText,
                        float frameHeight) {
    // Empty actions are stored as well, so none of the previous box stays behind; Answer skips
    // them.
    acceptedCallback = std::move(accepted);
    canceledCallback = std::move(canceled);
    thirdOptionCallback = std::move(thirdOption);

    layout.modal.frame->Height(frameHeight);
    layout.modal.dimmer->SetInteractable(false);
    layout.modal.title->SetText(std::move(titleText));
    layout.message->SetText(std::move(text));
    layout.SetPicture({});
    // These tests must come before the moves below, after which the contents of the texts can no
    // longer be relied on.
    layout.cancelButton->SetActive(!canceledText.empty());
    layout.thirdOptionButton->SetActive(!thirdOptionText.empty());
    layout.okButton->SetText(std::move(acceptedText));
    layout.cancelButton->SetText(std::move(canceledText));
    layout.thirdOptionButton->SetText(std::move(thirdOptionText));
    Window::Show();
}

void DialogWindow::OnWillShow() {
    Window::OnWillShow();
    if (popupName.empty()) AnalyticsManager::Instance().LogPopupOpen({.popupName = kPlainName});
}

// The name is reported before it is cleared; clearing it makes the next plain box report as
// kPlainName again.
void DialogWindow::Hide() {
    Window::Hide();
    AnalyticsManager::Instance().LogPopupExit(popupName.empty() ? kPlainName : popupName);
    popupName.clear();
}

void DialogWindow::ShowRefill(std::string text, std::string title, std::string_view art, Action inShop) {
    const auto refill = [inShop = std::move(inShop)] {
        // The view changes before inShop runs, since that picks a section within the shop.
        UIManager::Instance().SetView(UIManager::View::Shop, "Popup");
        if (inShop) inShop();
    };
    Show(std::move(text), std::move(title), refill, {}, "REFILL", "CANCEL");
    SetPicture(art);
}

void DialogWindow::ShowInsufficientFunds(int missingCash, const std::string& isEventSubtype, const std::string& text) {
    ShowRefill(text.empty() ? kNoMoneyText : text, kNoMoneyTitle, "icons/cash",
               [] { Hooks<ShopViewHooks>().SelectCashSection(); });
    AnalyticsManager::Instance().LogPopupOpen(
        {.popupName = "MissingResources", .subtype = isEventSubtype, .missingSoftCurrency = missingCash});
    popupName = "MissingResources-SoftCurrency";
}

void DialogWindow::ShowInsufficientGems(const std::string& itemName, int missingAmount) {
    ShowRefill("Visit the shop to get more", "Not enough gems", "icons/gem",
               [] { Hooks<ShopViewHooks>().SelectGemsSection(); });
    // The price is rebuilt from the shortfall: 20 gems owned and 30 missing give 50. This holds
    // only while the profile still has the balance that the shortfall was worked out from.
    AnalyticsManager::Instance().LogMissingGems(
        {.item = itemName,
         .missingPremiumCurrency = missingAmount,
         .requiredPremiumCurrency = missingAmount + InventoryManager::Profile().premiumCurrency});
    popupName = "MissingResources-PremiumCurrency";
}

// An empty inShop opens the shop without choosing a section. On the way from BuySlot popupName is
// already empty, because Answer has hidden the box.
void DialogWindow::ShowCannotAffordSlot() {
    ShowRefill(kNoMoneyText, kNoMoneyTitle, "icons/cash", {});
}

void DialogWindow::ShowNoSlotsPopup(CarData::Style style) {
    // Read once and captured, so the sum on the button is the sum that BuySlot charges.
    const int price = Utility::GetSlotPrice(*InventoryManager::Profile().GetGarageData(style));
    const auto buySlot = [this, style, price] { BuySlot(style, price); };
    const auto quickSell = [style] {
        UIManager::Instance().SetView(UIManager::View::Garage, "Popup");
        Hooks<GarageViewHooks>().TryShowQuickSellTutorial(style);
    };
    Show(fmt::format("Would you like to purchase an additional slot in a <color=#32A8B9>{0}</color> garage, or "
                     "quick-sell one of your cars in <color=#32A8B9>{0}</color> garage?",
                     NameOf(style)),
         "No empty slots", buySlot, {}, quickSell, Utility::FormatPrice(price), "CANCEL", "QUICK SELL");
    SetPicture("icons/garage");
    popupName = "NoParkingSlotsError";
}

void DialogWindow::BuySlot(CarData::Style style, int price) {
    PlayerProfile& profile = InventoryManager::Profile();
    // The balance is compared only when the button is tapped. A price equal to it passes: 500 buys
    // a slot at 500, while 499 leads to the refill box.
    if (profile.softCurrency < price) return ShowCannotAffordSlot();

    GarageData& garage = *profile.GetGarageData(style);
    Wallet::Instance().SpendSoftCurrency(price);
    // NextSlotNumber() is evaluated for the report before the slot is added.
    Garages::Instance().AddGarageSlot(garage, {.carStyle = NameOf(style),
                                               .slotNumber = garage.NextSlotNumber(),
                                               .softCurrencyPrice = price,
                                               .location = "Popup"});
    AudioManager::Play("carBought");
}

}  // namespace torvane
