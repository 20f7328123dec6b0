/*
 * Packs normals, picture coordinates and colours into small integers and unpacks them again,
 * clamping what is out of range on the way in.
 */
#include "platform/scene3d/mesh.h"

namespace torvane {
namespace {

constexpr int kNormalSteps = 511;
constexpr std::uint32_t kAxisBits = 0x3FF;
constexpr int kSignBit = 0x200;

}  // namespace

PackedNormal::PackedNormal(Vec3 normal) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto steps = static_cast<std::int32_t>(std::lround(std::clamp(normal[axis], -1.0f, 1.0f) * kNormalSteps));
        // The mask keeps the low ten bits of the two's complement: -1 becomes -511 steps and is
        // stored as 513.
        bits |= (static_cast<std::uint32_t>(steps) & kAxisBits) << (10 * axis);
    }
}

PackedNormal PackedNormal::WithSlot(int slot) const {
    PackedNormal tagged = *this;
    constexpr std::uint32_t kSlotBits = kTaggedSlots - 1;
    // The old tag is cleared first, so tagging again replaces it. Slot 5 is stored as 1.
    tagged.bits = (bits & ~(kSlotBits << 30)) | (static_cast<std::uint32_t>(slot) & kSlotBits) << 30;
    return tagged;
}

PackedNormal::operator Vec3() const {
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        auto steps = static_cast<int>(bits >> (10 * axis) & kAxisBits);
        // Extends the sign: 513 has the sign bit set and becomes 513 - 1024 = -511, so -1 comes
        // back exactly.
        if (steps & kSignBit) steps -= 2 * kSignBit;
        normal[axis] = std::max(static_cast<float>(steps) / kNormalSteps, -1.0f);
    }
    return normal;
}

PackedUv::PackedUv(Vec2 uv) : steps(glm::round(glm::clamp(uv, 0.0f, 1.0f) * 65535.0f)) {}

PackedUv::operator Vec2() const {
    return Vec2(steps) / 65535.0f;
}

PackedColor::PackedColor(Color color)
    : channels(glm::round(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f)) {}

PackedColor::operator Color() const {
    const Vec4 color = Vec4(channels) / 255.0f;
    return {color.r, color.g, color.b, color.a};
}

}  // namespace torvane
