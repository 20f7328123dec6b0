/*
 * Turns a node's place into matrices and back, and animates it. World values are not stored: each
 * call works them out through the chain of Node3D ancestors, and the world setters convert into
 * the parent's space before they write the local fields. Drawing goes the other way, with
 * VisitActive carrying one matrix down the tree.
 */
#include "platform/scene3d/node3d.h"

#include <cmath>

namespace torvane {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost turn applies first: roll, then pitch, then yaw about the upright. ToEuler
    // relies on this order.
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    // The columns are the turned x, y and z axes. Yaw and pitch can be read from the z axis alone,
    // since roll leaves it in place.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // A pitch of 30 gives forward.y = -0.5 and level = 0.87, and atan2(0.5, 0.87) is 30 again.
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-5f) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y)));
}

// A direction straight up or down gets yaw 0, and a zero direction gives no rotation, as atan2 of
// two zeros is 0.
Quat LookRotation(Vec3 direction) {
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return FromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

Mat4 Node3D::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Node3D::WorldMatrix() const {
    const Node3D* above = Parent3D();
    return above ? above->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Quat Node3D::WorldRotation() const {
    const Node3D* above = Parent3D();
    return above ? above->WorldRotation() * rotation : rotation;
}

void Node3D::SetWorldPosition(Vec3 point) {
    const Node3D* above = Parent3D();
    // The inverse exists only while no scale above this node is zero.
    position = above ? Vec3(glm::inverse(above->WorldMatrix()) * Vec4(point, 1)) : point;
}

void Node3D::SetWorldRotation(Quat value) {
    const Node3D* above = Parent3D();
    rotation = above ? glm::inverse(above->WorldRotation()) * value : value;
}

void Node3D::LookAt(Vec3 worldPoint) {
    SetWorldRotation(LookRotation(worldPoint - WorldPosition()));
}

// The world place must be read before the parent changes. Scale is not converted, so under a
// parent of another scale the node changes size.
void Node3D::SetParentInPlace(Node& newParent) {
    const Vec3 place = WorldPosition();
    const Quat heading = WorldRotation();
    SetParent(newParent);
    SetWorldPosition(place);
    SetWorldRotation(heading);
}

void Node3D::SetLayerRecursively(int value) {
    for (Node3D* node : FindAll<Node3D>()) node->layer = value;
}

Tween Node3D::TweenPosition(Vec3 to, float seconds) {
    const auto get = [this] { return position; };
    const auto set = [this](Vec3 value) { position = value; };
    return TweenTo(*this, get, set, to, seconds);
}

Tween Node3D::TweenWorldPosition(Vec3 to, float seconds) {
    const auto get = [this] { return WorldPosition(); };
    // Each step converts through the parent's matrix of that moment, so the path holds in the
    // world even while the parent moves.
    const auto set = [this](Vec3 value) { SetWorldPosition(value); };
    return TweenTo(*this, get, set, to, seconds);
}

Tween Node3D::TweenScale(Vec3 to, float seconds) {
    const auto get = [this] { return scale; };
    const auto set = [this](Vec3 value) { scale = value; };
    return TweenTo(*this, get, set, to, seconds);
}

Tween Node3D::TweenRotation(Quat to, float seconds) {
    return Tween(*this, seconds, [this, to, from = std::optional<Quat>()](float t) mutable {
        // Taken at the first step, not when the tween is made, so that earlier tweens in a
        // sequence can finish first.
        if (!from) from = rotation;
        rotation = glm::normalize(glm::slerp(*from, to, t));
    });
}

Tween Node3D::TweenLookAt(Vec3 worldPoint, float seconds) {
    return Tween(*this, seconds, [this, worldPoint, from = std::optional<Vec3>()](float t) mutable {
        // The gaze starts at a point straight ahead, as far off as the target. From the origin
        // facing +z to (4, 0, 0), it starts at (0, 0, 4) and is at (2, 0, 2) halfway, a yaw of 45.
        if (!from) from = WorldPosition() + Forward() * glm::distance(WorldPosition(), worldPoint);
        LookAt(Lerp(*from, worldPoint, t));
    });
}

Tween Node3D::ShakeRotation(Vec3 strength, float seconds, int vibrato) {
    const auto shake = [=, this, rest = std::optional<Quat>()](float t) mutable {
        if (!rest) rest = rotation;
        Vec3 jitter;
        for (int axis = 0; axis < 3; ++axis) jitter[axis] = ShakeCurve(t, seconds, vibrato, axis);
        // Always built on the rest pose, so the jitters do not add up; on the right-hand side,
        // they turn about the node's own axes.
        rotation = *rest * FromEuler(jitter * strength);
    };
    return Tween(*this, seconds, shake).Eased(Ease::Linear);
}

void Node3D::VisitActive(const Visitor& visit) {
    const Node3D* above = Parent3D();
    VisitBranch(*this, above ? above->WorldMatrix() : Mat4(1), visit);
}

const Node3D* Node3D::Parent3D() const {
    return Parent() ? Parent()->FindAbove<Node3D>() : nullptr;
}

void Node3D::VisitBranch(Node& node, const Mat4& parentMatrix, const Visitor& visit) {
    // An inactive node hides its whole branch.
    if (!node.IsActive()) return;
    auto* placed = dynamic_cast<Node3D*>(&node);
    if (!placed) {
        // A node without a place passes its parent's matrix on unchanged.
        for (Node* child : node.Children()) VisitBranch(*child, parentMatrix, visit);
        return;
    }
    const Mat4 worldMatrix = parentMatrix * placed->LocalMatrix();
    visit(*placed, worldMatrix);
    for (const auto& child : placed->RawChildren()) VisitBranch(*child, worldMatrix, visit);
}

}  // namespace torvane
