/*
 * Draws a raised button from a single colour, deriving the lip, the highlight and the caption's
 * shade from it. The caption's colour is settled in SetColor, while the face is chosen at each
 * drawing, so it follows the interactable state. Icon copies the caption's colour at the moment of
 * the call, so set the button's colour before adding a glyph.
 */
#include "platform/kit/solid_button.h"

#include "platform/graphics/painter.h"
#include "platform/widgets/image.h"

namespace torvane {
namespace {

constexpr float kLip = 10;

}  // namespace

SolidButton::SolidButton(std::string text, Color color)
    : caption(&Add<Label>("", TextStyle{42, FontWeight::Black, Align::Center})) {
    // The extra padding below centres the content on the face rather than on face and lip
    // together.
    Height(theme::kButtonHeight).Padding({32, 0, 32, kLip}).Row(12, Align::Center, Align::Center);
    SetText(std::move(text));
    SolidButton::SetColor(color);
}

void SolidButton::SetText(std::string text) {
    // An empty caption is hidden so that it takes no room beside an icon. The test has to come
    // before the text is moved away.
    caption->SetActive(!text.empty());
    caption->SetText(std::move(text));
}

void SolidButton::SetColor(Color value) {
    color = value;
    // Weighs the channels by how bright they look to the eye. kGold comes to about 0.78 and gets
    // dark text; kGo comes to about 0.52 and gets white.
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    caption->SetColor(brightness > 0.75f ? theme::kInk : theme::kWhite);
}

SolidButton& SolidButton::Icon(std::string_view art, float size) {
    Image& icon = Add<Image>(Art(art)).Size(size, size);
    if (art.starts_with("glyphs/")) icon.Tint(caption->GetColor());
    // Goes to the front of the row, so a second icon would stand before the first.
    icon.SetSiblingIndex(0);
    return *this;
}

SolidButton& SolidButton::Big() {
    caption->FontSize(52);
    return Height(theme::kBigButtonHeight);
}

SolidButton& SolidButton::Small() {
    caption->FontSize(33);
    return Height(82).Padding({24, 0, 24, kLip});
}

SolidButton& SolidButton::Silent() {
    Button::Silent();
    return *this;
}

void SolidButton::Draw(Painter& painter) {
    const Rect rect = LocalRect();
    const Color face = IsInteractable() ? color : theme::kDisabled;
    const float corner = std::min(rect.h * 0.3f, 36.0f);
    // The lip is drawn at nearly full height and then mostly covered by the face, so that it also
    // shows around the face's rounded lower corners.
    painter.FillRect(rect.Inset({0, kLip, 0, 0}), face.Darker(0.24f), corner);
    painter.FillRect(rect.Inset({0, 0, 0, kLip}), face, corner);
    painter.FillRect({10, 7, rect.w - 20, (rect.h - kLip) * 0.4f}, face.Lighter(0.16f), corner - 8);
}

}  // namespace torvane
