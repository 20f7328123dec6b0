#include "ui/guide/hand_pointer.h"

#include "platform/kit/kit.h"
#include "platform/widgets/canvas.h"

namespace torvane {
namespace {

constexpr float kHandSize = 166;
constexpr float kSlideSeconds = 0.7f;
constexpr float kTiltDegrees = -70;
constexpr float kUpright = 90;
constexpr float kInside = 30;
constexpr Vec2 kDefaultOffset{20, 0};

}  // namespace

Widget& AddHandPicture(Widget& parent) {
    return kit::Icon(parent, "effects/hand", kHandSize).Pin(anchor::kCenter, anchor::kLeft).Pivot(anchor::kLeft);
}

Tween AnimateHandTapping(Widget& hand) {
    return Sequence(hand).Append(hand.TweenScale(0.7f, 0.07f)).Append(hand.TweenScale(1.1f, 0.15f)).Loops(kForever);
}

Tween AnimateHandSliding(Widget& hand, float distance) {
    return Sequence(hand)
        .Append(hand.TweenPosition({distance, 0}, kSlideSeconds))
        .Append(hand.TweenPosition({0, 0}, kSlideSeconds))
        .Loops(kForever);
}

HandPointer::HandPointer() : hand(AddHandPicture(*this)) {
    Size(1, 1).Floating().Inactive();
}

void HandPointer::Show(Widget& targetTransform, AnimationType animationType, Vec2 customHandPosition) {
    handSequence.Kill();
    hand.SetPosition({0, 0});
    hand.SetScale(1);

    const bool atCorner = animationType == AnimationType::TopCorner;
    const bool isTapping = animationType == AnimationType::FastTap;
    const Vec2 size = targetTransform.GetSize();
    target = targetTransform;
    offset = customHandPosition;
    // Unless told where, the hand points in from beside the target, its fingertip just inside one end and its palm off
    // the target, so that the caption or picture stays in sight: from the right where the screen leaves room for the
    // palm there, else from the left.
    const Rect place = targetTransform.CanvasRect();
    const bool isBeside = !atCorner && offset == Vec2(0);
    const bool fromRight = isBeside && GetCanvas().Size().x - place.Max().x >= kHandSize - kInside;
    const bool fromLeft = isBeside && !fromRight && place.x >= kHandSize - kInside;
    if (offset == Vec2(0)) {
        offset = atCorner    ? size * Vec2(0.5f, -0.5f)
                 : fromRight ? Vec2(size.x / 2 - kInside, 0)
                 : fromLeft  ? Vec2(-size.x / 2 + kInside, 0)
                             : kDefaultOffset;
    }
    // The picture points left. Where the fingertip rests near the target's lower edge, the hand turns to point up from
    // under it, so that what it points at stays in sight.
    const bool isFromBelow = offset.y > size.y / 4;
    SetScale({fromLeft ? -1.0f : 1.0f, 1});
    if (animationType == AnimationType::Default || fromRight || fromLeft) {
        SetRotation(isFromBelow ? kUpright : 0);
    } else {
        SetRotation(kTiltDegrees);
    }
    handSequence = isTapping ? AnimateHandTapping(hand) : AnimateHandSliding(hand, atCorner ? 50 : 20);
    SetActive(true);
    FollowTarget();
}

void HandPointer::Hide() {
    handSequence.Kill();
    SetActive(false);
}

void HandPointer::LateUpdate() {
    FollowTarget();
    if (hand.IsActive()) placement.Update(*this, kHandSize, [this] { return std::optional(target->CanvasRect()); });
}

void HandPointer::FollowTarget() {
    hand.SetActive(target && target->IsActiveInHierarchy());
    if (hand.IsActive()) SetCanvasCenter(target->CanvasCenter() + offset);
}

}  // namespace torvane
