/*
 * Holds the base of all widgets: fluent setters, lazy layout, transforms and background drawing.
 * Setters that affect layout mark the widget and its ancestors; nothing is computed until a size
 * or transform is asked for, when EnsureLayout goes up to the root and Place works down through
 * what is marked or resized. `frame` is the layout's result in the parent's coordinates, and
 * position, scale, rotation and wobble are applied on top by LocalToParent, so animating them
 * needs no new layout.
 */
#include "platform/widgets/widget.h"

#include "platform/graphics/painter.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/widget_layout.h"

namespace torvane {

Widget& Widget::Named(std::string value) {
    SetName(std::move(value));
    return *this;
}

Widget& Widget::Size(float width, float height) {
    if (std::exchange(wantedSize, {width, height}) != Vec2(width, height)) InvalidateLayout();
    return *this;
}

Widget& Widget::Pin(Vec2 parentPoint, Vec2 ownPoint, Vec2 offset) {
    ownAnchor = ownPoint;
    position = offset;
    return Span(parentPoint, parentPoint);
}

Widget& Widget::Span(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    anchored = true;
    InvalidateLayout();
    return *this;
}

Widget& Widget::Margin(Insets margins) {
    margin = margins;
    InvalidateLayout();
    return *this;
}

Widget& Widget::Grow(float weight) {
    grow = weight;
    InvalidateLayout();
    return *this;
}

Widget& Widget::AlignSelf(Align align) {
    alignSelf = align;
    InvalidateLayout();
    return *this;
}

Widget& Widget::Floating() {
    floating = true;
    InvalidateLayout();
    return *this;
}

Widget& Widget::Inactive() {
    SetActive(false);
    return *this;
}

Widget& Widget::Row(float rowGap, Align alignAcross, Align alignAlong) {
    std::tie(flow, gap, across, along) = std::tuple(Flow::Row, rowGap, alignAcross, alignAlong);
    InvalidateLayout();
    return *this;
}

Widget& Widget::Column(float columnGap, Align alignAcross, Align alignAlong) {
    // Row has already marked the layout, but that is computed later, so changing the flow
    // afterwards is in time.
    Row(columnGap, alignAcross, alignAlong).flow = Flow::Column;
    return *this;
}

Widget& Widget::Grid(int columns, float gridGap) {
    Row(gridGap).flow = Flow::Grid;
    gridColumns = std::max(columns, 1);
    return *this;
}

Widget& Widget::Padding(Insets paddings) {
    padding = paddings;
    InvalidateLayout();
    return *this;
}

Widget& Widget::Background(Color color, float cornerRadius) {
    // Two equal colours make DrawBackground use a plain fill.
    return Gradient(color, color, cornerRadius);
}

Widget& Widget::Gradient(Color top, Color bottom, float cornerRadius) {
    fill = top;
    fillBottom = bottom;
    radius = cornerRadius;
    return *this;
}

Widget& Widget::Border(Color color, float width) {
    borderColor = color;
    borderWidth = width;
    return *this;
}

Widget& Widget::Shadow(Color color, float depth) {
    shadowColor = color;
    shadowDepth = depth;
    return *this;
}

Widget& Widget::ClipChildren(bool clip) {
    clips = clip;
    return *this;
}

Widget& Widget::Pivot(Vec2 point) {
    pivot = point;
    return *this;
}

Widget& Widget::BlocksTouch(bool blocks) {
    blocksTouch = blocks;
    return *this;
}

Widget& Widget::IgnoresTouch(bool ignores) {
    ignoresTouch = ignores;
    return *this;
}

// One widget along the chain of input parents that is not interactable is enough to refuse input
// for everything below it.
bool Widget::AcceptsInput() const {
    for (const Widget* widget = this; widget; widget = widget->InputParent()) {
        if (!widget->interactable) return false;
    }
    return IsActiveInHierarchy();
}

void Widget::OnChildrenChanged() {
    childrenAreStale = true;
    InvalidateLayout();
}

void Widget::OnParentChanged() {
    // Null if the parent is no Widget; this widget then counts as a root and is given the canvas
    // size.
    parentWidget = dynamic_cast<Widget*>(Parent());
}

const std::vector<Widget*>& Widget::ActiveChildren() {
    if (std::exchange(childrenAreStale, false)) {
        activeChildren = Children<Widget>();
        std::erase_if(activeChildren, [](const Widget* child) { return !child->IsActive(); });
    }
    return activeChildren;
}

std::vector<Widget*> Widget::ActiveGuests() const {
    std::vector<Widget*> present;
    for (const Handle<Widget>& guest : guests) {
        if (guest && guest->IsActiveInHierarchy()) present.push_back(guest.Get());
    }
    return present;
}

void Widget::DrawIn(Widget* layer) {
    // Leaves the previous host first, so that a widget is not listed twice, and sweeps out handles
    // whose widgets are gone.
    if (host) std::erase_if(host->guests, [this](const Handle<Widget>& guest) { return !guest || guest == this; });
    // A layer inside this widget is refused, since the widget would then be drawn within itself.
    // Null returns it to its normal place.
    host = layer && !layer->IsInside(*this) ? layer : nullptr;
    if (host) host->guests.emplace_back(this);
}

// Goes all the way up because an ancestor's size may depend on this one, and because Place does
// not descend into a widget that is neither marked nor resized.
void Widget::InvalidateLayout() {
    for (Widget* widget = this; widget; widget = widget->parentWidget) {
        widget->needsArranging = true;
        widget->measurements = {};
    }
}

Vec2 Widget::MeasureContent(float availableWidth) {
    return WidgetLayout(*this).MeasureChildren(availableWidth);
}

void Widget::ArrangeChildren() {
    WidgetLayout(*this).ArrangeChildren();
}

// Gives a child's size including padding; a negative wanted size means that the content decides.
// With a wanted width of 200, no wanted height and padding of 10 all round, the content is
// measured at 180, and if it is 40 high the result is 200 by 60.
Vec2 Widget::Measure(Widget& child, float availableWidth) {
    if (child.wantedSize.x >= 0 && child.wantedSize.y >= 0) return child.wantedSize;
    const float width = child.wantedSize.x >= 0 ? child.wantedSize.x : std::max(availableWidth, 0.0f);
    for (const Measurement& known : child.measurements) {
        if (known.availableWidth == width) return known.size;
    }
    const Vec2 content = child.MeasureContent(std::max(width - child.padding.Total().x, 0.0f)) + child.padding.Total();
    const Vec2 size(child.wantedSize.x >= 0 ? child.wantedSize.x : content.x,
                    child.wantedSize.y >= 0 ? child.wantedSize.y : content.y);
    // Keeps the two latest widths, newest first, so a layout that asks for two widths in turn does
    // not measure anew each time.
    child.measurements = {Measurement{width, size}, child.measurements[0]};
    return size;
}

void Widget::Place(Widget& child, const Rect& rect) {
    const Rect placed{rect.x, rect.y, std::max(rect.w, 0.0f), std::max(rect.h, 0.0f)};
    // Must be compared before the frame is overwritten. A mere move needs no arranging, since the
    // children's frames are relative to this one.
    const bool resized = child.frame.Size() != placed.Size();
    child.frame = placed;
    // The exchange stands first so that it runs even after a resize; behind the || it would be
    // skipped, and the mark would cause a second arranging later.
    if (std::exchange(child.needsArranging, false) || resized) child.ArrangeChildren();
}

void Widget::EnsureLayout() const {
    auto& self = const_cast<Widget&>(*this);
    if (!parentWidget) return Place(self, Rect::Between({0, 0}, GetCanvas().Size()));
    parentWidget->EnsureLayout();
    // The parent skips an inactive widget, but code may well ask where a hidden window's parts will be.
    if (!IsActive()) WidgetLayout(*parentWidget).PlaceByAnchors(self);
}

Vec2 Widget::GetSize() const {
    EnsureLayout();
    return frame.Size();
}

Transform2D Widget::LocalToParent() const {
    // Taking the sign of the scale lets a wobble enlarge a mirrored widget too: -1 with a wobble
    // of 0.1 becomes -1.1.
    const Vec2 stretch = (scale + wobble.scale * glm::sign(scale)) * pressScale;
    Transform2D transform{{stretch.x, 0}, {0, stretch.y}, {0, 0}};
    // Without rotation the axes keep exact zeros, which OpaqueCanvasRect tests for.
    if (const float angle = glm::radians(rotation + wobble.rotation); angle != 0) {
        const Vec2 turn(std::cos(angle), std::sin(angle));
        transform.axisX = turn * stretch.x;
        transform.axisY = Vec2(-turn.y, turn.x) * stretch.y;
    }
    const Vec2 pivotPoint = pivot * frame.Size();
    // Keeps the pivot in place. A frame at (100, 50) of 200 by 100 with a central pivot and scale
    // 2 gets origin (0, 0), so its centre stays at (200, 100). Apply runs while the origin is
    // still zero.
    transform.origin = frame.Min() + position + wobble.position + pivotPoint - transform.Apply(pivotPoint);
    return transform;
}

Transform2D Widget::LocalToCanvas() const {
    EnsureLayout();
    Transform2D transform;
    for (const Widget* widget = this; widget; widget = widget->parentWidget) {
        transform = widget->LocalToParent() * transform;
    }
    return transform;
}

Vec2 Widget::ToLocal(Vec2 canvasPoint) const {
    // A widget scaled to zero has no inverse; the point then comes back unchanged.
    return LocalToCanvas().Inverse().value_or(Transform2D()).Apply(canvasPoint);
}

Rect Widget::CanvasRect() const {
    const Transform2D transform = LocalToCanvas();
    return transform.Apply(LocalRect());
}

// Gives a canvas area that this widget's fill surely covers, or an empty one in doubt: when
// inactive, translucent, rotated, mirrored or drawn in another layer. Rounded corners are cut off
// as whole strips: 300 by 100 with radius 20 leaves 300 by 60 from side to side.
Rect Widget::OpaqueCanvasRect(Across across) const {
    if (!IsActiveInHierarchy() || fill.a < 1 || fillBottom.a < 1) return {};
    const Transform2D transform = LocalToCanvas();
    if (transform.axisX.y != 0 || transform.axisY.x != 0 || transform.axisX.x <= 0 || transform.axisY.y <= 0) return {};
    // Reads `frame` after LocalToCanvas, which has brought the layout up to date.
    const float corner = std::min(radius, std::min(frame.w, frame.h) / 2);
    const Insets corners =
        across == Across::SideToSide ? Insets(0, corner * transform.axisY.y) : Insets(corner * transform.axisX.x, 0);
    Rect opaque = transform.Apply(LocalRect()).Inset(corners);
    for (const Widget* widget = this; widget; widget = widget->parentWidget) {
        if (widget->alpha < 1 || widget->host) return {};
        if (widget->clips && widget != this) opaque = opaque.Intersection(widget->CanvasRect());
    }
    return opaque.IsEmpty() ? Rect{} : opaque;
}

Vec2 Widget::PositionFor(Vec2 canvasPoint) const {
    EnsureLayout();
    const Vec2 wanted = parentWidget ? parentWidget->ToLocal(canvasPoint) : canvasPoint;
    // Adds the distance that the centre still has to go: at position (10, 0) with the centre at
    // (110, 50), a wish for (150, 50) gives (50, 0).
    return position + wanted - LocalToParent().Apply(LocalRect().Center());
}

// Moves the widget under another parent without a visible jump. Centre and zooms are read while
// the old parent still applies. The size is then fixed, the scale makes up for the zoom, doubling
// when it halves, and the centre is restored last because it depends on both.
void Widget::Reparent(Widget& newParent) {
    const Vec2 center = CanvasCenter();
    const float oldZoom = parentWidget ? glm::length(parentWidget->LocalToCanvas().axisX) : 1;
    const float newZoom = glm::length(newParent.LocalToCanvas().axisX);
    Size(frame.w, frame.h).Floating().At(anchor::kCenter);
    SetParent(newParent);
    if (newZoom > 0) scale *= oldZoom / newZoom;
    SetCanvasCenter(center);
}

// Paints shadow, fill and border in that order, each over the last. For an opaque card 300 high
// with radius 20 and depth 8, the shadow is a strip from 260 to 308; a translucent fill needs the
// full height, as the shadow shows through.
void Widget::DrawBackground(Painter& painter) const {
    const Rect rect = LocalRect();
    if (shadowDepth > 0) {
        // Only the strip that shows, since large cards are dear to fill twice.
        const float height = fill.a < 1 ? rect.h : std::min(rect.h, 2 * radius + shadowDepth);
        painter.FillRect({0, rect.h - height + shadowDepth, rect.w, height}, shadowColor, radius);
    }
    if (fill != fillBottom) {
        painter.FillGradient(rect, fill, fillBottom, radius);
    } else if (fill.a > 0) {
        painter.FillRect(rect, fill, radius);
    }
    if (borderWidth > 0) painter.StrokeRect(rect, borderColor, radius, borderWidth);
}

// Joins the visible texts of the active widgets found with spaces, so "Buy" and "50" give "Buy
// 50", which also serves as the name if the widget has none.
TouchTarget Widget::TargetOfKind(std::string kind) {
    std::string text;
    for (const Widget* inner : FindAll<Widget>()) {
        if (!inner->IsActiveInHierarchy()) continue;
        if (const std::string own = inner->VisibleText(); !own.empty()) text += (text.empty() ? "" : " ") + own;
    }
    const Rect rect = CanvasRect();
    return {Name().empty() ? text : Name(), text, std::move(kind), rect.Center(), rect.Size()};
}

}  // namespace torvane
