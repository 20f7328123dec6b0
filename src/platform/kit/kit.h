// The themed pieces that screens are laid out from. Each function adds one to `parent` and returns it for chaining:
//
//     Widget& card = kit::Card(page);
//     Widget& row = kit::Row(card);
//     kit::Heading(row, "Brisco").Grow();
//     layout.buy = &kit::Button(row, "BUY", theme::kGo).Named("buy").Width(280);
//
// Sliders, toggles, tabs, dropdowns and text fields are classes beside this file: parent.Add<Slider>().
#pragma once

#include "platform/kit/solid_button.h"
#include "platform/kit/theme.h"
#include "platform/widgets/image.h"
#include "platform/widgets/particles.h"
#include "platform/widgets/shapes.h"

namespace torvane::kit {

// Containers.
Widget& Row(Widget& parent, float gap = theme::kGap, Align along = Align::Start);
Widget& Column(Widget& parent, float gap = theme::kGap, Align across = Align::Stretch);
// Takes up the spare room of a row or column.
Widget& Spacer(Widget& parent);
Widget& Divider(Widget& parent);
// A white rounded column.
Widget& Card(Widget& parent, float gap = 16, Insets padding = theme::kCardPadding);
// The paper-coloured column between the two bars, which blocks touches.
Widget& Page(Widget& parent, Insets padding = {theme::kMargin, theme::kGap});
// A card with a tail on one side: anchor::kLeft, kRight, kTop or kBottom.
Widget& SpeechBubble(Widget& parent, Vec2 side);

// Text, from the largest to the smallest. Only Body wraps by itself.
Label& Title(Widget& parent, std::string text);
Label& Heading(Widget& parent, std::string text);
Label& Strong(Widget& parent, std::string text);
Label& Body(Widget& parent, std::string text);
Label& Caption(Widget& parent, std::string text);
// A value under a small caption. Returns the value, whose ParentWidget() holds both.
Label& Stat(Widget& parent, std::string caption, std::string value = {}, Align align = Align::Start);
// A tag on a rounded ground; Background(color, kRound) recolours it.
Label& Pill(Widget& parent, std::string text, Color ground = theme::kMist, Color textColor = theme::kInk);
// A red counter on the parent's top right corner.
Label& Badge(Widget& parent, std::string text);

// Pictures.
Image& Icon(Widget& parent, std::string_view art, float size);
// One of the white symbols in art/glyphs, tinted.
Image& Glyph(Widget& parent, std::string_view name, float size, Color color = theme::kInk);
// An empty image on a light rounded ground, for a car or a reward.
Image& PictureFrame(Widget& parent, float width, float height);
// A face on a disc.
Image& Avatar(Widget& parent, float size, Color ground = theme::kSky);
// Slowly turning light for behind a reward: one turn in `secondsPerTurn`.
Image& Rays(Widget& parent, float size, Color color = theme::kGold, float secondsPerTurn = 20);
Image& Spinner(Widget& parent, float size, Color color = theme::kBrand);
ProgressBar& Progress(Widget& parent, Color color = theme::kBrand);
// Call Burst() on it.
Particles& Confetti(Widget& parent);

// Buttons. Green goes ahead or pays cash, purple pays gems, brand is neutral, red refuses, mist cancels.
SolidButton& Button(Widget& parent, std::string text, Color color = theme::kGo);
// A square one with a glyph.
SolidButton& GlyphButton(Widget& parent, std::string_view glyph, Color color = theme::kBrand, float size = 96);
// A bare picture.
torvane::Button& IconButton(Widget& parent, std::string_view art, float size, Color tint = Color::White());
// A card that can be tapped.
torvane::Button& CardButton(Widget& parent, float gap = 16, Insets padding = theme::kCardPadding);
// A round cross named "close", for the caller to place.
torvane::Button& CloseButton(Widget& parent);

// A popup's frame: a dimmer, and a card under a coloured title band, which pops in whenever it becomes active.
struct ModalParts {
    Dimmer* dimmer;
    Widget* frame;
    Widget* header;
    Label* title;
    torvane::Button* close;
    // The column for the content. It grows when the frame is given a height.
    Widget* body;
};
ModalParts Modal(Widget& parent, std::string title, Color color = theme::kBrand, float width = 960);

}  // namespace torvane::kit
