// A node with a place in the 3D world, relative to the nearest Node3D above it. Its parent owns it.
//
// Every node, cameras included, looks along its own +z. Euler angles are degrees (pitch, yaw, roll): a positive pitch
// looks down, and a yaw of 90 turns +z to +x, which is anticlockwise seen from above.
#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/node.h"

namespace torvane {

class RenderList;

using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0, 1, 0};

Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
// The upright rotation that points +z along a direction.
Quat LookRotation(Vec3 direction);

// Layers are 0 to 31; a mask has one bit for each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

class Node3D : public Node {
public:
    using Visitor = std::function<void(Node3D& node, const Mat4& worldMatrix)>;

    Node3D() = default;
    explicit Node3D(Vec3 position, Vec3 eulerDegrees = Vec3(0))
        : position(position), rotation(FromEuler(eulerDegrees)) {}

    Vec3 Euler() const { return ToEuler(rotation); }
    void SetEuler(Vec3 degrees) { rotation = FromEuler(degrees); }
    void SetYaw(float degrees) { SetEuler({0, degrees, 0}); }
    // Turns it further about its parent's upright.
    void Turn(float degrees) { rotation = glm::normalize(FromEuler({0, degrees, 0}) * rotation); }

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    Quat WorldRotation() const;
    Vec3 Forward() const { return WorldRotation() * Vec3(0, 0, 1); }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    void SetWorldPosition(Vec3 point);
    void SetWorldRotation(Quat value);
    void LookAt(Vec3 worldPoint);
    // Unlike SetParent, keeps the position and rotation in the world.
    void SetParentInPlace(Node& newParent);

    // Puts this node and all that are below it now on a layer.
    void SetLayerRecursively(int value);

    // Each starts from the value that the node has when the tween begins.
    Tween TweenPosition(Vec3 to, float seconds);
    Tween TweenWorldPosition(Vec3 to, float seconds);
    Tween TweenScale(Vec3 to, float seconds);
    // The short way round.
    Tween TweenRotation(Quat to, float seconds);
    Tween TweenEuler(Vec3 degrees, float seconds) { return TweenRotation(FromEuler(degrees), seconds); }
    // Swings the gaze over to a point, upright all the way, also while the node moves.
    Tween TweenLookAt(Vec3 worldPoint, float seconds);
    // Jitters by up to `strength` degrees about each axis and comes back to rest.
    Tween ShakeRotation(Vec3 strength, float seconds, int vibrato = 10);

    // Visits this node and the active 3D nodes below it, parents first. The visitor must not add or move nodes.
    void VisitActive(const Visitor& visit);
    // Adds whatever this node shows to a picture in the making.
    virtual void Submit(RenderList& /*list*/, const Mat4& /*worldMatrix*/) const {}

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    int layer = 0;

private:
    const Node3D* Parent3D() const;
    static void VisitBranch(Node& node, const Mat4& parentMatrix, const Visitor& visit);
};

}  // namespace torvane
