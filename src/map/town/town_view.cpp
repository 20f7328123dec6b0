#include "map/town/town_view.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/inventory/inventory_manager.h"
#include "map/buildings/interactive_building.h"
#include "map/customization/customization_manager.h"
#include "map/scenery/town_scenery.h"
#include "map/town/map_manager.h"
#include "platform/kit/kit.h"
#include "platform/runtime/clock.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/world3d.h"
#include "platform/scene3d/world_anchor.h"
#include "platform/widgets/canvas.h"
#include "ui/windows/window.h"

namespace torvane {
namespace {

constexpr float kLabelFadeSeconds = 0.15f;
constexpr float kWidestLabel = 700;
// How far the pill stands above its point, and the room it keeps under what it moves down from.
constexpr float kLabelLift = 16;
constexpr float kClearance = 12;
constexpr int kMostMoves = 4;
constexpr Vec2 kNameBoardPixels{420, 120};

}  // namespace

TownView& TownView::AddTo(Widget& layer, MapManager& map) {
    return layer.Add<Widget>()
        .Fill({0, theme::kTopBarHeight, 0, theme::kBottomBarHeight})
        .ClipChildren()
        .Add<TownView>(map);
}

TownView::TownView(MapManager& map) : SceneView(map.camera), map(map), labels(&Add<Widget>().Fill()) {
    Fill({0, -theme::kTopBarHeight, 0, -theme::kBottomBarHeight}).Named("town").Inactive();
    map.shownChanged.Subscribe(*this, [this](bool) { ShowIfSeen(); });
    for (InteractiveBuilding* building : map.world->Children<InteractiveBuilding>()) AddBuildingLabel(*building);

    // Heard from the canvas, so that a drag may also begin on a label.
    GetCanvas().pointerPressed.Subscribe(*this, [this](const Pointer& pointer) {
        if (!IsOnTown(pointer.position)) return;
        lastTouch = pointer.position;
        input.pressed = true;
    });
    GetCanvas().pointerReleased.Subscribe(
        *this, [this](const Pointer& pointer) { input.released = IsOnTown(pointer.position); });
    pinched.Subscribe(*this, [this](float factor) { input.pinch *= factor; });
}

void TownView::HideBehind(Window& window) {
    window.Shown.Subscribe(*this, [this, &window] {
        if (!window.IsShown()) return;
        coveringWindow = window;
        SetActive(false);
    });
    window.WillHide.Subscribe(*this, [this, &window] {
        if (coveringWindow != &window) return;
        coveringWindow = nullptr;
        ShowIfSeen();
    });
}

void TownView::SetCovered(bool covered) {
    isCovered = covered;
    ShowIfSeen();
}

void TownView::ShowIfSeen() {
    SetActive(map.IsShown() && !isCovered && !coveringWindow);
}

void TownView::Start() {
    ShowNameAndLogo();
    InventoryManager::Instance().CustomizationChanged.Subscribe(*this, [this] { ShowNameAndLogo(); });
    // The backend may have changed a name that was taken.
    map.shownChanged.Subscribe(*this, [this](bool shown) {
        if (shown) ShowNameAndLogo();
    });
}

void TownView::OnDisable() {
    SceneView::OnDisable();
    input = {};
    lastTouch.reset();
}

bool TownView::IsOnTown(Vec2 canvasPoint) const {
    const Widget* touched = GetCanvas().WidgetAt(canvasPoint);
    return touched && (touched == this || touched->IsInside(*this));
}

MapInput TownView::ReadInput() const {
    MapInput now = input;
    const Vec2 finger = GetCanvas().GetPointer().position;
    if (lastTouch) now.touches.push_back({finger, finger - *lastTouch});
    return now;
}

void TownView::LateUpdate() {
    input = {};
    if (!GetCanvas().IsPointerDown() || !GetCanvas().IsInputEnabled()) lastTouch.reset();
    if (lastTouch) lastTouch = GetCanvas().GetPointer().position;

    const float step = Time().RealDelta() / kLabelFadeSeconds;
    labels->SetAlpha(Clamp01(labels->Alpha() + (map.camera->orthographic ? step : -step)));
    labels->SetActive(labels->Alpha() > 0);
    if (labels->IsActive()) MoveLabelsFromUnderOverlays();
}

void TownView::MoveLabelsFromUnderOverlays() {
    std::vector<Rect> covers;
    for (const Handle<Widget>& overlay : overlays) {
        if (!overlay || !overlay->IsActiveInHierarchy()) continue;
        for (Widget* item : overlay->Children<Widget>()) {
            if (item->IsActiveInHierarchy()) covers.push_back(item->CanvasRect());
        }
    }
    for (PlacedLabel& label : placedLabels) {
        const Rect natural = label.pill->CanvasRect().Moved(-label.shift);
        Rect place = natural;
        // Out by the shortest way that keeps it on the screen: aside, or down, but never up under the top bar. Once on
        // its way it keeps to it, so that it cannot swing between two covers.
        std::optional<std::size_t> way;
        for (int move = 0; move < kMostMoves; ++move) {
            const auto cover =
                std::ranges::find_if(covers, [&](const Rect& rect) { return !place.Intersection(rect).IsEmpty(); });
            if (cover == covers.end()) break;
            const std::array<Vec2, 3> ways{Vec2{cover->Max().x + kClearance - place.x, 0},
                                           Vec2{cover->x - kClearance - place.Max().x, 0},
                                           Vec2{0, cover->Max().y + kClearance - place.y}};
            if (!way) {
                const auto fits = [&](std::size_t index) {
                    const Rect moved = place.Moved(ways.at(index));
                    return moved.x >= 0 && moved.Max().x <= GetCanvas().Size().x;
                };
                for (std::size_t index = 0; index < ways.size(); ++index) {
                    if (fits(index) && (!way || glm::length(ways.at(index)) < glm::length(ways.at(*way)))) way = index;
                }
            }
            place = place.Moved(ways.at(way.value_or(2)));
        }
        const Vec2 shift = place.Min() - natural.Min();
        if (shift == label.shift) continue;
        label.shift = shift;
        label.pill->At(anchor::kBottom, shift - Vec2(0, kLabelLift));
    }
}

Label& TownView::AddLabel(Vec3 worldPoint, std::string text, Action onTap) {
    Button& pill = labels->Add<WorldAnchor>(*map.camera, worldPoint).Width(kWidestLabel).Add<Button>().Silent();
    pill.At(anchor::kBottom, {0, -kLabelLift}).Height(66).Row(12).Padding({26, 0}).Background(theme::kWhite, kRound);
    pill.Shadow(theme::kInk.WithAlpha(0.22f), 5).IgnoresTouch(!onTap).Named("label");
    if (onTap) pill.OnClick(*this, std::move(onTap));
    placedLabels.push_back({&pill});
    pill.Add<Polygon>(theme::kWhite, std::vector<Vec2>{{0, 0}, {1, 0}, {0.5f, 1}})
        .Size(32, 20)
        .Floating()
        .Pin(anchor::kBottom, anchor::kTop, {0, -2});
    return kit::Heading(pill, std::move(text)).FontSize(34);
}

void TownView::AddBuildingLabel(InteractiveBuilding& building) {
    using enum InteractiveBuilding::Opens;
    if (building.opens == Customization) return;
    Label& label = AddLabel(building.labelAt, building.title, [&building] { building.tapped.Raise(); });
    if (building.opens != Bartering) return;
    dealershipName = &label.Literal().FontSize(40);
    Widget& pill = label.ParentWidget()->Height(82).Padding({10, 0, 30, 0});
    dealershipLogo = &pill.Add<Image>().Size(66, 66);
    dealershipLogo->SetSiblingIndex(0);
}

void TownView::ShowNameAndLogo() {
    const Sprite logo = CustomizationManager::Instance().GetPlayerLogoSprite();
    const std::string name = CustomizationManager::Instance().GetDealershipName();
    dealershipName->SetText(name);
    dealershipLogo->SetSprite(logo);
    map.scenery->dealershipLogo->MaterialAt().picture = logo;
    map.scenery->billboardLogo->MaterialAt().picture = logo;
    map.scenery->billboardName->MaterialAt().picture = TextPlate(name, kNameBoardPixels, theme::kInk);
}

}  // namespace torvane
