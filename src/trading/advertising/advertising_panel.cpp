#include "trading/advertising/advertising_panel.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/hooks/career_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "trading/advertising/advertising_config.h"
#include "trading/advertising/advertising_manager.h"
#include "ui/dialogs/confirm_popup.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

bool CheckGems(int price) {
    if (InventoryManager::Profile().premiumCurrency >= price) return true;
    CharacterDialogPopup::Instance().Show({.text = "Not enough gems to process purchase!"});
    return false;
}

}  // namespace

AdvertisingPanel::AdvertisingPanel() : layout(BuildAdvertisingLayout(*this)) {
    layout.close->OnClick(*this, [this] { CloseButton(); });
    for (std::size_t index = 0; index < layout.campaignButtons.size(); ++index)
        layout.campaignButtons[index]->OnClick(*this, [this, index] { CampaignButton(index); });
}

void AdvertisingPanel::OnWillShow() {
    Window::OnWillShow();
    SetCampaignStatus(InventoryManager::Profile().campaignData);
    AnalyticsManager::Instance().LogCustomEvent("advertising-panel-open", 1);
    AdvertisingManager::Instance().countDownChanged.Subscribe(whileShown, [this](const CampaignData& campaign) {
        SetCampaignStatus(campaign);
        Blink();
    });
}

// Not in OnWillHide: when a view switch closes the window, that switch must not be turned to the map.
void AdvertisingPanel::CloseButton() {
    Hide();
    UIManager::Instance().SetView(UIManager::View::Map, "Automatic");
}

void AdvertisingPanel::SetCampaignStatus(const CampaignData& campaign) {
    const bool active = campaign.isActive && campaign.timeLeftInSeconds > 0;
    blink.Kill();
    layout.activeCampaignBlink->SetActive(active);
    layout.activeCampaignBlink->SetScale(1);
    layout.activeCampaignBlink->SetAlpha(1);
    layout.statusText->SetText(std::string("Advertising campaign ") +
                               (active ? "<color=#3DB54A>Active</color>" : "<color=#7A869F>Inactive</color>"));
    layout.statusImage->SetArt(active ? "campaigns/active" : "campaigns/inactive");
    layout.timeText->SetText(active ? Utility::GetTimeString(campaign.timeLeftInSeconds) : "0:00");
}

void AdvertisingPanel::Blink() {
    Widget& mark = *layout.activeCampaignBlink;
    blink = Sequence(*this)
                .Append(mark.TweenAlpha(0, 0.5f))
                .Join(mark.TweenScale(2, 0.5f))
                .AppendCallback([&mark] { mark.SetScale(1); })
                .Append(mark.TweenAlpha(1, 0.1f));
}

void AdvertisingPanel::CampaignButton(std::size_t index) {
    const AdvertisingConfig::Campaign& campaign = Config<AdvertisingConfig>().campaign;
    const int price = campaign.prices[index];
    const int duration = campaign.campaignDurations[index];
    if (!CheckGems(price)) return;
    ConfirmPopup::Instance().Show(
        fmt::format("Are you sure you want to purchase this campaign for <b>{0} gem{1}</b>?", price,
                    price == 1 ? "" : "s"),
        [price, duration] { Purchase(price, duration); }, price);
}

void AdvertisingPanel::Purchase(int price, int duration) {
    if (!CheckGems(price)) return;
    InventoryManager::Instance().SpendPremiumCurrency(
        {.premiumCurrencyAmount = price, .type = "Advertise", .id = fmt::format("Campaign-{0}", duration)});
    InventoryManager::Profile().campaignData.PurchaseCampaign(duration);
    Hooks<CareerHooks>().ReportProgress(ChallengeType::Advertising, AdvertisingProgressParameters());
    InventoryManager::SaveProfile();
    AudioManager::Play("carBought");
    AnalyticsManager::Instance().LogCustomEvent("advertising-campaign-purchase",
                                                fmt::format("{0}-{1}", duration, price));
}

}  // namespace torvane
