#include "ui/guide/hand_pointer.h"

#include "platform/kit/kit.h"

namespace torvane {
namespace {

constexpr float kHandSize = 166;
constexpr float kSlideSeconds = 0.7f;
constexpr float kTiltDegrees = -70;
constexpr float kUpright = 90;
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
    target = targetTransform;
    offset = customHandPosition;
    if (offset == Vec2(0)) offset = atCorner ? targetTransform.GetSize() * Vec2(0.5f, -0.5f) : kDefaultOffset;
    // The picture points left. Where the fingertip rests near the target's lower edge, the hand turns to point up from
    // under it, so that what it points at stays in sight.
    const bool isFromBelow = offset.y > targetTransform.GetSize().y / 4;
    const float plain = isFromBelow ? kUpright : 0;
    SetRotation(animationType == AnimationType::Default ? plain : kTiltDegrees);
    handSequence = animationType == AnimationType::FastTap ? AnimateHandTapping(hand)
                                                           : AnimateHandSliding(hand, atCorner ? 50 : 20);
    SetActive(true);
    FollowTarget();
}

void HandPointer::Hide() {
    handSequence.Kill();
    SetActive(false);
}

void HandPointer::FollowTarget() {
    hand.SetActive(target && target->IsActiveInHierarchy());
    if (hand.IsActive()) SetCanvasCenter(target->CanvasCenter() + offset);
}

}  // namespace torvane
