#include "services/links/linking_manager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/cars/car_generators.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/profile/saved_documents.h"
#include "core/remote/remote_config_manager.h"
#include "platform/host/deep_links.h"
#include "platform/http/url.h"
#include "platform/storage/local_store.h"
#include "trading/advertising/advertising_panel.h"
#include "trading/garage/quick_sell.h"
#include "trading/market/auctions_manager.h"
#include "trading/market/offer_generators.h"
#include "ui/rewards/reward_window.h"

namespace torvane {
namespace {

// Links come from anyone, so what they ask for stays within what the game offers by itself: a promoted car at no less
// than the market's own cheapest super deal and never below its quick-sale price, and gifts that together give no more
// than the shop's largest pack of each currency.
int LargestPack(const std::vector<int>& amounts, const std::vector<int>& defaults) {
    return std::ranges::max(amounts.empty() ? defaults : amounts);
}

// The same actions make the same link, however the address spells them.
std::string LinkId(const std::vector<DeeplinkAction>& actions) {
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a.
    for (const unsigned char byte : ToJson(actions)) hash = (hash ^ byte) * 1099511628211ULL;
    return fmt::format("{:016x}", hash);
}

std::vector<std::string> ClaimedLinks() {
    return FromJson<std::vector<std::string>>(LocalStore::Instance().GetString(LinkingManager::kClaimedLinksKey))
        .value_or(std::vector<std::string>());
}

void RememberClaim(std::string id) {
    std::vector<std::string> claimed = ClaimedLinks();
    claimed.push_back(std::move(id));
    if (claimed.size() > LinkingManager::kClaimsKept)
        claimed.erase(claimed.begin(), claimed.end() - LinkingManager::kClaimsKept);
    WriteDocument(LinkingManager::kClaimedLinksKey, ToJson(claimed));
}

bool IsGift(std::string_view key) {
    return key == "free-gems" || key == "free-cash";
}

struct DeeplinkActionsList {
    LenientList<DeeplinkAction> deeplinkActions;

    JSON_FIELDS(deeplinkActions)
};

struct CarAdvertisement {
    std::string carName = "none";
    float priceMultiplier = 1;

    JSON_FIELDS(carName, priceMultiplier)
};

}  // namespace

std::vector<DeeplinkAction> ReadDeeplinkActions(std::string_view url) {
    const std::size_t mark = url.find('?');
    if (mark == std::string_view::npos) return {};
    url.remove_prefix(mark + 1);
    return FromJson<DeeplinkActionsList>(UrlUnescape(url.substr(0, url.find('?'))))
        .value_or(DeeplinkActionsList())
        .deeplinkActions.items;
}

void LinkingManager::StartListening() {
    // A gift or a change of view in the middle of a lesson would strand it, so links wait for the tutorial's end.
    StartRoutine([this]() -> Routine {
        co_await Until([] { return !IsTutorialRunning(); });
        DeepLinks::Instance().Listen(*this, [this](const std::string& url) { OnDeepLinkActivated(url); });
    });
}

void LinkingManager::OnDeepLinkActivated(const std::string& url) {
    if (url.size() > kLongestLink) {
        ReportWarning(fmt::format("A link of {} bytes was refused", url.size()));
        return;
    }
    const std::vector<DeeplinkAction> actions = ReadDeeplinkActions(url);
    if (actions.size() > kMostActions) {
        ReportWarning(fmt::format("A link of {} actions was refused", actions.size()));
        return;
    }
    Delivery delivery = NewDelivery();
    delivery.linkId = LinkId(actions);
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(actions.size());
    for (const DeeplinkAction& action : actions) pairs.emplace_back(action.actionKey, action.actionValue);
    HandleActions(pairs, delivery);
}

void LinkingManager::HandleCloudMessageData(const std::vector<std::pair<std::string, std::string>>& data) {
    if (!IsTutorialCompleted()) return;
    if (data.size() > kMostActions) {
        ReportWarning(fmt::format("A message of {} actions was refused", data.size()));
        return;
    }
    Delivery delivery = NewDelivery();
    HandleActions(data, delivery);
}

void LinkingManager::HandlePairData(const std::string& key, const std::string& value) {
    Delivery delivery = NewDelivery();
    HandleActions({{key, value}}, delivery);
}

LinkingManager::Delivery LinkingManager::NewDelivery() {
    const Parameters& packs = RemoteConfigManager::Instance().parameters;
    return {.gemsLeft = LargestPack(packs.gemAmounts, Parameters().gemAmounts),
            .cashLeft = LargestPack(packs.cashAmounts, Parameters().cashAmounts)};
}

void LinkingManager::HandleActions(const std::vector<std::pair<std::string, std::string>>& actions,
                                   Delivery& delivery) {
    for (const auto& [key, value] : actions) HandleAction(key, value, delivery);
    // Once for all the cars, so that a long list is not saved and sorted again for each.
    AuctionsManager::Instance().AddAdvertisements(std::move(delivery.cars));
}

void LinkingManager::HandleAction(const std::string& key, const std::string& value, Delivery& delivery) {
    if (key == "auctions-car" && !OfferCar(value, delivery)) return;
    if (IsGift(key) && !OfferCurrency(value, key == "free-gems", delivery)) return;
    if (key == "set-view" && !SwitchView(value)) return;
    AnalyticsManager::Instance().LogCustomEvent("push-reward-granted", key);
}

bool LinkingManager::OfferCar(const std::string& value, Delivery& delivery) {
    // A car whose link says nothing readable comes at the market's cheapest super deal.
    const CarAdvertisement fallback{.priceMultiplier = Utility::kLowestSuperDealShare};
    const CarAdvertisement wanted =
        HoldsDocument(value) ? FromJson<CarAdvertisement>(value).value_or(fallback) : fallback;
    // Also false for NaN. A share of 1 or more is the market's own business: it draws one of its usual super deals.
    if (!(wanted.priceMultiplier >= Utility::kLowestSuperDealShare)) {
        ReportWarning(fmt::format("A link's car at {} of its value was refused", wanted.priceMultiplier));
        return false;
    }
    AdvertisementPtr offer = Utility::GetSuperDealMarketOffer(Utility::kAnyStyle, Utility::GetCarByName(wanted.carName),
                                                              wanted.priceMultiplier);
    if (offer->price <= 0 || offer->price < QuickSellPrice(offer->carData->MarketValue())) {
        ReportWarning(fmt::format("A link's {} at ${} was refused", offer->carData->carName, offer->price));
        return false;
    }
    delivery.cars.push_back(std::move(offer));
    return true;
}

bool LinkingManager::OfferCurrency(std::string_view value, bool isGems, Delivery& delivery) {
    int amount = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
    // A number too long for an int is still a number, and one too large for any gift.
    const bool tooLarge = error == std::errc::result_out_of_range && !value.starts_with('-');
    if ((error != std::errc() && !tooLarge) || end != value.data() + value.size() || (!tooLarge && amount <= 0))
        return false;
    int& left = isGems ? delivery.gemsLeft : delivery.cashLeft;
    if (tooLarge || amount > left) {
        ReportWarning(fmt::format("A link's gift of {} {} was refused", value, isGems ? "gems" : "cash"));
        return false;
    }
    // The budget counts a gift claimed before, so that what is left of a link gives no more than it did the first time.
    left -= amount;
    const std::string giftId =
        delivery.linkId.empty() ? std::string() : fmt::format("{}/{}", delivery.linkId, delivery.giftNumber++);
    if (!giftId.empty() && std::ranges::count(ClaimedLinks(), giftId) > 0) {
        ReportWarning("A link's gift was claimed before");
        return false;
    }
    RewardPanel& panel = RewardWindow::Instance().CreateCarPanel();
    panel.ShowCurrencyReward(amount,
                             isGems ? RewardPanel::RewardType::PremiumCurrency : RewardPanel::RewardType::SoftCurrency);
    // Remembered once the player has it: a gift lost with the game before CLAIM comes again with the link.
    if (!giftId.empty()) panel.claimed.Subscribe(Instance(), [giftId] { RememberClaim(giftId); });
    return true;
}

bool LinkingManager::SwitchView(const std::string& value) {
    if (std::exchange(viewChanged, true)) return false;
    After(0.2f, [value] {
        const bool showsAdvertising = value == "advertising";
        UIManager::Instance().SetView(showsAdvertising ? UIManager::View::Bartering : ConvertToView(value),
                                      "PushNotification");
        if (showsAdvertising) AdvertisingPanel::Instance().Show();
    });
    return true;
}

UIManager::View LinkingManager::ConvertToView(std::string_view name) {
    using enum UIManager::View;
    constexpr std::pair<std::string_view, UIManager::View> kViews[] = {{"auctions", Auctions},   {"garage", Garage},
                                                                       {"bartering", Bartering}, {"missions", Missions},
                                                                       {"museum", Museum},       {"shop", Shop}};
    for (const auto& [viewName, view] : kViews) {
        if (viewName == name) return view;
    }
    return Map;
}

}  // namespace torvane
