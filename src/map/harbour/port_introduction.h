// The captain's welcome on the map, which hands over the cash for the first auction and leads to the basic container.
// Nothing of it is saved but that gift, so after a restart it begins again. The harbour owns it.
#pragma once

#include "map/town/map_spotlight.h"

namespace torvane {

class TutorialComponent;

class PortIntroduction : public Component {
public:
    explicit PortIntroduction(Collider& firstBox) : firstBox(firstBox) {}

    // False when it has been given in this run, or is not needed any more.
    bool TryBegin();
    // True when the tap was a part of the welcome, and should not open the box.
    bool TakesBoxTap();
    // The first auction needs the basic container; if that is gone, a new delivery brings one.
    static void ReserveFirstContainer();

    bool IsRunning() const { return isRunning; }

private:
    void Awake() override;
    void GiveCash() const;

    Collider& firstBox;
    TutorialComponent* tutorial = nullptr;
    MapSpotlight spotlight;
    bool isRunning = false;
};

}  // namespace torvane
