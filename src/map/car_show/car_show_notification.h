// The map's badge for a car show that can be organised, or whose reward waits. The map window owns it.
#pragma once

#include "map/window/on_map_notification.h"

namespace torvane {

class CarShowNotification : public OnMapNotification {
public:
    CarShowNotification();

    bool CanShow() override;
    void Show() override;

private:
    void Initialize() override;
    void OnClick() override;
};

}  // namespace torvane
