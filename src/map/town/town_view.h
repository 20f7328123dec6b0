// The town on the screen, under every window: its picture, the labels over its buildings, and the finger on it. It is
// active only while the map is shown, so that a covered town costs no drawing. One for the main scene.
#pragma once

#include "map/camera/map_input.h"
#include "platform/runtime/registry.h"
#include "platform/scene3d/scene_view.h"

namespace torvane {

class Image;
class InteractiveBuilding;
class Label;
class MapManager;
class Window;

class TownView : public SceneView, public Singleton<TownView>, public MapInputHooks {
public:
    // Adds the view, framed for the whole screen but drawn only between the two bars.
    static TownView& AddTo(Widget& layer, MapManager& map);
    explicit TownView(MapManager& map);

    // A pill that points down at a place in the town; its text's ParentWidget() is the pill. With an action it takes
    // taps. All labels fade while the camera is away from the map's own view.
    Label& AddLabel(Vec3 worldPoint, std::string text, Action onTap = {});

    // The widgets inside `overlay`, such as the map's badges, stand over the town: a label that would lie under one of
    // them moves aside, down or up to just clear of it, so that it can still be read and tapped. Labels also keep off
    // each other and inside the town's part of the screen; the labels of one place move together, each keeping the
    // offset that its owner gave it, and they are hidden while that place is out of sight.
    void KeepLabelsClearOf(Widget& overlay) { overlays.emplace_back(&overlay); }

    // For an opaque window that covers the town without leaving the Map view.
    void HideBehind(Window& window);
    // For a window that covers the town wholly in some of its states only.
    void SetCovered(bool covered);

    MapInput ReadInput() const override;

private:
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;
    void PlaceLabels();
    void AddBuildingLabel(InteractiveBuilding& building);
    void ShowNameAndLogo();
    bool IsOnTown(Vec2 canvasPoint) const;
    // Drawn only while the map is shown and nothing covers it.
    void ShowIfSeen();

    // The labels over one point of the town.
    struct LabelPlace {
        Vec3 worldPoint;
        std::vector<Widget*> anchors, pills;
        // How far its labels stand from where their owners put them.
        Vec2 shift{0};
    };

    MapManager& map;
    Widget* labels;
    std::vector<LabelPlace> labelPlaces;
    std::vector<Handle<Widget>> overlays;
    Label* dealershipName = nullptr;
    Image* dealershipLogo = nullptr;
    Handle<Window> coveringWindow;
    bool isCovered = false;
    MapInput input;
    // Where the finger was in the last frame, while a press that began on the town lasts.
    std::optional<Vec2> lastTouch;
};

}  // namespace torvane
