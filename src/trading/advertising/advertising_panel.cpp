/*
 * Keeps the agency window in step with the campaign while it is shown. Opening sets the status at
 * once, and after that every countdown tick sets it again and plays one blink. Buying is left to
 * the purchase options inside the layout.
 */
#include "trading/advertising/advertising_panel.h"

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "trading/advertising/advertising_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

AdvertisingPanel::AdvertisingPanel() : layout(BuildAdvertisingLayout(*this)) {
    layout.close->OnClick(*this, [this] { CloseButton(); });
}

void AdvertisingPanel::OnWillShow() {
    Window::OnWillShow();
    // Fills the window before the first tick, which may be up to a second away or, without a
    // campaign, not come at all.
    SetCampaignStatus(InventoryManager::Profile().campaignData);
    AnalyticsManager::Instance().LogCustomEvent("advertising-panel-open", 1);
    // Tied to `whileShown`, so a hidden window does no work on ticks and reopening does not add a
    // second subscription.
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
    // Both are checked, so a campaign with no time left already shows as inactive.
    const bool active = campaign.isActive && campaign.timeLeftInSeconds > 0;
    // The running blink must end before the mark is reset; otherwise it would go on changing the
    // scale and alpha set below.
    blink.Kill();
    layout.activeCampaignBlink->SetActive(active);
    layout.activeCampaignBlink->SetScale(1);
    layout.activeCampaignBlink->SetAlpha(1);
    layout.statusText->SetText(std::string("Advertising campaign ") +
                               (active ? "<color=#3DB54A>Active</color>" : "<color=#7A869F>Inactive</color>"));
    layout.statusImage->SetArt(active ? "campaigns/active" : "campaigns/inactive");
    layout.timeText->SetText(active ? Utility::GetTimeString(campaign.timeLeftInSeconds) : "0:00");
}

// Fades the mark out while it doubles in size, then restores the size unseen and fades it back in.
// The 0.6 seconds fit between two ticks, and SetCampaignStatus has ended the previous blink by
// then.
void AdvertisingPanel::Blink() {
    Widget& mark = *layout.activeCampaignBlink;
    blink = Sequence(*this)
                .Append(mark.TweenAlpha(0, 0.5f))
                .Join(mark.TweenScale(2, 0.5f))
                .AppendCallback([&mark] { mark.SetScale(1); })
                .Append(mark.TweenAlpha(1, 0.1f));
}

}  // namespace torvane
