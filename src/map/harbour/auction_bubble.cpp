/*
 * Shows one line of speech at a time in a bubble that stays hidden until the first. ShoutBid
 * builds on Shout, and Shout on Say, so each new line replaces the last and brings a hidden bubble
 * back.
 */
#include "map/harbour/auction_bubble.h"

#include <fmt/format.h>

#include "core/utility/formatting.h"
#include "platform/kit/kit.h"

namespace torvane {

AuctionBubble::AuctionBubble(Vec2 tailSide, float fontSize) {
    Widget& card = kit::SpeechBubble(*this, tailSide).Padding({fontSize * 0.6f, fontSize * 0.55f});
    text = &kit::Strong(card, "").FontSize(fontSize).Centered();
    Inactive();
}

void AuctionBubble::Say(std::string words) {
    text->SetText(std::move(words));
    SetActive(true);
}

void AuctionBubble::Shout(std::string words) {
    Say(std::move(words));
    PunchScale(0.15f, 0.5f);
}

void AuctionBubble::ShoutBid(int price) {
    Shout("I give " + HighlightPrice(price, "66c43c"));
}

std::string HighlightPrice(int price, std::string_view color) {
    // The format adds the hash, so the colour must come without one.
    return fmt::format("<b><color=#{}>{}</color></b>", color, Utility::FormatPrice(price));
}

}  // namespace torvane
