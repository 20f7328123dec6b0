// Turns deep links and the data of push messages into what they ask for: a promoted car, a gift, or a view. The main
// scene owns it.
#pragma once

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
    // Once the windows are ready. Links that came before are handled now.
    void StartListening();

    void OnDeepLinkActivated(const std::string& url);
    // Dropped until the tutorial has been completed.
    void HandleCloudMessageData(const std::vector<std::pair<std::string, std::string>>& data);
    void HandlePairData(const std::string& key, const std::string& value);
    static UIManager::View ConvertToView(std::string_view name);

private:
    // Each answers whether the action is to be reported.
    static bool OfferCar(const std::string& value);
    static bool OfferCurrency(std::string_view value, bool isGems);
    bool SwitchView(const std::string& value);

    bool viewChanged = false;
};

}  // namespace torvane
