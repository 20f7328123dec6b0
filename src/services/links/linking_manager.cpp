#include "services/links/linking_manager.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/cars/car_generators.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/profile/saved_documents.h"
#include "core/remote/remote_config_manager.h"
#include "platform/host/deep_links.h"
#include "platform/http/url.h"
#include "trading/advertising/advertising_panel.h"
#include "trading/market/auctions_manager.h"
#include "trading/market/offer_generators.h"
#include "ui/rewards/reward_window.h"

namespace torvane {
namespace {

// Links come from anyone, so what they ask for stays within what the game offers by itself: a promoted car at no less
// than half its market value (the price of a car whose link says nothing readable), and no gift above the shop's
// largest pack.
constexpr float kLowestSuperDealShare = 0.5f;

int LargestPack(const std::vector<int>& amounts, const std::vector<int>& defaults) {
    return std::ranges::max(amounts.empty() ? defaults : amounts);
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
    for (const DeeplinkAction& action : ReadDeeplinkActions(url)) HandlePairData(action.actionKey, action.actionValue);
}

void LinkingManager::HandleCloudMessageData(const std::vector<std::pair<std::string, std::string>>& data) {
    if (!IsTutorialCompleted()) return;
    for (const auto& [key, value] : data) HandlePairData(key, value);
}

void LinkingManager::HandlePairData(const std::string& key, const std::string& value) {
    if (key == "auctions-car" && !OfferCar(value)) return;
    if ((key == "free-gems" || key == "free-cash") && !OfferCurrency(value, key == "free-gems")) return;
    if (key == "set-view" && !SwitchView(value)) return;
    AnalyticsManager::Instance().LogCustomEvent("push-reward-granted", key);
}

bool LinkingManager::OfferCar(const std::string& value) {
    const CarAdvertisement fallback{.priceMultiplier = 0.5f};
    const CarAdvertisement wanted =
        HoldsDocument(value) ? FromJson<CarAdvertisement>(value).value_or(fallback) : fallback;
    // Also false for NaN. A share of 1 or more is the market's own business: it draws one of its usual super deals.
    if (!(wanted.priceMultiplier >= kLowestSuperDealShare)) {
        ReportWarning(fmt::format("A link's car at {} of its value was refused", wanted.priceMultiplier));
        return false;
    }
    AdvertisementPtr offer = Utility::GetSuperDealMarketOffer(Utility::kAnyStyle, Utility::GetCarByName(wanted.carName),
                                                              wanted.priceMultiplier);
    if (offer->price <= 0) {
        ReportWarning(fmt::format("A link's {} at ${} was refused", offer->carData->carName, offer->price));
        return false;
    }
    AuctionsManager::Instance().AddAdvertisement(std::move(offer));
    return true;
}

bool LinkingManager::OfferCurrency(std::string_view value, bool isGems) {
    int amount = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
    // A number too long for an int is still a number, and one too large for any gift.
    const bool tooLarge = error == std::errc::result_out_of_range && !value.starts_with('-');
    if ((error != std::errc() && !tooLarge) || end != value.data() + value.size() || (!tooLarge && amount <= 0))
        return false;
    const Parameters& packs = RemoteConfigManager::Instance().parameters;
    const int largest = isGems ? LargestPack(packs.gemAmounts, Parameters().gemAmounts)
                               : LargestPack(packs.cashAmounts, Parameters().cashAmounts);
    if (tooLarge || amount > largest) {
        ReportWarning(fmt::format("A link's gift of {} {} was refused", value, isGems ? "gems" : "cash"));
        return false;
    }
    RewardWindow::Instance().ShowCurrencyReward(
        amount, isGems ? RewardPanel::RewardType::PremiumCurrency : RewardPanel::RewardType::SoftCurrency);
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
