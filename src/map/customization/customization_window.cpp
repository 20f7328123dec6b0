/*
 * Lets the player try out logos, billboards and a name, and applies them on request. Tapping a
 * tile changes just the panel's selection and preview; the profile is changed only through the
 * apply buttons, which both go by way of AcquireThen. Tiles are made once in Initialize, and each
 * opening refreshes their badges and returns the selections and the name to what the profile
 * holds. The two panels differ in their type and widgets, so the same methods serve both.
 */
#include "map/customization/customization_window.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "map/customization/customization_tile.h"
#include "platform/kit/choices.h"
#include "platform/kit/text_field.h"
#include "platform/text/graphemes.h"
#include "platform/text/profanity_filter.h"
#include "ui/dialogs/confirm_popup.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

constexpr const char* kPopupName = "Customization";

}  // namespace

CustomizationWindow::CustomizationWindow() : layout(BuildCustomizationLayout(*this)) {
    layout.close->OnClick(*this, [this] { Hide(); });
    layout.dimmer->tapped.Subscribe(*this, [this] { Hide(); });
    layout.tabs->changed.Subscribe(*this, [this](int index) { OpenPanel(index == 0); });
    layout.inputText->changed.Subscribe(*this, [this](const std::string& name) { ShowName(name); });
    layout.logo.apply->Silent().OnClick(*this, [this] { ApplyButton(); });
    layout.billboard.apply->OnClick(*this, [this] { ApplyBillboardButton(); });
    OpenPanel(true);
}

void CustomizationWindow::Initialize() {
    Window::Initialize();
    for (Panel* panel : {&logos, &billboards}) {
        for (const CustomizationOption& option : CustomizationManager::Instance().Options(panel->type)) {
            auto& tile = panel->layout.tiles->Add<CustomizationTile>(panel->type, option);
            // The option is a reference into the manager's list, so its address outlives the loop
            // and is the same one that the tile holds. Select depends on that when it compares
            // addresses.
            tile.chosen.Subscribe(*this, [panel, &option] { Select(*panel, &option); });
        }
    }
}

void CustomizationWindow::Show(bool shouldOpenLogoCustomization) {
    Window::Show();
    OpenPanel(shouldOpenLogoCustomization);
}

void CustomizationWindow::OnWillShow() {
    Window::OnWillShow();
    const CustomizationManager& manager = CustomizationManager::Instance();
    const CustomizationData& data = InventoryManager::Profile().customizationData;
    RefreshTiles(logos);
    RefreshTiles(billboards);
    const CustomizationOption* logo = manager.GetCustomisation(data.customizationOptionId);
    // The logo selection falls back to the first option, so it is not null once the window has
    // opened, and ApplyButton can use it unchecked.
    Select(logos, logo ? logo : &manager.Options(logos.type).front());
    // This one may be null when the profile's id matches no billboard. The preview then shows the
    // first billboard, but no tile is outlined and the apply button does nothing.
    Select(billboards, manager.FindOption(billboards.type, data.billboardOptionId));
    layout.inputText->SetText(data.dealershipName);
    ShowName(data.dealershipName);
    UIManager::Instance().HideIfShown(UIManager::Role::Leaderboard);
    AnalyticsManager::Instance().LogPopupOpen({.popupName = kPopupName});
}

void CustomizationWindow::OnWillHide() {
    Window::OnWillHide();
    AnalyticsManager::Instance().LogPopupExit(kPopupName);
}

// Serves the constructor, Show and a tap on a tab alike, so the marked tab and the visible panel
// stay in agreement.
void CustomizationWindow::OpenPanel(bool shouldOpenLogoCustomization) {
    layout.tabs->Select(shouldOpenLogoCustomization ? 0 : 1);
    layout.logo.panel->SetActive(shouldOpenLogoCustomization);
    layout.billboard.panel->SetActive(!shouldOpenLogoCustomization);
}

void CustomizationWindow::RefreshTiles(const Panel& panel) {
    for (CustomizationTile* tile : panel.layout.tiles->Children<CustomizationTile>()) tile->Show();
}

void CustomizationWindow::Select(Panel& panel, const CustomizationOption* option) {
    panel.selection = option;
    const CustomizationOption& shown = option ? *option : CustomizationManager::Instance().Options(panel.type).front();
    panel.layout.preview->SetArt(shown.logoImage);
    for (CustomizationTile* tile : panel.layout.tiles->Children<CustomizationTile>()) {
        // Compares addresses rather than ids, which works because both sides point into the same
        // list. With a null option every outline goes off.
        tile->SetOutline(&tile->option == option);
    }
}

void CustomizationWindow::ShowName(const std::string& dealershipName) {
    layout.dealershipNameText->SetText(dealershipName);
}

void CustomizationWindow::ApplyButton() {
    const std::string name = layout.inputText->Text();
    // A name that nothing of shows would leave the signs blank.
    if (!HasVisibleCharacter(name) || PerGame<ProfanityFilter>().ContainsProfanity(name)) {
        DialogWindow::Instance().Show("That name contains inappropriate language and cannot be used.", "Language!");
        return;
    }
    // The id and name are copied into the action, because it may run only after the player has
    // confirmed, and by then the selection or the text may be different.
    const int id = logos.selection->id;
    AcquireThen(logos, [id, name] { InventoryManager::Instance().ChangeCustomization(id, name); });
    AudioManager::Play("click");
    AnalyticsManager::Instance().LogCustomEvent("logo-customization", fmt::format("{}_{}", name, id));
}

void CustomizationWindow::ApplyBillboardButton() {
    if (!billboards.selection) return;
    const int id = billboards.selection->id;
    AcquireThen(billboards, [id] { InventoryManager::Instance().ChangeBillboard(id); });
    AnalyticsManager::Instance().LogCustomEvent("billboard-customization", std::to_string(id));
}

// Makes sure that the option is the player's and then runs the given action. A free or owned
// option is taken at once, one that is too dear leads to the dialog for missing gems, and any
// other waits for a yes in the popup. In the last two cases nothing has changed in the profile
// when this returns.
void CustomizationWindow::AcquireThen(const Panel& panel, const Action& use) {
    const CustomizationOption& option = *panel.selection;
    const bool isLogo = panel.type == CustomizationType::Logo;
    const std::string kind = isLogo ? "Logo" : "Billboard";
    // The action is captured by copy, since the caller's own is gone by the time the popup is
    // answered. The option is the one selected now, whatever is tapped later.
    const auto take = [&panel, &option, isLogo, kind, use] {
        InventoryManager& inventory = InventoryManager::Instance();
        // An owned option skips both steps and is merely put to use. A free one is acquired
        // without any payment, and from then on carries the badge for owned.
        if (!CustomizationManager::IsOwned(panel.type, option.id)) {
            isLogo ? inventory.AcquireCustomisationOption(option.id)
                   : inventory.AcquireBillboardCustomizationOption(option.id);
            if (option.price > 0) {
                inventory.wallet.SpendPremiumCurrency({.premiumCurrencyAmount = option.price,
                                                       .type = "Exclusive",
                                                       .subtype = kind,
                                                       .id = std::to_string(option.id)});
                AudioManager::Play("carBought");
            }
        }
        use();
        // Saved once, after the option, the payment and the change are all in the profile. The
        // tiles come next, because their badges are read from it.
        InventoryManager::SaveProfile();
        RefreshTiles(panel);
        panel.layout.preview->PunchScale(0.12f, 0.4f, 6);
    };

    // Positive when the player is short: a price of 50 with 30 gems leaves 20 missing. With
    // exactly 50 it is 0, and the purchase can go ahead.
    const int missingGems = option.price - InventoryManager::Profile().premiumCurrency;
    // Tested before the gems, so that an owned option can be applied again by a player who could
    // no longer pay for it.
    if (option.price == 0 || CustomizationManager::IsOwned(panel.type, option.id)) {
        take();
    } else if (missingGems > 0) {
        DialogWindow::Instance().ShowInsufficientGems("Customization" + kind, missingGems);
    } else {
        const std::string question =
            fmt::format("Are you sure you want to purchase this {} for <b>{} gem{}</b>?", isLogo ? "logo" : "billboard",
                        option.price, option.price == 1 ? "" : "s");
        ConfirmPopup::Instance().Show(question, Guard(take), option.price);
    }
}

}  // namespace torvane
