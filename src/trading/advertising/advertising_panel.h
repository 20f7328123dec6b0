// The marketing agency, which sells advertising campaigns for gems. It stands in the town, so closing it leads to the
// map from wherever it was opened. Owned by UIManager's popup layer.
#pragma once

#include "core/profile/campaign_data.h"
#include "platform/runtime/registry.h"
#include "trading/advertising/advertising_layout.h"
#include "ui/windows/window.h"

namespace torvane {

class AdvertisingPanel : public Window, public Singleton<AdvertisingPanel> {
public:
    AdvertisingPanel();

private:
    void OnWillShow() override;

    void CloseButton();
    void SetCampaignStatus(const CampaignData& campaign);
    void Blink();

    AdvertisingLayout layout;
    Tween blink;
};

}  // namespace torvane
