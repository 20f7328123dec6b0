/*
 * Builds the splash picture under any widget and returns pointers to the parts that a caller may
 * switch or listen to. The splash window, the cover between scenes and the UI's loading cover all
 * use it, so the picture stays the same from one to the next.
 */
#include "app/startup/splash_layout.h"

#include "platform/kit/kit.h"
#include "platform/services/device/build_settings.h"

namespace torvane {
namespace {

constexpr Color kSkyTop = Color::Hex(0x2F9BD6);
constexpr Color kSkyBottom = Color::Hex(0xD5F1F7);
// The skyline keeps its size on every screen; narrow ones crop its sides.
constexpr Vec2 kSkylineSize{1440, 960};
// Used both for the space the sky leaves free and for the docked foot, so the two meet at one
// edge.
constexpr float kFootHeight = 500;

void BuildSky(Widget& root) {
    Widget& sky = root.Add<Widget>().Fill({0, 0, 0, kFootHeight}).Gradient(kSkyTop, kSkyBottom).ClipChildren();
    constexpr Vec2 kLogoPoint{0.5f, 0.25f};
    kit::Rays(sky, 1500, theme::kWhite.WithAlpha(0.3f)).CenterAt(kLogoPoint);
    // On a screen 1080 wide, 360 of the 1440 units fall outside the sky and are clipped.
    sky.Add<Image>(Art("brand/splash")).Size(kSkylineSize.x, kSkylineSize.y).At(anchor::kBottom);
    sky.Add<Image>(Art("brand/logo")).Size(900, 450).CenterAt(kLogoPoint);
}

}  // namespace

// The widgets belong to the tree under root, and the returned pointers are good only as long as it
// stands. A caller that ignores them is left with the loader showing.
SplashLayout BuildSplashLayout(Widget& root) {
    root.Fill().Background(theme::kInk).BlocksTouch().ClipChildren();
    BuildSky(root);

    SplashLayout layout;
    Widget& foot = root.Add<Widget>().DockBottom(kFootHeight);
    layout.loader = &kit::Column(foot, 28, Align::Center).At(anchor::kCenter, {0, -16});
    // Stops just short of a full turn, so the jump back to the start is a tenth of a degree.
    // Linear easing keeps the speed even across it.
    kit::Glyph(*layout.loader, "loader", 132, theme::kGold)
        .TweenRotation(359.9f, 2)
        .Eased(Ease::Linear)
        .Loops(kForever, LoopType::Restart);
    kit::Strong(*layout.loader, "Opening the dealership...").Tint(theme::kWhite);

    // Takes the same spot as the loader and starts hidden, so only one of the two should be active
    // at a time.
    layout.loginOptions = &kit::Column(foot, 32).Width(760).At(anchor::kCenter, {0, -16}).Inactive();
    layout.deviceLogin = &kit::Button(*layout.loginOptions, "PLAY").Big().Icon("glyphs/play").Named("DeviceLogin");
    layout.socialLogin = &kit::Button(*layout.loginOptions, "LOG IN WITH FRIENDS", theme::kBrand)
                              .Icon("glyphs/users")
                              .Named("SocialLogin");

    kit::Caption(foot, "Version " + BuildSettings::Instance().version).At(anchor::kBottom, {0, -32});
    return layout;
}

}  // namespace torvane
