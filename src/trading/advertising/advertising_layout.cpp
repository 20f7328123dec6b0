#include "trading/advertising/advertising_layout.h"

#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "trading/advertising/advertising_config.h"

namespace torvane {
namespace {

using namespace theme;

Button& BuildCampaignRow(Widget& parent, const AdvertisingConfig::Campaign& campaign, std::size_t index) {
    Widget& row = kit::Row(parent).Background(kWhite, 28).Border(kMist, 3).Padding({16, 14, 24, 14});
    kit::PictureFrame(row, 140, 140).SetArt(campaign.pictures[index]);
    Widget& texts = kit::Column(row, 4).Grow();
    kit::Heading(texts, campaign.names[index]).FontSize(44);
    Widget& duration = kit::Row(texts, 10);
    kit::Glyph(duration, "clock", 36, kMuted);
    kit::Caption(duration, Utility::GetFormattedTimeText(campaign.campaignDurations[index])).FontSize(34);
    SolidButton& buy = kit::Button(row, std::to_string(campaign.prices[index]), kGems).Icon("icons/gem");
    return buy.Named("campaign-" + std::to_string(index)).Width(230);
}

}  // namespace

AdvertisingLayout BuildAdvertisingLayout(Widget& root) {
    AdvertisingLayout layout{};
    const kit::ModalParts modal = kit::Modal(root, "Marketing Agency", kWarm);
    layout.close = modal.close;

    Widget& status = kit::Column(*modal.body, 6, Align::Center).Background(kSky, 28).Padding({20, 12, 20, 24});
    layout.statusImage = &status.Add<Image>().Size(510, 340);
    layout.statusText = &kit::Strong(status, {});
    Widget& time = kit::Row(status, 20);
    layout.activeCampaignBlink = &time.Add<Widget>().Size(28, 28).Background(kStop, kRound);
    layout.timeText = &kit::Title(time, {});
    kit::Body(*modal.body, "While it runs, you never wait for a client.").FontSize(36).Centered();

    const AdvertisingConfig::Campaign& campaign = Config<AdvertisingConfig>().campaign;
    for (std::size_t index = 0; index < campaign.prices.size(); ++index)
        layout.campaignButtons.push_back(&BuildCampaignRow(*modal.body, campaign, index));
    return layout;
}

}  // namespace torvane
