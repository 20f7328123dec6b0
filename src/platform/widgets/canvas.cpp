/*
 * Fits a canvas of fixed units to the window, then walks the layers' widget trees to draw them, to
 * find what lies under the finger and to report what can be read or touched. The walks go from
 * back to front with guests after children, and HitTest runs the same order backwards, so the
 * widget drawn last is hit first. A touch passes through `touched`, `pressed` and `dragged`, which
 * are handles because handlers may destroy widgets in the middle of a gesture. Layout is brought
 * up to date by LaidOutLayers before each walk.
 */
#include "platform/widgets/canvas.h"

#include <algorithm>

#include "platform/graphics/painter.h"
#include "platform/runtime/registry.h"
#include "platform/widgets/label.h"

namespace torvane {
namespace {

constexpr float kWidestCanvas = 1440;
// How far the finger may stray before a press becomes a drag.
constexpr float kDragThreshold = 18;
// About one step of 255. Alpha is multiplied down the tree, so below this a widget is skipped
// together with its children.
constexpr float kFaintestAlpha = 0.004f;

}  // namespace

Canvas& GetCanvas() {
    return PerGame<Canvas>();
}

CanvasLayer::CanvasLayer(int order) : order(order) {
    auto& layers = GetCanvas().layers;
    // The search below dereferences each handle, so those whose layer is gone must be dropped
    // first.
    std::erase_if(layers, [](const Handle<CanvasLayer>& layer) { return !layer; });
    // Inserts before the first higher order, which keeps the list sorted from back to front. Among
    // equal orders the newest layer comes last and so in front.
    layers.emplace(std::ranges::find_if(layers, [&](const auto& layer) { return layer->Order() > order; }), this);
}

void Canvas::Resize(Vec2 windowPixels) {
    windowPixels = glm::max(windowPixels, Vec2(1));
    // The tighter side sets the zoom, and the other side gets more units. A window of 2000 by 1000
    // has zoom 0.52, which would give a width of 3840; that is cut to 1440 units, or 750 pixels,
    // and centred with 625 pixels left over on either side.
    const float zoom = std::min(windowPixels.x / kReferenceSize.x, windowPixels.y / kReferenceSize.y);
    size = {std::min(windowPixels.x / zoom, kWidestCanvas), windowPixels.y / zoom};
    toPixels = {{zoom, 0}, {0, zoom}, {std::round((windowPixels.x - size.x * zoom) / 2), 0}};
}

std::vector<CanvasLayer*> Canvas::LaidOutLayers() {
    std::vector<CanvasLayer*> active;
    for (const Handle<CanvasLayer>& layer : layers) {
        if (layer && layer->IsActiveInHierarchy()) active.push_back(layer.Get());
    }
    // Layout waits until the list is gathered, since a CanvasLayer constructed meanwhile would
    // change `layers` under the loop above.
    for (const CanvasLayer* layer : active) layer->EnsureLayout();
    return active;
}

void Canvas::ForeseePictures(RasterCache* rasters) {
    const Rect clip = toPixels.Apply(Rect::Between({0, 0}, size));
    for (CanvasLayer* layer : LaidOutLayers())
        ForeseeWidget(*layer, toPixels * layer->LocalToParent(), clip, 1, rasters);
}

// Goes where DrawWidget goes.
void Canvas::ForeseeWidget(Widget& widget, const Transform2D& localToPixels, const Rect& clip, float alpha,
                           RasterCache* rasters) {
    alpha *= std::min(widget.alpha, 1.0f);
    if (alpha < kFaintestAlpha || widget.scale.x == 0 || widget.scale.y == 0) return;
    const Rect bounds = localToPixels.Apply(widget.LocalRect());
    if (!bounds.Inset(-40 * PixelsPerUnit()).Intersection(clip).IsEmpty())
        widget.ForeseePictures(localToPixels, rasters);
    // Children are visited even if this widget is itself out of sight, because without `clips`
    // they may lie outside it.
    const Rect inner = widget.clips ? clip.Intersection(bounds) : clip;
    if (inner.IsEmpty()) return;
    for (Widget* child : widget.ActiveChildren()) {
        if (!child->host) ForeseeWidget(*child, localToPixels * child->LocalToParent(), inner, alpha, rasters);
    }
    for (Widget* guest : widget.ActiveGuests()) {
        ForeseeWidget(*guest, toPixels * guest->LocalToCanvas(), inner, alpha, rasters);
    }
}

void Canvas::Draw(Painter& painter) {
    ForeseePictures(&painter.Rasters());
    // Each level saves the state and puts it back, so that siblings start from their parent's
    // values.
    const Painter::State outer = painter.state;
    painter.state.clip = toPixels.Apply(Rect::Between({0, 0}, size));
    for (CanvasLayer* layer : LaidOutLayers()) DrawWidget(painter, *layer, toPixels * layer->LocalToParent());
    painter.state = outer;
}

void Canvas::DrawWidget(Painter& painter, Widget& widget, const Transform2D& localToPixels) {
    const Painter::State outer = painter.state;
    if (outer.alpha * widget.alpha < kFaintestAlpha || widget.scale.x == 0 || widget.scale.y == 0) return;
    // The clip is still the parent's here, so a clipping widget cuts its children and guests but
    // not its own background and drawing.
    painter.state = {localToPixels, outer.clip, outer.alpha * std::min(widget.alpha, 1.0f), outer.grey || widget.grey};
    const Rect bounds = localToPixels.Apply(widget.LocalRect());
    // Shadows and particles reach outside their widget, so only what is well out of sight is skipped.
    if (!bounds.Inset(-40 * PixelsPerUnit()).Intersection(outer.clip).IsEmpty()) {
        widget.DrawBackground(painter);
        widget.Draw(painter);
    }
    if (widget.clips) painter.state.clip = outer.clip.Intersection(bounds);
    if (!painter.state.clip.IsEmpty()) {
        for (Widget* child : widget.ActiveChildren()) {
            if (!child->host) DrawWidget(painter, *child, localToPixels * child->LocalToParent());
        }
        // Guests are placed by their own route to the canvas, not by this widget's transform, yet
        // they inherit its clip, alpha and grey.
        for (Widget* guest : widget.ActiveGuests()) DrawWidget(painter, *guest, toPixels * guest->LocalToCanvas());
    }
    painter.state = outer;
}

Widget* Canvas::HitTest(Widget& widget, const Transform2D& localToCanvas, Vec2 point) {
    // A widget scaled to nothing has no inverse, and neither it nor what it holds can be hit.
    const std::optional<Transform2D> toLocal = localToCanvas.Inverse();
    if (widget.ignoresTouch || !toLocal) return nullptr;
    const Vec2 local = toLocal->Apply(point);
    // This tests the plain rectangle, while ContainsPoint may be wider, as with small buttons.
    // Such a margin therefore ends at the edge of a clipping ancestor.
    if (widget.clips && !widget.LocalRect().Contains(local)) return nullptr;
    const std::vector<Widget*> guests = widget.ActiveGuests();
    for (auto guest = guests.rbegin(); guest != guests.rend(); ++guest) {
        if (Widget* hit = HitTest(**guest, (*guest)->LocalToCanvas(), point)) return hit;
    }
    const std::vector<Widget*>& children = widget.ActiveChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Widget* child = *it;
        if (child->host) continue;
        if (Widget* hit = HitTest(*child, localToCanvas * child->LocalToParent(), point)) return hit;
    }
    // Reached only when nothing inside was hit. A widget that does not block touch lets the search
    // go on to whatever is behind it.
    return widget.blocksTouch && widget.ContainsPoint(local) ? &widget : nullptr;
}

Widget* Canvas::WidgetAt(Vec2 canvasPoint) {
    if (!Rect::Between({0, 0}, size).Contains(canvasPoint)) return nullptr;
    const std::vector<CanvasLayer*> active = LaidOutLayers();
    for (auto layer = active.rbegin(); layer != active.rend(); ++layer) {
        if (Widget* hit = HitTest(**layer, (*layer)->LocalToParent(), canvasPoint)) return hit;
    }
    return nullptr;
}

bool Canvas::Reacts(Widget* widget) const {
    if (!widget || !widget->AcceptsInput()) return false;
    // While input is locked, only layers from order 10000 up react, so open dropdowns at 9000 are
    // locked too. The widget must be inside a CanvasLayer, as the result of FindAbove is used
    // unchecked.
    return inputEnabled || widget->FindAbove<CanvasLayer>()->Order() >= CanvasLayer::kSystemOrder;
}

void Canvas::PointerDown(Vec2 pixel) {
    // A second press without a release in between still ends the first one properly.
    EndGesture();
    pointerIsDown = true;
    pointer = {FromPixels(pixel), FromPixels(pixel)};
    // Raised before the search, so a widget that a subscriber adds or removes is already taken
    // into account.
    if (inputEnabled) pointerPressed.Raise(pointer);
    const Handle<Widget> hit = WidgetAt(pointer.position);
    if (keyboardOwner && hit != keyboardOwner.Get()) GiveKeyboardTo(nullptr);
    touched = hit;
    if (!Reacts(hit.Get())) return;
    // Set before the call, so that a handler that ends the gesture still gets its OnPointerUp.
    pressed = hit;
    hit->OnPointerDown(pointer);
}

void Canvas::PointerMove(Vec2 pixel) {
    pointer.delta = FromPixels(pixel) - pointer.position;
    pointer.position = FromPixels(pixel);
    // Ending the gesture also clears `touched`, so a widget switched off under the finger cannot
    // start a drag afterwards.
    if (pressed && !Reacts(pressed.Get())) EndGesture();
    const Vec2 travel = pointer.position - pointer.pressPosition;
    if (touched && !dragged && glm::length(travel) > kDragThreshold) {
        // The drag goes to the nearest widget upwards that wants this direction. When a finger
        // slides 20 units on a button in a list, the button declines, the list takes over and the
        // button is released without a tap. If nobody takes it, the press goes on and the next
        // move asks again.
        Widget* taker = touched.Get();
        while (taker && !(taker->TakesDrag(travel) && Reacts(taker))) taker = taker->InputParent();
        dragged = taker;
        if (taker && pressed != taker) EndPress();
    }
    if (dragged && !Reacts(dragged.Get())) EndGesture();
    if (dragged) dragged->OnDrag(pointer);
}

void Canvas::PointerUp(Vec2 pixel) {
    // The release may come at a place no move has reported, so the drag is brought there first.
    if (FromPixels(pixel) != pointer.position) PointerMove(pixel);
    pointerIsDown = false;
    if (inputEnabled) pointerReleased.Raise(pointer);
    // A finger that strayed further still taps if it is over the same widget and no drag began,
    // which matters for large buttons.
    const bool stayed = pressed && (glm::distance(pointer.position, pointer.pressPosition) <= kDragThreshold ||
                                    WidgetAt(pointer.position) == pressed.Get());
    // Remembered now because EndGesture clears `pressed`. The release is heard before the tap, and
    // its handler may switch off or destroy the widget, hence the new check below.
    const Handle<Widget> tapped = stayed && !dragged ? pressed : nullptr;
    EndGesture();
    if (Reacts(tapped.Get())) tapped->OnTap(pointer);
}

void Canvas::EndPress() {
    // Emptied before the call, so a handler that gets back here cannot cause a second release.
    if (const Handle<Widget> widget = std::exchange(pressed, {})) widget->OnPointerUp(pointer);
}

void Canvas::EndGesture() {
    touched = nullptr;
    if (const Handle<Widget> widget = std::exchange(dragged, {})) widget->OnDragEnd(pointer);
    EndPress();
}

void Canvas::SetInputEnabled(bool enabled) {
    inputEnabled = enabled;
    // A gesture survives the lock only on a system layer. With nothing pressed or dragged this
    // also runs, and clears `touched`.
    if (!enabled && !Reacts(pressed.Get()) && !Reacts(dragged.Get())) EndGesture();
}

bool Canvas::OfferUpwards(bool (Widget::*handler)(float), float amount) {
    // Starts at the topmost widget under the pointer and stops at the first handler that returns
    // true.
    for (Widget* widget = WidgetAt(pointer.position); widget; widget = widget->InputParent()) {
        if (Reacts(widget) && (widget->*handler)(amount)) return true;
    }
    return false;
}

void Canvas::Pinch(float factor) {
    if (factor > 0) OfferUpwards(&Widget::OnPinch, factor);
}

void Canvas::Wheel(float notches) {
    // A wheel that nobody scrolls with zooms instead: one notch up gives 1.1, one down about 0.91.
    if (!OfferUpwards(&Widget::OnWheel, notches)) Pinch(std::pow(1.1f, notches));
}

void Canvas::TypeText(std::string_view utf8) {
    if (WantsText()) keyboardOwner->OnText(utf8);
}

void Canvas::PressKey(Key key) {
    if (WantsText()) keyboardOwner->OnKey(key);
}

void Canvas::GiveKeyboardTo(TextReceiver* receiver) {
    // The new owner is in place before the former one hears of it, so if that handler hands the
    // keyboard on, its choice stands.
    const Handle<TextReceiver> former = std::exchange(keyboardOwner, receiver);
    if (former && former != receiver) former->OnKeyboardLost();
}

// A widget that is drawn, with the part of it that is not clipped away.
struct Canvas::Sighting {
    Widget* widget;
    Rect rect;
    float alpha;
};

// Appends parents before children and back layers before front ones. ReadableTextBox depends on
// this order to know what is drawn over what.
void Canvas::Sight(Widget& widget, const Transform2D& localToCanvas, Rect clip, float alpha,
                   std::vector<Sighting>& seen) {
    if (!localToCanvas.Inverse()) return;
    alpha *= widget.alpha;
    const Rect visible = localToCanvas.Apply(widget.LocalRect()).Intersection(clip);
    if (!visible.IsEmpty()) seen.push_back({&widget, visible, alpha});
    if (widget.clips) clip = visible;
    for (Widget* child : widget.ActiveChildren()) {
        if (!child->host) Sight(*child, localToCanvas * child->LocalToParent(), clip, alpha, seen);
    }
    for (Widget* guest : widget.ActiveGuests()) Sight(*guest, guest->LocalToCanvas(), clip, alpha, seen);
}

// Where the middle of a button or list is covered, looks for a part that is not.
bool Canvas::MoveIntoReach(TouchTarget& target, const Sighting& owner) {
    const auto reaches = [&](Vec2 point) {
        // A touch on a list usually lands on something inside it, so for lists a hit counts if the
        // list is among its input parents.
        Widget* hit = WidgetAt(point);
        while (target.kind == "list" && hit && hit != owner.widget) hit = hit->InputParent();
        if (hit == owner.widget) target.point = point;
        return hit == owner.widget;
    };
    if (target.throughInterface || reaches(target.point)) return true;
    if (target.kind == "slider" || target.kind == "world") return false;
    // Fractions of the visible part, tried in order. In a rectangle at (100, 400) of 200 by 100,
    // the spot (0.2, 0.5) is the point (140, 450).
    constexpr std::array<Vec2, 7> kSpots{
        {{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.02f, 0.05f}, {0.98f, 0.95f}}};
    return std::ranges::any_of(kSpots, [&](Vec2 spot) { return reaches(owner.rect.Min() + owner.rect.Size() * spot); });
}

std::vector<Canvas::Sighting> Canvas::SightAll() {
    std::vector<Sighting> seen;
    for (CanvasLayer* layer : LaidOutLayers())
        Sight(*layer, layer->LocalToParent(), Rect::Between({0, 0}, size), 1, seen);
    return seen;
}

std::optional<Rect> Canvas::ReadableTextBox(std::vector<Sighting>::const_iterator sighting,
                                            std::vector<Sighting>::const_iterator end, const Widget* seeThrough) {
    const auto covers = [&](const Sighting& later) {
        const bool isSeenThrough = seeThrough && (later.widget == seeThrough || later.widget->IsInside(*seeThrough));
        // Only a single, nearly opaque fill over the whole text hides it; two that cover half each
        // do not. The 0.1 unit of slack lets a cover count that ends exactly at the text's far
        // corner.
        return !isSeenThrough && later.alpha * later.widget->fill.a > 0.99f &&
               later.rect.Contains(sighting->rect.Min()) && later.rect.Inset(-0.1f).Contains(sighting->rect.Max());
    };
    if (sighting->alpha < kFaintestAlpha || sighting->widget->VisibleText().empty() ||
        std::any_of(sighting + 1, end, covers))
        return std::nullopt;
    auto* label = dynamic_cast<Label*>(sighting->widget);
    // A label may be much larger than its words, so the box is that of the words, cut to what is
    // visible.
    return label ? label->LocalToCanvas().Apply(label->TextRect()).Intersection(sighting->rect) : sighting->rect;
}

std::vector<Rect> Canvas::TextBoxesInSight(const Widget* seeThrough) {
    const std::vector<Sighting> seen = SightAll();
    std::vector<Rect> boxes;
    for (auto sighting = seen.begin(); sighting != seen.end(); ++sighting) {
        if (const std::optional<Rect> box = ReadableTextBox(sighting, seen.end(), seeThrough)) boxes.push_back(*box);
    }
    return boxes;
}

ScreenDescription Canvas::Describe() {
    const std::vector<Sighting> seen = SightAll();
    ScreenDescription screen;
    for (auto sighting = seen.begin(); sighting != seen.end(); ++sighting) {
        if (const std::optional<Rect> box = ReadableTextBox(sighting, seen.end(), nullptr)) {
            std::string text = sighting->widget->VisibleText();
            auto* label = dynamic_cast<Label*>(sighting->widget);
            if (label && label->IsShortened()) screen.cutTexts.push_back(text);
            screen.texts.push_back(std::move(text));
            screen.textBoxes.push_back(Rect::Between(ToPixels(box->Min()), ToPixels(box->Max())));
        }
        if (!sighting->widget->blocksTouch || !Reacts(sighting->widget)) continue;
        std::vector<TouchTarget> targets;
        sighting->widget->CollectTargets(targets);
        for (TouchTarget& target : targets) {
            // Works in canvas units, so the change to pixels has to come after it.
            if (!MoveIntoReach(target, *sighting)) continue;
            target.point = ToPixels(target.point);
            target.size *= PixelsPerUnit();
            screen.targets.push_back(std::move(target));
        }
    }
    return screen;
}

}  // namespace torvane
