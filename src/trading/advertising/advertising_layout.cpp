/*
 * Builds the agency's modal: a status box with picture, text, blinking mark and remaining time,
 * followed by the campaigns on sale. The texts and the picture start empty and are set by
 * AdvertisingPanel::SetCampaignStatus.
 */
#include "trading/advertising/advertising_layout.h"

#include "platform/kit/kit.h"
#include "trading/advertising/purchase_option.h"

namespace torvane {

using namespace theme;

AdvertisingLayout BuildAdvertisingLayout(Widget& root) {
    AdvertisingLayout layout{};
    const kit::ModalParts modal = kit::Modal(root, "Marketing Agency", kWarm);
    layout.close = modal.close;

    Widget& status = kit::Column(*modal.body, 6, Align::Center).Background(kSky, 28).Padding({20, 12, 20, 24});
    layout.statusImage = &status.Add<Image>().Size(510, 340);
    layout.statusText = &kit::Strong(status, {});
    Widget& time = kit::Row(status, 20);
    // A separate widget beside the time, so that it can fade and grow without affecting the text.
    layout.activeCampaignBlink = &time.Add<Widget>().Size(28, 28).Background(kStop, kRound);
    layout.timeText = &kit::Title(time, {});
    kit::Body(*modal.body, "While it runs, you never wait for a client.").FontSize(36).Centered();

    // The options handle their own clicks, so the layout keeps no pointers to them.
    AddPurchaseOptions(*modal.body);
    return layout;
}

}  // namespace torvane
