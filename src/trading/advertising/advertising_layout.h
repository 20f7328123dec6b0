// The widgets of the marketing agency's window.
#pragma once

namespace torvane {

class Button;
class Image;
class Label;
class Widget;

struct AdvertisingLayout {
    Button* close;
    Image* statusImage;
    Label* statusText;
    Label* timeText;
    Widget* activeCampaignBlink;
    // In the order of the configured campaigns.
};

AdvertisingLayout BuildAdvertisingLayout(Widget& root);

}  // namespace torvane
