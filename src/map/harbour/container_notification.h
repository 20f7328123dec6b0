// The map's badge for containers that wait in the harbour. The map window owns it.
#pragma once

#include "map/window/on_map_notification.h"

namespace torvane {

class ContainerNotification : public OnMapNotification {
public:
    ContainerNotification();

    bool CanShow() override;

private:
    void Initialize() override;
    void OnClick() override;
    void ApplyAvailability();
};

}  // namespace torvane
