// A rectangle of the interface, owned by its parent. Units are the canvas's, y points down, degrees run clockwise.
//
// A widget is placed by anchors (At, Fill, Dock...; centred by default) unless its parent is a Row, Column or Grid.
// Without a Size it is as large as its content. Position, scale and rotation apply on top of the layout, so they can be
// animated anywhere without moving the neighbours.
#pragma once

#include <array>

#include "platform/graphics/text_layout.h"
#include "platform/runtime/node.h"

namespace torvane {

class Painter;
class RasterCache;

// A width or height that follows the content.
inline constexpr float kAuto = -1;
// A corner radius that makes a pill or a disc.
inline constexpr float kRound = 10000;

// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};
}  // namespace anchor

// The finger, in canvas units.
struct Pointer {
    Vec2 position{0}, pressPosition{0};
    // Since the last move.
    Vec2 delta{0};
};

// Something that a player can touch, as listed by Canvas::Describe.
struct TouchTarget {
    std::string name, text, kind;
    // Where to touch it, and how large it is.
    Vec2 point{0}, size{0};
    // Within reach whatever lies over it.
    bool throughInterface = false;
};

class Widget : public Node {
public:
    // Placement.
    Widget& Named(std::string value);
    Widget& Size(float width, float height);
    Widget& Width(float width) { return Size(width, wantedSize.y); }
    Widget& Height(float height) { return Size(wantedSize.x, height); }
    // Puts its own anchor point on the parent's same point: At(anchor::kTopRight, {-20, 20}).
    Widget& At(Vec2 anchor, Vec2 offset = {0, 0}) { return Pin(anchor, anchor, offset); }
    // Puts its centre on the parent's point.
    Widget& CenterAt(Vec2 anchor, Vec2 offset = {0, 0}) { return Pin(anchor, anchor::kCenter, offset); }
    Widget& Pin(Vec2 parentPoint, Vec2 ownPoint, Vec2 offset = {0, 0});
    // Spans between two points of the parent, on each axis on which they differ.
    Widget& Span(Vec2 min, Vec2 max);
    Widget& Fill(Insets margins = {}) { return Span({0, 0}, {1, 1}).Margin(margins); }
    Widget& DockTop(float height = kAuto) { return At(anchor::kTop).Span({0, 0}, {1, 0}).Height(height); }
    Widget& DockBottom(float height = kAuto) { return At(anchor::kBottom).Span({0, 1}, {1, 1}).Height(height); }
    Widget& Margin(Insets margins);
    // In a row or column: takes this share of the room that the others leave.
    Widget& Grow(float weight = 1);
    Widget& AlignSelf(Align align);
    // Leaves the parent's row or column, and ignores its padding. At, Pin, Span and the like imply it in a row or
    // column.
    Widget& Floating();
    Widget& Inactive();

    // How the children are laid out. `across` aligns each on the other axis, `along` all of them on the main one.
    Widget& Row(float gap = 0, Align across = Align::Center, Align along = Align::Start);
    Widget& Column(float gap = 0, Align across = Align::Stretch, Align along = Align::Start);
    Widget& Grid(int columns, float gap);
    Widget& Padding(Insets paddings);

    // Look.
    Widget& Background(Color color, float cornerRadius = 0);
    Widget& Gradient(Color top, Color bottom, float cornerRadius = 0);
    Widget& Border(Color color, float width);
    // A copy of the shape, `depth` lower.
    Widget& Shadow(Color color, float depth);
    Widget& ClipChildren(bool clip = true);
    // The background's colour; for labels and images, their own.
    virtual void SetColor(Color color) { fill = fillBottom = color; }
    virtual Color GetColor() const { return fill; }
    // These two apply to everything inside as well.
    void SetAlpha(float value) { alpha = value; }
    float Alpha() const { return alpha; }
    void SetGrey(bool value) { grey = value; }

    // Motion. The position is an offset from where the layout puts the widget; At() sets it too.
    void SetPosition(Vec2 value) { position = value; }
    Vec2 Position() const { return position; }
    void SetScale(float value) { scale = Vec2(value); }
    // A negative axis mirrors.
    void SetScale(Vec2 value) { scale = value; }
    Vec2 Scale() const { return scale; }
    void SetRotation(float degrees) { rotation = degrees; }
    float Rotation() const { return rotation; }
    // What it scales and turns about; the centre at first.
    Widget& Pivot(Vec2 point);

    // Each is owned by the widget and starts from the value at that time.
    Tween TweenPosition(Vec2 to, float seconds);
    Tween TweenScale(float to, float seconds) { return TweenScale(Vec2(to), seconds); }
    Tween TweenScale(Vec2 to, float seconds);
    Tween TweenRotation(float to, float seconds);
    Tween TweenAlpha(float to, float seconds);
    Tween TweenColor(Color to, float seconds);
    Tween Jump(Vec2 to, float height, int jumps, float seconds);
    // These leave no trace, however they overlap or end.
    Tween PunchScale(float amount, float seconds, int vibrato = 10, float elasticity = 1);
    Tween PunchPosition(Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
    Tween ShakePosition(Vec2 strength, float seconds, int vibrato = 10);
    Tween ShakeRotation(float degrees, float seconds, int vibrato = 10);

    // Where it is. These bring the layout up to date first. Local coordinates start at the widget's top left.
    Vec2 GetSize() const;
    Transform2D LocalToCanvas() const;
    Vec2 ToLocal(Vec2 canvasPoint) const;
    Rect CanvasRect() const;
    Vec2 CanvasCenter() const { return CanvasRect().Center(); }
    // The band of the canvas in which its own background is drawn wholly opaque, from side to side: its rectangle
    // without the rows of its rounded corners and without what clipping parents cut off; or from top to bottom, without
    // the columns of its rounded corners. Empty when it is inactive, faded, turned, drawn in another layer or without
    // an opaque background.
    enum class Across { SideToSide, TopToBottom };
    Rect OpaqueCanvasRect(Across across = Across::SideToSide) const;
    // The Position() that would put its centre there.
    Vec2 PositionFor(Vec2 canvasPoint) const;
    void SetCanvasCenter(Vec2 canvasPoint) { position = PositionFor(canvasPoint); }
    // Moves it to another parent without a change on screen. It keeps its size and floats from then on.
    void Reparent(Widget& newParent);
    // Draws and touches it as if it were the last child of `layer`, while it keeps its place in its own parent's
    // layout: the way to lift it above a dimmer. Null puts it back.
    void DrawIn(Widget* layer);

    // Input. Plain widgets, labels and images let touches through unless told to block them.
    Widget& BlocksTouch(bool blocks = true);
    // Touches pass through it and everything inside.
    Widget& IgnoresTouch(bool ignores = true);
    // Off: it and everything inside still stop touches, but do not react.
    void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const { return interactable; }
    // Active and interactable all the way up.
    bool AcceptsInput() const;

    Widget* ParentWidget() const { return parentWidget; }

protected:
    // For subclasses, all in local coordinates.
    virtual void Draw(Painter& /*painter*/) {}
    // Before a frame is drawn: tells the pictures that Draw will show at what size. See Picture::Foresee.
    virtual void ForeseePictures(const Transform2D& /*localToPixels*/, RasterCache* /*rasters*/) {}
    virtual Vec2 MeasureContent(float availableWidth);
    virtual void ArrangeChildren();
    virtual bool ContainsPoint(Vec2 local) const { return LocalRect().Contains(local); }
    Rect LocalRect() const { return {0, 0, frame.w, frame.h}; }
    Rect ContentRect() const { return LocalRect().Inset(padding); }
    float CornerRadius() const { return radius; }
    Vec2 WantedSize() const { return wantedSize; }
    void InvalidateLayout();
    // A child's size when it may be that wide, and the placing of it.
    static Vec2 Measure(Widget& child, float availableWidth);
    static void Place(Widget& child, const Rect& rect);

    // The topmost blocking widget gets the press. Once the finger travels, the nearest widget at or above it that takes
    // the drag gets the rest; when that is another one, the press is cancelled. Every press ends in OnPointerUp.
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    virtual void OnTap(const Pointer& /*pointer*/) {}
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnDragEnd(const Pointer& /*pointer*/) {}
    // These go up from the widget under the pointer until one answers true. An unused wheel becomes a pinch.
    virtual bool OnPinch(float /*factor*/) { return false; }
    virtual bool OnWheel(float /*notches*/) { return false; }

    // What a player reads here and can touch here, in canvas units. The canvas drops what is out of reach.
    virtual std::string VisibleText() const { return {}; }
    virtual void CollectTargets(std::vector<TouchTarget>& /*targets*/) {}
    TouchTarget TargetOfKind(std::string kind);

    // The squeeze of a pressed button, apart from Scale().
    float pressScale = 1;

private:
    friend class Canvas;
    friend class WidgetLayout;

    enum class Flow { Anchors, Row, Column, Grid };
    struct Wobble {
        Vec2 position{0};
        float scale = 0, rotation = 0;
    };

    void OnChildrenChanged() final;
    void OnParentChanged() final;

    // The active widgets directly inside, and those drawn here by DrawIn.
    const std::vector<Widget*>& ActiveChildren();
    std::vector<Widget*> ActiveGuests() const;
    Widget* InputParent() const { return host ? host.Get() : parentWidget; }
    void EnsureLayout() const;
    Transform2D LocalToParent() const;
    void DrawBackground(Painter& painter) const;
    Tween Wobbling(float seconds, std::function<void(float)> apply);

    Widget* parentWidget = nullptr;
    std::vector<Widget*> activeChildren;
    bool childrenAreStale = true;
    Handle<Widget> host;
    std::vector<Handle<Widget>> guests;

    Vec2 anchorMin = anchor::kCenter, anchorMax = anchor::kCenter, ownAnchor = anchor::kCenter;
    Vec2 wantedSize{kAuto};
    Insets margin, padding;
    float grow = 0, gap = 0;
    std::optional<Align> alignSelf;
    bool floating = false, anchored = false;
    Flow flow = Flow::Anchors;
    Align across = Align::Center, along = Align::Start;
    int gridColumns = 1;

    // In the parent's local coordinates, before position, scale and rotation.
    Rect frame;
    bool needsArranging = true;
    // A row asks twice: for the natural width, then for the height at the width given.
    struct Measurement {
        float availableWidth = kAuto;
        Vec2 size{0};
    };
    std::array<Measurement, 2> measurements;

    Vec2 position{0}, scale{1}, pivot = anchor::kCenter;
    float rotation = 0, alpha = 1;
    Wobble wobble;

    Color fill = Color::Clear(), fillBottom = Color::Clear(), borderColor, shadowColor;
    float radius = 0, borderWidth = 0, shadowDepth = 0;
    bool grey = false, clips = false, blocksTouch = false, ignoresTouch = false, interactable = true;
};

// The base of a widget class whose placement calls should give back that class, so that they chain in any order.
template <class Self, class Base = Widget>
class WidgetOf : public Base {
public:
    using Base::Base;

    Self& Named(std::string value) { return As(Widget::Named(std::move(value))); }
    Self& Size(float width, float height) { return As(Widget::Size(width, height)); }
    Self& Width(float width) { return As(Widget::Width(width)); }
    Self& Height(float height) { return As(Widget::Height(height)); }
    Self& At(Vec2 point, Vec2 offset = {0, 0}) { return As(Widget::At(point, offset)); }
    Self& CenterAt(Vec2 point, Vec2 offset = {0, 0}) { return As(Widget::CenterAt(point, offset)); }
    Self& Fill(Insets margins = {}) { return As(Widget::Fill(margins)); }
    Self& DockTop(float height = kAuto) { return As(Widget::DockTop(height)); }
    Self& DockBottom(float height = kAuto) { return As(Widget::DockBottom(height)); }
    Self& Margin(Insets margins) { return As(Widget::Margin(margins)); }
    Self& Padding(Insets paddings) { return As(Widget::Padding(paddings)); }
    Self& Grow(float weight = 1) { return As(Widget::Grow(weight)); }
    Self& AlignSelf(Align align) { return As(Widget::AlignSelf(align)); }
    Self& Floating() { return As(Widget::Floating()); }
    Self& Inactive() { return As(Widget::Inactive()); }
    Self& Background(Color color, float cornerRadius = 0) { return As(Widget::Background(color, cornerRadius)); }

private:
    static Self& As(Widget& widget) { return static_cast<Self&>(widget); }
};

}  // namespace torvane
