// A building that can be tapped, and the place of its label. A child of the map's world; the MapManager decides
// whether a tap counts and opens what the building stands for.
#pragma once

#include "map/town/town_config.h"
#include "platform/scene3d/collider.h"

namespace torvane {

class InteractiveBuilding : public Collider {
public:
    enum class Opens { Bartering, Garage, Auctions, Museum, Advertising, Customization };

    InteractiveBuilding(std::string name, Bounds box, Opens opens, std::string title = {}, Vec3 labelAt = Vec3(0))
        : Collider(std::move(name), box), opens(opens), title(std::move(title)), labelAt(labelAt) {}

    void LockInteraction(bool shouldLock) { isLocked = shouldLock; }

    const Opens opens;
    // Empty for the dealership, whose label shows the player's name, and for the signs, which have no label.
    const std::string title;
    const Vec3 labelAt;
    bool isLocked = false;
};

// The dealership ("bartering"), "garage", "car market", "marketing agency", "museum", and the two signs that open the
// customization.
void AddInteractiveBuildings(Node3D& world, const TownConfig& plan);

}  // namespace torvane
