/*
 * Scrolls one content widget inside a clipped area. Dragging, the wheel, coasting and code all
 * move it through SetOffset, which shifts the content and tells subclasses and subscribers. While
 * a finger drags, Update measures its speed; after release that speed carries the content on, and
 * friction and a spring bring it to rest within 0 and MaxOffset. `axis` picks the x or y component
 * of a vector, so the same code serves both directions.
 */
#include "platform/widgets/scroll_list.h"

namespace torvane {

ScrollList::ScrollList(Direction direction, float gap)
    : axis(direction == Direction::Vertical ? 1 : 0), content(&Add<Widget>()) {
    ClipChildren().BlocksTouch();
    if (direction == Direction::Vertical) {
        content->Column(gap);
    } else {
        content->Row(gap);
    }
}

Vec2 ScrollList::MeasureContent(float availableWidth) {
    // A list has no length of its own: it is given one by Size, Grow or Fill.
    Vec2 size = Measure(*content, axis == 1 ? availableWidth : kUnbounded);
    size[axis] = 0;
    return size;
}

void ScrollList::ArrangeChildren() {
    Vec2 size = LocalRect().Size();
    // The content is at least as long as the view: 400 units of items in a view of 600 get 600,
    // and MaxOffset is 0.
    size[axis] = std::max(size[axis], Measure(*content, axis == 1 ? size.x : kUnbounded)[axis]);
    Place(*content, Rect::Between({0, 0}, size));
}

float ScrollList::MaxOffset() const {
    return std::max(0.0f, content->GetSize()[axis] - GetSize()[axis]);
}

// Does not clamp, since dragging and the spring go past the ends; ScrollTo clamps for its callers.
// The content moves before OnMoved and the event, so handlers see the new state.
void ScrollList::SetOffset(float value) {
    if (std::exchange(offset, value) == value) return;
    Vec2 shift(0);
    shift[axis] = -offset;
    content->SetPosition(shift);
    OnMoved();
    scrolled.Raise(offset);
}

void ScrollList::ScrollTo(float target, float seconds) {
    glide.Kill();
    // Leftover speed would push against the target. With none, and within the ends, Update writes
    // back the same offset and so does not disturb a glide.
    velocity = 0;
    target = std::clamp(target, 0.0f, MaxOffset());
    if (seconds <= 0) return SetOffset(target);
    glide = TweenValue(*this, offset, target, seconds, [this](float value) { SetOffset(value); });
}

void ScrollList::ScrollTo(const Widget& item, float seconds) {
    // Converting to the content's own coordinates cancels the current scroll, which leaves the
    // item's distance from the content's start.
    ScrollTo(content->ToLocal(item.CanvasRect().Min())[axis], seconds);
}

bool ScrollList::TakesDrag(Vec2 direction) const {
    // An exactly diagonal drag counts as along the list.
    return scrollEnabled && std::abs(direction[axis]) >= std::abs(direction[1 - axis]);
}

void ScrollList::OnDrag(const Pointer& pointer) {
    glide.Kill();
    // The first move of a drag starts the speed measurement from here, not from where an earlier
    // drag ended.
    if (!std::exchange(isDragged, true)) lastOffset = offset;
    const float wanted = offset - pointer.delta[axis];
    // Beyond an end the content follows the finger only a little.
    const float free = std::clamp(wanted, std::min(offset, 0.0f), std::max(offset, MaxOffset()));
    SetOffset(Lerp(free, wanted, 0.35f));
}

bool ScrollList::OnWheel(float notches) {
    constexpr float kNotch = 260;
    if (scrollEnabled) ScrollTo(offset - notches * kNotch, 0.12f);
    return true;
}

void ScrollList::Update() {
    constexpr float kFriction = 3, kSpring = 14, kSlowest = 15, kFastest = 9000;
    const float delta = Time().RealDelta();
    // Also keeps the speed calculation below from dividing by zero.
    if (delta <= 0) return;
    if (isDragged) {
        const float speed = std::clamp((offset - std::exchange(lastOffset, offset)) / delta, -kFastest, kFastest);
        // Blends about a third of the new speed in at 60 frames a second, so one uneven frame
        // hardly matters, and a finger that rests before release lets the speed die away.
        velocity = Lerp(velocity, speed, Clamp01(delta * 20));
        return;
    }
    if (offset == 0 && velocity == 0) return;
    const float inside = std::clamp(offset, 0.0f, MaxOffset());
    // Exponential decay behaves alike at any frame rate. Past an end the speed dies far sooner, at
    // rate 42 instead of 3, so the spring wins.
    velocity *= std::exp(-delta * (inside == offset ? kFriction : 3 * kSpring));
    if (std::abs(velocity) < kSlowest) velocity = 0;
    const float overshoot = (offset - inside) * std::exp(-delta * kSpring);
    // An overshoot below half a unit snaps to the end, as the decay alone would not reach it. From
    // -100, one frame at 60 a second leads to about -79.
    SetOffset(inside + (std::abs(overshoot) < 0.5f ? 0 : overshoot) + velocity * delta);
}

void ScrollList::CollectTargets(std::vector<TouchTarget>& targets) {
    const Rect rect = CanvasRect();
    if (scrollEnabled) targets.push_back({Name(), "", "list", rect.Center(), rect.Size()});
}

}  // namespace torvane
