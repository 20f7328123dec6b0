/*
 * Shows the town through the map's camera, gathers touches for it and lays out the labels over the
 * buildings. Canvas events fill `input` during a frame, ReadInput hands it out together with the
 * finger's movement, and LateUpdate clears it, so it must be read before then. LateUpdate also
 * fades the labels and has PlaceLabels shift them clear of the overlays and of each other.
 * Visibility depends on the map being shown and on no window covering it.
 */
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
// How far the pill stands above its point, and the room it keeps from what it moves away from.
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
    // The negative insets cancel those of the clipping parent from AddTo, so the picture is framed
    // for the whole layer while the parent cuts off what lies under the bars.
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
    // Factors multiply, so two pinches of 1.1 and 1.2 within one frame give 1.32.
    pinched.Subscribe(*this, [this](float factor) { input.pinch *= factor; });
}

void TownView::HideBehind(Window& window) {
    window.Shown.Subscribe(*this, [this, &window] {
        if (!window.IsShown()) return;
        coveringWindow = window;
        SetActive(false);
    });
    window.WillHide.Subscribe(*this, [this, &window] {
        // If another window has covered the town since, this one's hiding must not uncover it.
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

// Needs a building that opens Bartering: its label, added in the constructor, supplies the name
// and logo widgets that ShowNameAndLogo writes to without a null check.
void TownView::Start() {
    ShowNameAndLogo();
    InventoryManager::Instance().CustomizationChanged.Subscribe(*this, [this] { ShowNameAndLogo(); });
    // The backend may have changed a name that was taken.
    map.shownChanged.Subscribe(*this, [this](bool shown) {
        if (shown) ShowNameAndLogo();
    });
}

// Drops a half-finished press, so that the map does not act on it, or jump by the finger's travel
// meanwhile, when the view comes back.
void TownView::OnDisable() {
    SceneView::OnDisable();
    input = {};
    lastTouch.reset();
}

bool TownView::IsOnTown(Vec2 canvasPoint) const {
    const Widget* touched = GetCanvas().WidgetAt(canvasPoint);
    // The topmost widget at the point decides: the view or a label inside it counts as town, a
    // window or badge above it does not.
    return touched && (touched == this || touched->IsInside(*this));
}

MapInput TownView::ReadInput() const {
    MapInput now = input;
    const Vec2 finger = GetCanvas().GetPointer().position;
    // The second value is the movement since the last LateUpdate: from (100, 200) to (110, 195) it
    // is (10, -5). Without a press that began on the town there is no touch at all.
    if (lastTouch) now.touches.push_back({finger, finger - *lastTouch});
    return now;
}

void TownView::LateUpdate() {
    input = {};
    // Disabling input ends the drag for good; enabling it again under a finger that is still down
    // does not resume it.
    if (!GetCanvas().IsPointerDown() || !GetCanvas().IsInputEnabled()) lastTouch.reset();
    if (lastTouch) lastTouch = GetCanvas().GetPointer().position;

    // Uses real time, so the fade does not depend on game speed. At 0.03 seconds a frame the step
    // is 0.2, and a full fade takes five frames.
    const float step = Time().RealDelta() / kLabelFadeSeconds;
    labels->SetAlpha(Clamp01(labels->Alpha() + (map.camera->orthographic ? step : -step)));
    labels->SetActive(labels->Alpha() > 0);
    if (labels->IsActive()) PlaceLabels();
}

namespace {

bool IsFreeOf(const Rect& place, const std::vector<Rect>& taken) {
    return std::ranges::none_of(taken, [&](const Rect& rect) { return !place.Intersection(rect).IsEmpty(); });
}

// Moves the rectangle by the least that puts it wholly inside `bounds`.
Rect KeptInside(Rect place, const Rect& bounds) {
    // The inner max keeps clamp's upper limit from falling below its lower one, which would be
    // undefined. A place 120 wide in bounds from 0 to 100 gets the limit 0 instead of -20 and sits
    // at the left edge.
    place.x = std::clamp(place.x, bounds.x, std::max(bounds.x, bounds.Max().x - place.w));
    place.y = std::clamp(place.y, bounds.y, std::max(bounds.y, bounds.Max().y - place.h));
    return place;
}

// The nearest place to `wanted` inside `bounds` that lies on none of `taken`, found by stepping just past what is in
// the way on each of its four sides, a few steps deep; the nearest inside when no step finds room.
Rect NearestFreePlace(const Rect& wanted, const Rect& bounds, const std::vector<Rect>& taken) {
    const Rect inside = KeptInside(wanted, bounds);
    if (IsFreeOf(inside, taken)) return inside;
    std::vector<Rect> tried{inside};
    std::optional<Rect> best;
    const auto distance = [&](const Rect& place) { return glm::length(place.Min() - wanted.Min()); };
    std::size_t from = 0;
    // Goes level by level: `until` fixes the end of the present level while new places are
    // appended behind it, and `from` carries on so that none is tried twice. With four ways from
    // each place, four levels test at most 4 + 16 + 64 + 256 = 340 places.
    for (int depth = 0; depth < kMostMoves; ++depth) {
        const std::size_t until = tried.size();
        for (; from < until; ++from) {
            // A copy, since push_back below may move the vector's storage.
            const Rect place = tried[from];
            const auto cover =
                std::ranges::find_if(taken, [&](const Rect& rect) { return !place.Intersection(rect).IsEmpty(); });
            if (cover == taken.end()) continue;
            // For a place from x 100 to 180 and an obstacle from 150 to 210, the way right is 210
            // + 12 - 100 = 122 and the way left is 150 - 12 - 180 = -42, which ends at 138, 12
            // short of the obstacle.
            for (const Vec2 way :
                 {Vec2{cover->Max().x + kClearance - place.x, 0}, Vec2{cover->x - kClearance - place.Max().x, 0},
                  Vec2{0, cover->Max().y + kClearance - place.y}, Vec2{0, cover->y - kClearance - place.Max().y}}) {
                // Keeping it inside may push it back onto the obstacle; it then fails the test
                // below and becomes a starting point for the next level.
                const Rect moved = KeptInside(place.Moved(way), bounds);
                // Places no nearer than the best so far are dropped along with whatever could be
                // reached from them, which keeps the search short.
                if (best && distance(moved) >= distance(*best)) continue;
                if (IsFreeOf(moved, taken)) {
                    best = moved;
                } else {
                    tried.push_back(moved);
                }
            }
        }
    }
    return best.value_or(inside);
}

}  // namespace

void TownView::PlaceLabels() {
    // Filled in order of priority: overlay items first, then each label place as it is settled, so
    // earlier places keep their spot and later ones give way.
    std::vector<Rect> taken;
    for (const Handle<Widget>& overlay : overlays) {
        if (!overlay || !overlay->IsActiveInHierarchy()) continue;
        // The overlay's children count, not its own rectangle, so its empty parts leave room for
        // labels.
        for (Widget* item : overlay->Children<Widget>()) {
            if (item->IsActiveInHierarchy()) taken.push_back(item->CanvasRect());
        }
    }
    const Rect town = ParentWidget()->CanvasRect().Inset(Insets(kClearance / 2));
    for (LabelPlace& place : labelPlaces) {
        // The anchors follow the camera at the end of the frame; this frame's labels are placed from where it is now.
        const std::optional<Vec2> point = map.camera->WorldToScreen(place.worldPoint);
        const bool inSight = point && town.Contains(*point);
        for (Widget* anchor : place.anchors) {
            anchor->SetActive(inSight);
            if (inSight) anchor->SetCanvasCenter(*point);
        }
        if (!inSight) continue;
        std::optional<Rect> natural;
        for (Widget* pill : place.pills) {
            if (!pill->IsActiveInHierarchy()) continue;
            // Takes off the shift of the last frame to get back to where the owner put the pill.
            // Measuring the shifted pill instead would make the shift feed on itself from frame to
            // frame.
            const Rect own = pill->CanvasRect().Moved(-place.shift);
            // The rectangle around all visible pills of the place, so that they move as one block.
            natural =
                natural ? Rect::Between(glm::min(natural->Min(), own.Min()), glm::max(natural->Max(), own.Max())) : own;
        }
        // With no visible pill the place claims no room from the others.
        if (!natural) continue;
        const Rect placed = NearestFreePlace(*natural, town, taken);
        taken.push_back(placed);
        const Vec2 shift = placed.Min() - natural->Min();
        if (shift == place.shift) continue;
        // Swaps the old shift for the new one and keeps the owner's offset: from (0, -20) to (30,
        // 0) the pill moves by (30, 20). Hidden pills move too, so they are in step when they
        // appear.
        for (Widget* pill : place.pills) pill->SetPosition(pill->Position() - place.shift + shift);
        place.shift = shift;
    }
}

Label& TownView::AddLabel(Vec3 worldPoint, std::string text, Action onTap) {
    WorldAnchor& anchor = labels->Add<WorldAnchor>(*map.camera, worldPoint);
    Button& pill = anchor.Width(kWidestLabel).Add<Button>().Silent();
    pill.At(anchor::kBottom, {0, -kLabelLift}).Height(66).Row(12).Padding({26, 0}).Background(theme::kWhite, kRound);
    pill.Shadow(theme::kInk.WithAlpha(0.22f), 5).IgnoresTouch(!onTap).Named("label");
    if (onTap) pill.OnClick(*this, std::move(onTap));
    // Labels belong together when their world points are exactly equal; a point that is slightly
    // off starts a place of its own, which then avoids the first.
    auto place = std::ranges::find(labelPlaces, worldPoint, &LabelPlace::worldPoint);
    // The insertion may move the vector's storage, so the iterator is taken anew from its result.
    if (place == labelPlaces.end()) place = labelPlaces.insert(place, {worldPoint});
    place->anchors.push_back(&anchor);
    place->pills.push_back(&pill);
    pill.Add<Polygon>(theme::kWhite, std::vector<Vec2>{{0, 0}, {1, 0}, {0.5f, 1}})
        .Size(32, 20)
        .Floating()
        .Pin(anchor::kBottom, anchor::kTop, {0, -2});
    return kit::Heading(pill, std::move(text)).FontSize(34);
}

void TownView::AddBuildingLabel(InteractiveBuilding& building) {
    using enum InteractiveBuilding::Opens;
    if (building.opens == Customization) return;
    // The tap holds a reference to the building, which must therefore live as long as its label
    // can be tapped.
    Label& label = AddLabel(building.labelAt, building.title, [&building] { building.tapped.Raise(); });
    if (building.opens != Bartering) return;
    // From here on just the dealership's label is handled: its title gives way to the player's own
    // name, and the pill grows to hold a logo.
    dealershipName = &label.Literal().FontSize(40);
    Widget& pill = label.ParentWidget()->Height(82).Padding({10, 0, 30, 0});
    dealershipLogo = &pill.Add<Image>().Size(66, 66);
    // Puts the logo before the name, which was added to the row first.
    dealershipLogo->SetSiblingIndex(0);
}

// Writes the same name and logo to the label and to the models in the town, so the two agree after
// each change.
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
