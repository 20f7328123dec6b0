/*
 * Draws a swatch from nested widgets: the disc carries a highlight and the tick, and the caption
 * stands below. The colour, the frame and the tick are set by separate calls, so a change of
 * selection does not redraw the paint.
 */
#include "trading/repaint/car_painter_color_button.h"

#include "core/cars/cars_config.h"
#include "platform/kit/kit.h"

namespace torvane {
namespace {

// The same hue with a little more saturation and value, which is how the paint looks under the garage's lamps.
Color Livelier(Color paint) {
    constexpr float kRaise = 0.1f;
    const float value = std::max({paint.r, paint.g, paint.b});
    const float chroma = value - std::min({paint.r, paint.g, paint.b});
    // A grey has no hue to strengthen, and the division by chroma below would fail. Black ends
    // here too, so value is above zero from here on.
    if (chroma == 0) return paint.Lighter(kRaise);
    const float saturation = chroma / value + kRaise;
    const auto raised = [&](float channel) {
        // The strongest channel becomes the raised value and the others fall further behind it.
        // For 0.8, 0.4, 0.4 the saturation goes from 0.5 to 0.6, and the result is 0.9, 0.36,
        // 0.36. Clamping keeps bright paints within range.
        return Clamp01((value + kRaise) * (1 - saturation * (value - channel) / chroma));
    };
    return {raised(paint.r), raised(paint.g), raised(paint.b)};
}

}  // namespace

CarPainterColorButton::CarPainterColorButton() {
    Background(theme::kWhite, theme::kCardRadius).Shadow(theme::kShadow, 6).Padding({8, 20, 8, 14});
    Column(8, Align::Center);
    colorImage = &Add<Widget>().Size(108, 108);
    colorImage->Add<Widget>()
        .Size(36, 20)
        .At(anchor::kTopLeft, {20, 18})
        .Background(theme::kWhite.WithAlpha(0.5f), kRound)
        .SetRotation(-35);
    activeColorMarker = &colorImage->Add<Widget>().Size(48, 48).At(anchor::kBottomRight, {12, 4});
    activeColorMarker->Background(theme::kInk, kRound).Border(theme::kWhite, 4);
    kit::Glyph(*activeColorMarker, "check", 26, theme::kWhite);
    caption = &kit::Caption(*this, "");
}

void CarPainterColorButton::Show(const PaintColor& paint) {
    const Color color = Livelier(paint.rgb);
    Named("swatch-" + paint.name);
    colorImage->Gradient(color, color.Darker(0.15f), kRound).Border(color.Darker(0.25f), 4);
    caption->SetText(paint.name);
}

void CarPainterColorButton::SetOn(bool isOn) {
    // A width of zero takes the frame away again.
    Border(theme::kBrand, isOn ? 8 : 0);
    caption->SetColor(isOn ? theme::kInk : theme::kMuted);
}

}  // namespace torvane
