// The badge that names an offer's kind or deal grade, and counts a timed offer down. Owned by the card that wears it.
#pragma once

#include "core/profile/advertisement_data.h"
#include "platform/widgets/widget.h"

namespace torvane {

class Image;
class Label;

class DealBadge : public WidgetOf<DealBadge> {
public:
    // The large one is for the single-offer view, and hides itself for an auction.
    explicit DealBadge(bool isLargeBadge = false);

    void Show(AdvertisementPtr offer);
    // A sample with a fixed time, which neither counts nor jumps.
    void ShowDummyBadge(AdvertisementPtr offer, std::string timeText);
    void Hide();

    // The large badge grows on screens narrower than 9:16.
    static float LargeScaleFor(float widthOverHeight);

private:
    void ShowBadge();
    void ShowTimeLeft();
    void Animate();
    void StopAnimations();

    const bool isLargeBadge;
    Widget* plate;
    Image* icon;
    Label* text;
    Label* countdown;
    AdvertisementPtr advertisementData;
    // What follows the offer on show.
    Owner following;
    Tween jump, flash;
};

}  // namespace torvane
