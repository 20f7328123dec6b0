/*
 * Handles three kinds of shop tile: gem packs for money, cash packs for gems, and a series of
 * videos with a bonus at its end. The owner creates the tiles and calls Set on the first two
 * kinds, again whenever prices or parameters may have changed, so Set has to bear being repeated.
 * Taps go on to the ad, purchase or wallet services. The video series keeps its progress in the
 * player profile and works out its look from there.
 */
#include "services/shop/pack_panels.h"

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "services/purchases/ads_manager.h"
#include "services/purchases/iap_controller.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/rewards/reward_helper.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

constexpr const char* kFirstPurchaseText = "First time purchase";
constexpr const char* kDoubleValueText = "2x Value";
constexpr int kVideosInSeries = 5;
constexpr int kSeriesGems = 16;

}  // namespace

// The initializers lean on each other in the order in which the class declares the fields: isVideo
// picks the ID, and the ID names the tile's button. Position 0 is the video tile; position 3 gives
// the product gemPack3 and the art shop/gems_3.
GemPackPanel::GemPackPanel(int position)
    : isVideo(position == 0),
      currentID(isVideo ? "video" : fmt::format("gemPack{}", position)),
      layout(isVideo
                 ? BuildPackTile(*this, currentID, "shop/free_gems", theme::kBrand, theme::kBrand)
                 : BuildPackTile(*this, currentID, fmt::format("shop/gems_{}", position), theme::kGems, theme::kGo)) {
    if (isVideo) layout.button->Icon("glyphs/video", 44).SetText("WATCH AD");
    layout.button->OnClick(*this, [this] { ButtonTapped(); });
    // A purchase ends the first-time offer, so the tile is set again with its own amount to drop
    // the badge and the struck-out number.
    InventoryManager::Instance().OnSuccessfulPurchase.Subscribe(*this, [this](const std::string& productId) {
        if (productId == currentID) Set(currentAmount);
    });
}

void GemPackPanel::Set(int amount) {
    currentAmount = amount;
    // The video tile has no price to show, and its badge and old amount stay inactive as the
    // layout left them.
    if (isVideo) return layout.amountText->SetText(fmt::format("{} FREE GEMS", amount));

    wasProductPurchased = InventoryManager::Instance().WasProductPurchased(currentID);
    // The 64-bit factor widens the product below, so a large amount does not overflow an int.
    const std::int64_t factor = wasProductPurchased ? 1 : IAPController::kFirstPurchaseFactor;
    layout.amountText->SetText(Utility::FormatToThousands(amount * factor));
    layout.oldAmountText->SetText("<s>" + Utility::FormatToThousands(amount) + "</s>");
    layout.oldAmountText->SetActive(!wasProductPurchased);
    layout.promoBadge->SetActive(!wasProductPurchased);
    // The price stays blank while the store has not reported one; a later Set fills it in.
    layout.button->SetText(IAPController::Instance().GetProductPrice(currentID).value_or(""));
    // Set runs many times over a tile's life. Without this each run would leave one more endless
    // loop, and a pack just bought would go on swapping its badge text.
    promoBadgeSequence.Kill();
    if (!wasProductPurchased) AnimateBadge();
}

void GemPackPanel::AnimateBadge() {
    Label& badge = *layout.promoBadge;
    badge.SetText(kFirstPurchaseText);
    const auto swapText = [&badge] {
        badge.SetText(badge.Text() == kFirstPurchaseText ? kDoubleValueText : kFirstPurchaseText);
    };
    // One round lasts 2.3 seconds: a pause of 2, then a punch of 0.3. The callback at 2.15 falls
    // in the middle of the punch, so the text changes while the badge moves.
    promoBadgeSequence = Sequence(*this)
                             .AppendInterval(2)
                             .Append(badge.PunchScale(0.1f, 0.3f))
                             .InsertCallback(2.15f, swapText)
                             .Loops(kForever);
}

void GemPackPanel::ButtonTapped() {
    if (isVideo) return AdsManager::Instance().ShowRewardedAd(AdRewardType::FreeGems, 0);
    // The tiles share one controller, so the origin has to be set for this tile before the
    // purchase begins.
    IAPController::Instance().SetEffectOrigin(*this);
    IAPController::Instance().BuyProductId(
        {.iapId = currentID, .location = "Shop", .promotionType = wasProductPurchased ? "None" : "FirstPurchaseX2"},
        {});
}

// Positions count from 0 here but the names from 1: position 0 becomes cashPack1 with the art
// shop/cash_1.
CashPackPanel::CashPackPanel(int position)
    : layout(BuildPackTile(*this, fmt::format("cashPack{}", position + 1), fmt::format("shop/cash_{}", position + 1),
                           theme::kGo, theme::kGems)) {
    // Silent, because ButtonTapped plays a sound of its own, one for a sale and another for a
    // refusal.
    layout.button->Icon("icons/gem").Silent().OnClick(*this, [this] { ButtonTapped(); });
}

void CashPackPanel::Set(int amount, int price) {
    currentAmount = amount;
    currentPrice = price;
    layout.amountText->SetText("$" + Utility::FormatToThousands(amount));
    layout.button->SetText(std::to_string(price));
}

void CashPackPanel::ButtonTapped() {
    // With a price of 50 and 30 gems in the profile, 20 are missing and the dialog is given that
    // number. Exactly enough gems leave 0 missing and go on to the sale.
    if (const int missing = currentPrice - InventoryManager::Profile().premiumCurrency; missing > 0) {
        DialogWindow::Instance().ShowInsufficientGems(fmt::format("CashPack-{}", currentAmount), missing);
        return AudioManager::Play("wrongOffer");
    }
    AudioManager::Play("click");
    // The cash is promised first, so that no save holds the payment without it.
    RewardHelper::AddSoftCurrency(currentAmount, *this);
    Wallet::Instance().SpendPremiumCurrency(
        {.premiumCurrencyAmount = currentPrice, .type = "SoftCurrency", .subtype = std::to_string(currentAmount)});
    AnalyticsManager::Instance().LogCustomEvent("cash-pack-purchase",
                                                fmt::format("{}-{}", currentPrice, currentAmount));
    InventoryManager::SaveProfile();
}

MultipleAdsWatchedGemPanel::MultipleAdsWatchedGemPanel()
    : layout(BuildVideoSeriesTile(*this, kVideosInSeries, kSeriesGems)) {
    layout.watchAdButton->OnClick(*this,
                                  [] { AdsManager::Instance().ShowRewardedAd(AdRewardType::RewardedAdsGemPack, 0); });
    layout.claimRewardButton->OnClick(*this, [this] { ClaimRewardButton(); });
    AdsManager::Instance().rewardedAdGemPackWatched.Subscribe(*this, [this](int seen) { OnRewardedAdWatched(seen); });
    // Replays the saved count, so a series that is half done or waits for its claim looks the same
    // after a restart.
    OnRewardedAdWatched(InventoryManager::Profile().rewardedAdsGemPackSeen);
}

// Turns the running total of videos into the state of the present series. The total is not reset
// here, so the remainder tells the progress: 7 videos give 7 % 5 = 2. A remainder of 0 can mean
// none seen yet, complete, or already claimed, and the next lines tell these apart.
void MultipleAdsWatchedGemPanel::OnRewardedAdWatched(int seenAdNumber) {
    PlayerProfile& profile = InventoryManager::Profile();
    int watched = seenAdNumber % kVideosInSeries;
    // The first video of a new series opens the next claim, but not while an earlier bonus is
    // still waiting.
    if (watched > 0 && !profile.rewardedAdGemPackAvailable) profile.rewardedAdGemPackClaimed = false;
    // A total of 5 with the bonus unclaimed becomes 5 watched, which fills the row; after the
    // claim the same total stays at 0. The test for a total above 0 keeps a new player from being
    // offered a bonus.
    if (watched == 0 && seenAdNumber > 0 && !profile.rewardedAdGemPackClaimed) watched = kVideosInSeries;

    const bool isComplete = watched == kVideosInSeries;
    if (isComplete) profile.rewardedAdGemPackAvailable = true;
    layout.ShowWatched(watched);
    layout.rewardDescription->SetActive(!isComplete);
    layout.claimRewardButton->SetActive(isComplete);
    // The button rests until the bonus is claimed, as a sixth video would move the remainder on to
    // 1 and the row would no longer count as complete.
    layout.watchAdButton->SetInteractable(!isComplete);
}

void MultipleAdsWatchedGemPanel::ClaimRewardButton() {
    PlayerProfile& profile = InventoryManager::Profile();
    AnalyticsManager::Instance().LogCustomEvent("rewarded-gem-pack-claimed", profile.rewardedAdsGemPackSeen);
    // Both flags must change before the refresh below, which reads them. Otherwise a total of 5
    // would still count as complete and the claim button would stay.
    profile.rewardedAdGemPackClaimed = true;
    profile.rewardedAdGemPackAvailable = false;
    Wallet::Instance().AddPremiumCurrency(kSeriesGems);
    RewardHelper::ShowPremiumCurrency(kSeriesGems, *this);
    // This takes the button away before a second tap can reach it.
    OnRewardedAdWatched(profile.rewardedAdsGemPackSeen);
    InventoryManager::SaveProfile();
}

}  // namespace torvane
