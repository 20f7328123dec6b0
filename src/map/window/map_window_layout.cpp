/*
 * Builds the widgets that float over the town and hands back pointers to those that are filled in
 * or switched later. The widgets belong to the tree under the given root or badge.
 */
#include "map/window/map_window_layout.h"

#include "map/window/map_icon.h"

namespace torvane {

using namespace theme;

namespace {

// Two badges and their gap make the grid 2 * 212 + 26 = 450 wide.
constexpr Vec2 kBadgeSize{212, 228};
constexpr float kBadgeGap = 26;

}  // namespace

MapWindowLayout BuildMapWindowLayout(Widget& root) {
    constexpr float kTop = kTopBarHeight + 32;
    // Two abreast, so that even with every badge up they keep to the town's top-left corner and off its labels.
    Widget& badges = root.Add<Widget>().Width(2 * kBadgeSize.x + kBadgeGap).Grid(2, kBadgeGap);
    return {.notificationIcons = &badges.At(anchor::kTopLeft, {kGap, kTop}),
            .characterIconsWrap = &kit::Column(root, 26, Align::End).At(anchor::kTopRight, {-kMargin, kTop})};
}

NotificationLayout BuildNotificationLayout(Widget& badge, Color color, std::string_view art) {
    badge.Size(kBadgeSize.x, kBadgeSize.y);
    // The face is a MapIcon inside the badge, so the pop-in scales the face and leaves the scale
    // of the badge alone.
    Widget& face = badge.Add<MapIcon>().Fill().Column(2).Padding({14, 12, 14, 14});
    face.Gradient(Lerp(color, kWhite, 0.3f), color, kCardRadius).Border(kWhite, 5).Shadow(kInk.WithAlpha(0.3f), 8);
    NotificationLayout layout{};
    // Without art the picture starts empty, for the badge to fill later, as the unique car's does.
    layout.picture = &face.Add<Image>(art.empty() ? nullptr : Art(art)).Height(0).Grow();
    layout.title = &kit::Heading(face, "").FontSize(28).Tint(color == kGold ? kInk : kWhite).Centered();
    layout.status = &kit::Pill(face, "", kInk, kWhite).FontSize(30).Height(48).Padding({12, 0});
    return layout;
}

}  // namespace torvane
