// The badge that shows the unique car and its time left, and flies the camera to it. The map window owns it.
#pragma once

#include "map/window/on_map_notification.h"

namespace torvane {

class UniqueCarNotification : public OnMapNotification {
public:
    UniqueCarNotification();

    bool CanShow() override;

private:
    void Initialize() override;
    void OnClick() override;
    void SetCar();
    void OnTimeLeftChanged(int seconds);
};

}  // namespace torvane
