// The tile of one reward of a container, on the preview and on the rewards screen. Its parent owns it.
#pragma once

#include "core/profile/port_containers.h"
#include "platform/widgets/widget.h"

namespace torvane {

class Image;
class Label;

class DrawnPortAuctionRewardPanel : public WidgetOf<DrawnPortAuctionRewardPanel> {
public:
    // Fills `parent` with a tile for each reward, in place of those it had.
    static void ShowAll(Widget& parent, const std::vector<DrawnPortContainerReward>& rewards, bool large);

    explicit DrawnPortAuctionRewardPanel(bool large);

    void Set(const DrawnPortContainerReward& reward);
    // Sends its cash or gems flying to the top bar; the harbour's manager grants them.
    void Collect();

private:
    Image* carImage;
    Image* currencyIcon;
    Label* amountText;
    Widget* classicRibbon;
    DrawnPortContainerReward currentReward;
};

}  // namespace torvane
