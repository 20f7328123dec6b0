// What the town asks of the screens and features that are built on top of it.
#pragma once

#include "map/buildings/interactive_building.h"
#include "platform/runtime/registry.h"

namespace torvane {

class MapCar;

// The views, windows and the speech bubble.
class MapInterfaceHooks {
public:
    virtual ~MapInterfaceHooks() = default;

    // A view is opened with the entry point "Map".
    virtual void Open(InteractiveBuilding::Opens /*what*/) {}
    virtual bool IsBubbleShownWithoutHole() const { return false; }
    // The assistant in the middle, over a dimmer of 200, with an "OK" button 150 wide.
    virtual void ShowAssistantHint(const std::string& /*text*/, const Action& /*onClose*/) {}
};

// The map window with its haggling popup.
class MapWindowHooks {
public:
    virtual ~MapWindowHooks() = default;

    virtual void HideFloatingElements() {}
    // The camera has reached the car: show the map window and start haggling.
    virtual void ShowNegotiations(MapCar& /*mapCar*/) {}
    // The camera has set off back to the map.
    virtual void HideNegotiations() {}
    virtual int ClientFaceCount() const { return 1; }
};

// The first-session tutorial.
class MapTutorialHooks {
public:
    virtual ~MapTutorialHooks() = default;

    virtual void HideTutorialDialog() {}
};

class MapHarbourHooks {
public:
    virtual ~MapHarbourHooks() = default;

    virtual bool IsAuctionWindowShown() const { return false; }
    virtual bool IsHarbourTutorialRunning() const { return false; }
};

class MapCarShowHooks {
public:
    virtual ~MapCarShowHooks() = default;

    // The hall was tapped. When its entry or after-harbour tutorial is due, starts that and answers true.
    virtual bool TryStartHallTutorial() { return false; }
};

// Windows of the folders above, which cover the map without leaving its view.
class MapCoverHooks {
public:
    virtual ~MapCoverHooks() = default;

    virtual bool IsSettingsShown() const { return false; }
    virtual bool IsWhatsNewShown() const { return false; }
};

}  // namespace torvane
