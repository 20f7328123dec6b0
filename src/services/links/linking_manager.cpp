#include "services/links/linking_manager.h"

#include <charconv>

#include "core/analytics/analytics_manager.h"
#include "core/cars/car_generators.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/profile/saved_documents.h"
#include "platform/host/deep_links.h"
#include "platform/http/url.h"
#include "trading/advertising/advertising_panel.h"
#include "trading/market/auctions_manager.h"
#include "trading/market/offer_generators.h"
#include "ui/rewards/reward_window.h"

namespace torvane {
namespace {

struct DeeplinkActionsList {
    std::vector<DeeplinkAction> deeplinkActions;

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
        .deeplinkActions;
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
    if (!(wanted.priceMultiplier > 0)) return false;
    AuctionsManager::Instance().AddAdvertisement(Utility::GetSuperDealMarketOffer(
        Utility::kAnyStyle, Utility::GetCarByName(wanted.carName), wanted.priceMultiplier));
    return true;
}

bool LinkingManager::OfferCurrency(std::string_view value, bool isGems) {
    int amount = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
    if (error != std::errc() || end != value.data() + value.size() || amount <= 0) return false;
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
