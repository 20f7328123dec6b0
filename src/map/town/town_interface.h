// Joins the town to the views, windows and speech bubble, in both directions, so that the MapManager itself runs
// without any screen. The main scene owns it.
#pragma once

#include "map/town/map_hooks.h"
#include "ui/windows/view_hooks.h"

namespace torvane {

class MapManager;

class TownInterface : public Component, public MapInterfaceHooks, public MapViewHooks {
public:
    explicit TownInterface(MapManager& map) : map(map) {}

    void Open(InteractiveBuilding::Opens what) override;
    bool IsBubbleShownWithoutHole() const override;
    void ShowAssistantHint(const std::string& text, const Action& onClose) override;

    bool IsMapInTransition() const override;
    void ShowMap() override;
    void HideMap() override;
    void SetMapIntroduced(bool introduced) override;
    void EnableCameraMovement(bool enabled) override;

    Event<> advertisingRequested;

private:
    MapManager& map;
};

}  // namespace torvane
