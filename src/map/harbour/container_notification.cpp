/*
 * Keeps the map's harbour badge in step with the number of containers waiting. Each change of
 * availability recounts them, and a tap goes straight to the port.
 */
#include "map/harbour/container_notification.h"

#include <fmt/format.h>

#include "core/inventory/inventory_manager.h"
#include "map/harbour/port.h"
#include "map/harbour/port_auctions_manager.h"
#include "platform/kit/kit.h"

namespace torvane {

ContainerNotification::ContainerNotification()
    : OnMapNotification("ContainerNotification", theme::kBrand, "icons/container_premium") {
    layout.title->SetText("Harbor");
}

void ContainerNotification::Initialize() {
    PortAuctionsManager::Instance().ContainersAvailabilityChanged.Subscribe(
        *this, [this](const std::vector<bool>&) { ApplyAvailability(); });
    OnMapNotification::Initialize();
    // The event reports only later changes, so the first count is taken here.
    ApplyAvailability();
}

bool ContainerNotification::CanShow() {
    // Waiting containers are not enough: a ship must have docked in this run.
    return Port::Instance().IsContainerReady();
}

void ContainerNotification::OnClick() {
    Port::Instance().PortTapped();
}

void ContainerNotification::ApplyAvailability() {
    const int count = PortAuctionsManager::ContainersWaiting();
    // At zero the badge hides itself, so its text never shows an empty count.
    SetActive(count > 0);
    layout.status->SetText(fmt::format("AVAILABLE {}/{}", count, kPortContainerCount));
}

}  // namespace torvane
