/*
 * Sells advertising campaigns for gems, with one card per configured campaign. The button leads
 * through a gem check and a confirmation to Purchase, which takes the gems, starts the campaign,
 * reports challenge progress and saves the profile. Price and duration come from the configuration
 * by index.
 */
#include "trading/advertising/purchase_option.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/hooks/career_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "trading/advertising/advertising_config.h"
#include "ui/dialogs/confirm_popup.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

// Besides answering, it tells the player about the shortage, so callers simply return on false.
bool CheckGems(int price) {
    if (InventoryManager::Profile().premiumCurrency >= price) return true;
    CharacterDialogPopup::Instance().Show({.text = "Not enough gems to process purchase!"});
    return false;
}

}  // namespace

// `index` is used unchecked in all four lists. AdvertisingConfig validates that they are equally
// long, so an index valid for prices is valid for the others.
PurchaseOption::PurchaseOption(std::size_t index) : index(index) {
    const AdvertisingConfig::Campaign& campaign = Config<AdvertisingConfig>().campaign;
    Row(theme::kGap).Background(theme::kWhite, 28).Border(theme::kMist, 3).Padding({16, 14, 24, 14});
    kit::PictureFrame(*this, 140, 140).SetArt(campaign.pictures[index]);
    Widget& texts = kit::Column(*this, 4).Grow();
    kit::Heading(texts, campaign.names[index]).FontSize(44);
    Widget& duration = kit::Row(texts, 10);
    kit::Glyph(duration, "clock", 36, theme::kMuted);
    kit::Caption(duration, Utility::GetFormattedTimeText(campaign.campaignDurations[index])).FontSize(34);
    SolidButton& buy = kit::Button(*this, std::to_string(campaign.prices[index]), theme::kGems).Icon("icons/gem");
    // The index in the name tells the otherwise identical buy buttons apart.
    buy.Named("campaign-" + std::to_string(index)).Width(230).OnClick(*this, [this] { CampaignButton(); });
}

void PurchaseOption::CampaignButton() const {
    const AdvertisingConfig::Campaign& campaign = Config<AdvertisingConfig>().campaign;
    const int price = campaign.prices[index];
    const int duration = campaign.campaignDurations[index];
    // Checked before the dialog, so the player is not asked to confirm something they cannot pay
    // for.
    if (!CheckGems(price)) return;
    ConfirmPopup::Instance().Show(
        fmt::format("Are you sure you want to purchase this campaign for <b>{0} gem{1}</b>?", price,
                    price == 1 ? "" : "s"),
        [price, duration] { Purchase(price, duration); }, price);
}

void PurchaseOption::Purchase(int price, int duration) {
    // Checked again because the balance may have changed while the confirmation was open.
    if (!CheckGems(price)) return;
    // Campaigns are identified by their duration: one of 3,600 seconds is recorded as
    // "Campaign-3600". Two campaigns of equal length would share an id.
    Wallet::Instance().SpendPremiumCurrency(
        {.premiumCurrencyAmount = price, .type = "Advertise", .id = fmt::format("Campaign-{0}", duration)});
    InventoryManager::Profile().campaignData.PurchaseCampaign(duration);
    Hooks<CareerHooks>().ReportProgress(ChallengeType::Advertising, AdvertisingProgressParameters());
    // Saved only after the payment, the campaign and the challenge progress are all in the
    // profile, so that one save covers them together.
    InventoryManager::SaveProfile();
    AudioManager::Play("carBought");
    // Duration comes first, then price: 3,600 seconds for 5 gems is logged as "3600-5".
    AnalyticsManager::Instance().LogCustomEvent("advertising-campaign-purchase",
                                                fmt::format("{0}-{1}", duration, price));
}

void AddPurchaseOptions(Widget& parent) {
    const std::size_t count = Config<AdvertisingConfig>().campaign.prices.size();
    for (std::size_t index = 0; index < count; ++index) parent.Add<PurchaseOption>(index);
}

}  // namespace torvane
