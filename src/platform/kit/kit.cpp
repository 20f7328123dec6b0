/*
 * Assembles themed pieces from plain widgets by adding them to a parent and setting their style.
 * Larger pieces build on smaller ones: the labels share one text helper, both kinds of card share
 * one style, and the modal is put together from a title, a close button and a column. Movement
 * comes from two small components that act on the widget they are added to. Most functions return
 * the new piece, so callers can override its defaults by chaining further calls.
 */
#include "platform/kit/kit.h"

namespace torvane::kit {
namespace {

using namespace theme;

Label& Text(Widget& parent, std::string text, float size, FontWeight weight, Color color = kInk) {
    return parent.Add<Label>(std::move(text), TextStyle{size, weight}, color);
}

// Styles a widget that already exists, so that a plain widget and a button can both become cards.
Widget& StyleAsCard(Widget& widget, float gap, Insets padding) {
    return widget.Background(kWhite, kCardRadius).Shadow(kShadow, 6).Padding(padding).Column(gap);
}

// Turns its parent for as long as that is on screen.
class Turner : public Component {
public:
    explicit Turner(float degreesPerSecond) : speed(degreesPerSecond) {}

private:
    void Update() override {
        // The cast is unchecked, so this component may only be added to a Widget.
        auto& widget = static_cast<Widget&>(*Parent());
        // The remainder keeps the angle within one turn, since a float that grew forever would
        // lose precision: 359 degrees plus 3 becomes 2. Real time keeps it turning at the same
        // speed whatever the game's time scale.
        widget.SetRotation(std::fmod(widget.Rotation() + speed * Time().RealDelta(), 360.0f));
    }

    float speed;
};

// Swells its parent from 88% to full size each time it is enabled, not just once after creation.
class PopIn : public Component {
    void OnEnable() override {
        auto& widget = static_cast<Widget&>(*Parent());
        // A pop still running from an earlier enabling would otherwise set the scale in
        // competition with the new one.
        KillTweens();
        // Set at once, so the widget does not show at full size before the tween's first step.
        widget.SetScale(0.88f);
        TweenValue(*this, 0.88f, 1.0f, 0.25f, [&widget](float scale) { widget.SetScale(scale); }).Eased(Ease::OutBack);
    }
};

}  // namespace

Widget& Row(Widget& parent, float gap, Align along) {
    return parent.Add<Widget>().Row(gap, Align::Center, along);
}

Widget& Column(Widget& parent, float gap, Align across) {
    return parent.Add<Widget>().Column(gap, across);
}

Widget& Spacer(Widget& parent) {
    return parent.Add<Widget>().Grow();
}

Widget& Divider(Widget& parent) {
    return parent.Add<Widget>().Height(3).Background(kMist).AlignSelf(Align::Stretch);
}

Widget& Card(Widget& parent, float gap, Insets padding) {
    return StyleAsCard(parent.Add<Widget>(), gap, padding);
}

Widget& Page(Widget& parent, Insets padding) {
    // The insets leave the top and bottom bars uncovered.
    Widget& page = parent.Add<Widget>().Fill({0, kTopBarHeight, 0, kBottomBarHeight});
    return page.Background(kPaper).Padding(padding).Column(kGap).BlocksTouch();
}

Widget& SpeechBubble(Widget& parent, Vec2 side) {
    Widget& bubble = Card(parent, 12, {40, 32});
    // The tail is a triangle in the unit coordinates of its own square, pointing along `outwards`.
    // For the left side, (0, 0.5), outwards is (-1, 0), halfBase is (0, -0.5) and base is (0.6,
    // 0.5), which gives the corners (0.6, 1), (0, 0.5) and (0.6, 0).
    const Vec2 outwards = (side - anchor::kCenter) * 2.0f;
    const Vec2 halfBase = Vec2(-outwards.y, outwards.x) * 0.5f;
    const Vec2 base = anchor::kCenter - outwards * 0.1f;
    // Centred on the card's edge, half of the square sticks out. The base lies a tenth of 56, or
    // 5.6, inside the edge, so no seam shows between tail and card.
    bubble.Add<Polygon>(kWhite, std::vector{base - halfBase, side, base + halfBase}).Size(56, 56).CenterAt(side);
    return bubble;
}

Label& Title(Widget& parent, std::string text) {
    return Text(parent, std::move(text), 62, FontWeight::Black);
}

Label& Heading(Widget& parent, std::string text) {
    return Text(parent, std::move(text), 50, FontWeight::Black);
}

Label& Strong(Widget& parent, std::string text) {
    return Text(parent, std::move(text), 40, FontWeight::Bold);
}

Label& Body(Widget& parent, std::string text) {
    return Text(parent, std::move(text), 41, FontWeight::Semibold).Wrapped();
}

Label& Caption(Widget& parent, std::string text) {
    return Text(parent, std::move(text), 30, FontWeight::Semibold, kMuted);
}

Label& Stat(Widget& parent, std::string caption, std::string value, Align align) {
    Widget& column = Column(parent, 0, align);
    Caption(column, std::move(caption));
    return Text(column, std::move(value), 46, FontWeight::Black);
}

Label& Pill(Widget& parent, std::string text, Color ground, Color textColor) {
    Label& pill = Text(parent, std::move(text), 27, FontWeight::Black, textColor).Centered();
    return pill.Height(54).Padding({20, 0}).Background(ground, kRound);
}

Label& Badge(Widget& parent, std::string text) {
    // The calls below replace the height and padding that Pill has set. The offset moves the
    // centre 6 inwards from the corner on both axes.
    return Pill(parent, std::move(text), kStop, kWhite)
        .Height(50)
        .Padding({17, 0})
        .Floating()
        .CenterAt(anchor::kTopRight, {-6, 6});
}

Image& Icon(Widget& parent, std::string_view art, float size) {
    return parent.Add<Image>(Art(art)).Size(size, size);
}

Image& Glyph(Widget& parent, std::string_view name, float size, Color color) {
    return Icon(parent, "glyphs/" + std::string(name), size).Tint(color);
}

Image& PictureFrame(Widget& parent, float width, float height) {
    return parent.Add<Image>().Size(width, height).Background(kSky, 24);
}

Image& Avatar(Widget& parent, float size, Color ground) {
    return parent.Add<Image>().Size(size, size).Background(ground, kRound);
}

Image& Rays(Widget& parent, float size, Color color, float secondsPerTurn) {
    Image& rays = Icon(parent, "effects/rays", size).Tint(color).Floating();
    // The default of 20 seconds gives 18 degrees per second. The duration must not be zero, as it
    // is divided by; a negative one reverses the turn.
    rays.Add<Turner>(360 / secondsPerTurn);
    return rays;
}

Image& Spinner(Widget& parent, float size, Color color) {
    Image& spinner = Glyph(parent, "loader", size, color);
    // Half a turn per second, so a full turn takes two seconds.
    spinner.Add<Turner>(180.0f);
    return spinner;
}

ProgressBar& Progress(Widget& parent, Color color) {
    return parent.Add<ProgressBar>(color, kMist).Height(34);
}

Particles& Confetti(Widget& parent) {
    const ParticleStyle style{.colors = {kGold, kGo, kBrand, kGems, kWarm, kStop},
                              .speed = {500, 1700},
                              .seconds = {1.4f, 2.4f},
                              .direction = {-70, 70},
                              .gravity = 1100};
    return parent.Add<Particles>(style).Size(40, 40).Floating();
}

SolidButton& Button(Widget& parent, std::string text, Color color) {
    return parent.Add<SolidButton>(std::move(text), color);
}

SolidButton& GlyphButton(Widget& parent, std::string_view glyph, Color color, float size) {
    // The empty text hides the caption, leaving the glyph alone in the row. At the default size of
    // 96 the glyph is 48.
    SolidButton& button = Button(parent, "", color).Icon("glyphs/" + std::string(glyph), size * 0.5f);
    // The bottom padding equals the height of SolidButton's lip, which centres the glyph on the
    // face. It also replaces the side padding of 32, which would leave only 32 of 96 for a glyph
    // of 48.
    return button.Named(std::string(glyph)).Size(size, size).Padding({0, 0, 0, 10});
}

// Inside this namespace, Button is the function above, so the widget class has to be written with
// its full name.
torvane::Button& IconButton(Widget& parent, std::string_view art, float size, Color tint) {
    torvane::Button& button = parent.Add<torvane::Button>().Size(size, size);
    button.Add<Image>(Art(art)).Tint(tint).Fill();
    return button;
}

torvane::Button& CardButton(Widget& parent, float gap, Insets padding) {
    auto& button = parent.Add<torvane::Button>();
    // The helper returns a plain Widget, so its result cannot serve as this function's return
    // value.
    StyleAsCard(button, gap, padding);
    return button;
}

torvane::Button& CloseButton(Widget& parent) {
    return IconButton(parent, "glyphs/close", 80).Named("close").Padding(20).Background(kInk.WithAlpha(0.3f), kRound);
}

// Neither the dimmer nor the close button gets a handler here; the caller connects them through
// the returned parts.
ModalParts Modal(Widget& parent, std::string title, Color color, float width) {
    constexpr float kRadius = 48;
    ModalParts parts{};
    // Added before the frame, so that it lies behind it.
    parts.dimmer = &parent.Add<Dimmer>(kDim);
    parts.frame = &parent.Add<Widget>().Width(width).Background(kPaper, kRadius).Shadow(kInk.WithAlpha(0.35f), 12);
    // The pop sits on the frame alone, so the dimmer does not scale with it.
    parts.frame->Column().BlocksTouch().Add<PopIn>();
    // The side padding keeps a long title clear of the close button, which takes up 80 plus its
    // offset of 30, or 110 of the 130.
    parts.header = &parts.frame->Add<Widget>().Height(140).Background(color, kRadius).Padding({130, 0});
    // Squares off the band's lower corners.
    parts.header->Add<Widget>().Floating().DockBottom(kRadius).Background(color);
    // Added after the strip above, which would otherwise cover part of the text. Only the exact
    // kGold gets dark text; other light colours get white.
    parts.title = &Title(*parts.header, std::move(title)).FontSize(56).Tint(color == kGold ? kInk : kWhite).Centered();
    parts.close = &CloseButton(*parts.header).Floating().At(anchor::kRight, {-30, 0});
    parts.body = &Column(*parts.frame).Padding(44).Grow();
    return parts;
}

}  // namespace torvane::kit
