/*
 * Shows the campaign's state, its time left and the wait for the next client on one card, above
 * the purchase options. Awake builds the card and subscribes to the countdown, and each tick runs
 * Refresh, which reads the profile anew.
 */
#include "trading/advertising/advertising_option.h"

#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "trading/advertising/advertising_manager.h"
#include "trading/advertising/purchase_option.h"
#include "trading/clients/bartering_manager.h"

namespace torvane {

void AdvertisingOption::Awake() {
    Background(theme::kWhite, theme::kCardRadius).Padding(24).Column(theme::kGap);
    Widget& figures = kit::Row(*this);
    state = &kit::Stat(figures, "Campaign");
    timer = &kit::Stat(figures, "Time left");
    nextClientWait = &kit::Stat(figures, "Next client");
    // The pointers are to the figures' labels; their parent widgets are what must grow to share
    // the row evenly.
    for (Label* figure : {state, timer, nextClientWait}) figure->ParentWidget()->Grow();
    AddPurchaseOptions(*this);

    AdvertisingManager::Instance().countDownChanged.Subscribe(*this, [this](const CampaignData&) { Refresh(); });
    // Ticks come only while a campaign is counted down, so without this call the figures would
    // stay blank when none runs.
    Refresh();
}

void AdvertisingOption::Refresh() {
    const CampaignData& campaign = InventoryManager::Profile().campaignData;
    state->SetText(campaign.isActive ? "Active" : "Inactive");
    state->SetColor(campaign.isActive ? theme::kGo : theme::kMuted);
    timer->SetText(Utility::GetTimeString(campaign.isActive ? campaign.timeLeftInSeconds : 0));
    // The cast drops any fraction, so 12.9 would read "12s".
    nextClientWait->SetText(std::to_string(static_cast<int>(BarteringManager::GetAndSetClientsInterval(false))) + "s");
}

}  // namespace torvane
