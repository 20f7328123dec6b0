/*
 * Lays out, draws and hit-tests one text. A label keeps two cached layouts: `natural`, with
 * unlimited room, and `fitted`, for the current content box. Setters that affect the shape of the
 * text go through Changed, which drops both and marks the widget tree for layout; the layouts are
 * then rebuilt when measuring, drawing or link lookup next asks for them. Code that reads `fitted`
 * directly must first have gone through Fitted or TextCorner, which bring it up to date.
 */
#include "platform/widgets/label.h"

#include "platform/graphics/painter.h"
#include "platform/graphics/text_content.h"

namespace torvane {
namespace {

constexpr char32_t kEllipsis = 0x2026;

}  // namespace

Label& Label::Changed() {
    natural.reset();
    // Forgetting the box makes Fitted lay the text out again even if the new box turns out as
    // large as the old one.
    fittedBox = Vec2(kAuto);
    InvalidateLayout();
    return *this;
}

void Label::SetText(std::string value) {
    // Setting the same text again, say on each frame, keeps both cached layouts and causes no new
    // layout pass.
    if (text == value) return;
    text = std::move(value);
    Changed();
}

Label& Label::Tint(Color value) {
    // The colour is handed over at draw time and is no part of a layout, so Changed is not needed
    // here, nor in DropShadow.
    color = value;
    return *this;
}

Label& Label::FontSize(float size) {
    style.size = size;
    return Changed();
}

Label& Label::Weight(FontWeight weight) {
    style.weight = weight;
    return Changed();
}

Label& Label::Aligned(Align align) {
    style.align = align;
    return Changed();
}

Label& Label::Wrapped() {
    style.wrap = true;
    return Changed();
}

Label& Label::Literal() {
    style.rich = false;
    return Changed();
}

Label& Label::DropShadow(Color value) {
    dropShadow = value;
    return *this;
}

Label& Label::OnLink(std::function<void(const std::string&)> handler) {
    linkHandler = std::move(handler);
    BlocksTouch();
    return *this;
}

Vec2 Label::MeasureContent(float availableWidth) {
    if (!natural) natural.emplace(text, style);
    const Vec2 size = natural->Size();
    if (size.x <= availableWidth) return size;
    // Text that is too wide either wraps, which gives its height at that width, or claims the
    // whole width at its natural height and leaves the shrinking to Fitted.
    return style.wrap ? TextLayout(text, style, {availableWidth, kUnbounded}).Size() : Vec2(availableWidth, size.y);
}

const TextLayout& Label::Fitted() {
    // Half a unit more, so that rounding never shrinks a text that was given its own size.
    const Vec2 box = ContentRect().Size() + 0.5f;
    // The new box is stored while it is compared, so repeated calls with an unchanged box return
    // the cached layout.
    if (std::exchange(fittedBox, box) != box) {
        // If the unlimited layout fits the box it is copied, which saves laying the text out a
        // second time.
        const bool fits = natural && natural->Size().x <= box.x && natural->Size().y <= box.y;
        fitted = fits ? *natural : TextLayout(text, style, box);
    }
    return fitted;
}

bool Label::IsShortened() {
    const auto ellipses = [](const TextLayout& layout) {
        const TextLayout::Content* content = layout.GetContent();
        if (!content) return std::ptrdiff_t{0};
        return std::ranges::count(content->characters, kEllipsis, &PlacedCharacter::code);
    };
    if (!natural) natural.emplace(text, style);
    // Comparing the counts keeps an ellipsis that belongs to the text from being taken for a cut:
    // "Wait…" has one in both layouts, so it is not shortened.
    return ellipses(Fitted()) > ellipses(*natural);
}

Vec2 Label::TextCorner() {
    // A text that reads from the right starts at the right.
    const bool fromRight = Fitted().ReadsFromRight();
    // x is the share of the spare width that goes to the left of the text. With a box of 200 and a
    // text of 120, Start gives 0, or 80 if it reads from the right, and centred text gives 40.
    // Vertically the text is centred.
    const float x = style.align == Align::Start ? (fromRight ? 1 : 0)
                    : style.align == Align::End ? (fromRight ? 0 : 1)
                                                : 0.5f;
    return ContentRect().Min() + (ContentRect().Size() - Fitted().Size()) * Vec2(x, 0.5f);
}

void Label::Draw(Painter& painter) {
    if (text.empty()) return;
    // This call also refreshes `fitted`, which the lines below draw, so it has to come first.
    const Vec2 corner = TextCorner();
    if (dropShadow.a > 0) painter.DrawText(fitted, corner + Vec2(0, style.size * 0.06f), dropShadow);
    painter.DrawText(fitted, corner, color);
}

std::optional<std::string> Label::LinkAt(Vec2 canvasPoint) {
    const Vec2 local = ToLocal(canvasPoint);
    // Link lookup works in the layout's own coordinates, so the corner at which the text is drawn
    // is taken off.
    return Fitted().LinkAt(local - TextCorner());
}

void Label::OnTap(const Pointer& pointer) {
    if (const auto link = LinkAt(pointer.position); link && linkHandler) linkHandler(*link);
}

std::string Label::VisibleText() const {
    return style.rich ? PlainText(text) : text;
}

// Finds the links by probing the laid out text on a grid of half the font size. With size 20 and a
// text of 95 by 24, the step is 10 and there are 9 by 2 probes; probe 10 is column 1, row 1, at
// (19, 19). A text smaller than one step gives no probes, so the division by steps.x is not
// reached with zero.
void Label::CollectTargets(std::vector<TouchTarget>& targets) {
    const Transform2D toCanvas = LocalToCanvas();
    const Vec2 corner = TextCorner();
    const Vec2 step(style.size / 2);
    const glm::ivec2 steps = fitted.Size() / step;
    for (int i = 0; i < steps.x * steps.y; ++i) {
        const Vec2 point = (Vec2(glm::ivec2(i % steps.x, i / steps.x)) + 0.9f) * step;
        const auto link = fitted.LinkAt(point);
        // Many probes hit the same link; the first one becomes its target, and a name already in
        // the list is not added again.
        if (link && std::ranges::find(targets, *link, &TouchTarget::name) == targets.end()) {
            targets.push_back({*link, *link, "button", toCanvas.Apply(corner + point), step});
        }
    }
}

}  // namespace torvane
