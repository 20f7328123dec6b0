// Turns deep links and the data of push messages into what they ask for: a promoted car, a gift, or a view. The main
// scene owns it.
#pragma once

#include "core/profile/advertisement_data.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

struct DeeplinkAction {
    std::string actionKey, actionValue;

    JSON_FIELDS(actionKey, actionValue)
};

// Empty for an address that carries none, or none that can be read.
std::vector<DeeplinkAction> ReadDeeplinkActions(std::string_view url);

class LinkingManager : public Component, public Singleton<LinkingManager> {
public:
    // No real link or message needs more; longer ones are refused whole, with a warning.
    static constexpr std::size_t kLongestLink = 8 * 1024;  // Bytes of the address.
    static constexpr std::size_t kMostActions = 16;
    // Local key: the gifts of links already claimed, each as its link and its place in it, so that a link delivered
    // again gives nothing that was claimed, and a gift shown but not yet claimed when the game stopped is still given.
    static constexpr const char* kClaimedLinksKey = "claimed-link-gifts";
    static constexpr std::size_t kClaimsKept = 500;

    // Once the windows are ready. Links that came before are handled now.
    void StartListening();

    void OnDeepLinkActivated(const std::string& url);
    // Dropped until the tutorial has been completed.
    void HandleCloudMessageData(const std::vector<std::pair<std::string, std::string>>& data);
    void HandlePairData(const std::string& key, const std::string& value);
    static UIManager::View ConvertToView(std::string_view name);

private:
    // What the actions of one link or message may still give, all together, and the cars they list.
    struct Delivery {
        int gemsLeft = 0, cashLeft = 0;
        // Empty for a push message, whose gifts a campaign may send again.
        std::string linkId;
        int giftNumber = 0;
        std::vector<AdvertisementPtr> cars;
    };
    static Delivery NewDelivery();

    void HandleActions(const std::vector<std::pair<std::string, std::string>>& actions, Delivery& delivery);
    void HandleAction(const std::string& key, const std::string& value, Delivery& delivery);
    // Each answers whether the action is to be reported.
    static bool OfferCar(const std::string& value, Delivery& delivery);
    static bool OfferCurrency(std::string_view value, bool isGems, Delivery& delivery);
    bool SwitchView(const std::string& value);

    bool viewChanged = false;
};

}  // namespace torvane
