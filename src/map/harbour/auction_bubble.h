// A speech bubble of the auction floor, which jolts when it says something new. Its parent owns it.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class Label;

class AuctionBubble : public WidgetOf<AuctionBubble> {
public:
    // The tail is at anchor::kLeft or anchor::kBottom. It starts hidden.
    AuctionBubble(Vec2 tailSide, float fontSize);

    void Say(std::string words);
    void Shout(std::string words);
    void ShoutBid(int price);

private:
    Label* text;
};

// A price in bold, in a colour given as "RRGGBB".
std::string HighlightPrice(int price, std::string_view color);

}  // namespace torvane
