#include "map/window/map_window_layout.h"

#include "map/window/map_icon.h"

namespace torvane {

using namespace theme;

MapWindowLayout BuildMapWindowLayout(Widget& root) {
    constexpr float kTop = kTopBarHeight + 32;
    return {.notificationIcons = &kit::Column(root, 26, Align::Start).At(anchor::kTopLeft, {kGap, kTop}),
            .characterIconsWrap = &kit::Column(root, 26, Align::End).At(anchor::kTopRight, {-kMargin, kTop})};
}

NotificationLayout BuildNotificationLayout(Widget& badge, Color color, std::string_view art) {
    badge.Size(212, 228);
    Widget& face = badge.Add<MapIcon>().Fill().Column(2).Padding({14, 12, 14, 14});
    face.Gradient(Lerp(color, kWhite, 0.3f), color, kCardRadius).Border(kWhite, 5).Shadow(kInk.WithAlpha(0.3f), 8);
    NotificationLayout layout{};
    layout.picture = &face.Add<Image>(art.empty() ? nullptr : Art(art)).Height(0).Grow();
    layout.title = &kit::Heading(face, "").FontSize(28).Tint(color == kGold ? kInk : kWhite).Centered();
    layout.status = &kit::Pill(face, "", kInk, kWhite).FontSize(30).Height(48).Padding({12, 0});
    return layout;
}

}  // namespace torvane
