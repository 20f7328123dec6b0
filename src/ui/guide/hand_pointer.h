// The animated hand with which the guide's bubble points at something. The bubble owns it. It follows its target rather
// than living inside it, so it is never clipped by a list or lost with a destroyed cell.
#pragma once

#include "platform/json/json.h"
#include "platform/widgets/widget.h"
#include "ui/guide/hand_placement.h"

namespace torvane {

// Adds the picture of a hand that points left, at the centre of `parent`, and that scales about its fingertip.
Widget& AddHandPicture(Widget& parent);
// The endless motions of such a picture.
Tween AnimateHandTapping(Widget& hand);
Tween AnimateHandSliding(Widget& hand, float distance);

class HandPointer : public Widget {
public:
    enum class AnimationType { Default, TopCorner, FastTap };

    HandPointer();

    // The position is the fingertip's offset from the target's centre; (0, 0) leaves it to the animation. Near the
    // target's lower edge or under it, the hand points up.
    void Show(Widget& targetTransform, AnimationType animationType, Vec2 customHandPosition = {0, 0});
    void Hide();
    // Keeps the offset and follows another widget.
    void ChangeParent(Widget& parentRectTransform) { target = parentRectTransform; }

private:
    void LateUpdate() override;
    void FollowTarget();

    Widget& hand;
    Handle<Widget> target;
    Vec2 offset{0};
    Tween handSequence;
    HandPlacement placement;
};

JSON_ENUM(HandPointer::AnimationType, Default, TopCorner, FastTap)

}  // namespace torvane
