// The map's badge for the welcome pack, while its time runs. The map window owns it.
#pragma once

#include "map/window/on_map_notification.h"

namespace torvane {

class TimeCountdown;
class TimedOffer;

class TimedOfferNotification : public OnMapNotification {
public:
    explicit TimedOfferNotification(TimedOffer& offer);

    bool CanShow() override;
    void Show() override;
    void Hide() override;

private:
    void Initialize() override;
    void OnClick() override;

    TimedOffer& offer;
    TimeCountdown& timeCountdown;
};

}  // namespace torvane
