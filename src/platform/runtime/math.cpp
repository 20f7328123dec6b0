/*
 * Computes the longer operations of the value types, without shared state. Unreadable text and
 * flattening maps yield an empty optional.
 */
#include "platform/runtime/math.h"

#include <charconv>
#include <cmath>

namespace torvane {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255.0f);
}

std::vector<Rect> Rect::Without(const Rect& hole) const {
    if (IsEmpty()) return {};
    const Rect cut = Intersection(hole);
    if (cut.IsEmpty()) return {*this};
    std::vector<Rect> parts;
    // A 10 by 10 rectangle with a 4 by 4 hole at (3, 3) gives two 10 by 3 rows and two 3 by 4
    // sides.
    for (const Rect& part :
         {Between(Min(), {Max().x, cut.y}), Between({x, cut.Max().y}, Max()), Between({x, cut.y}, {cut.x, cut.Max().y}),
          Between({cut.Max().x, cut.y}, {Max().x, cut.Max().y})}) {
        if (!part.IsEmpty()) parts.push_back(part);
    }
    return parts;
}

Rect Transform2D::Apply(const Rect& rect) const {
    // Absolute axes keep the extent positive under turns and flips: after a quarter turn, w by h
    // becomes h by w.
    return Rect::Around(Apply(rect.Center()), glm::abs(axisX) * rect.w + glm::abs(axisY) * rect.h);
}

std::optional<Transform2D> Transform2D::Inverse() const {
    const float determinant = axisX.x * axisY.y - axisX.y * axisY.x;
    if (std::abs(determinant) < 1e-9f) return std::nullopt;
    Transform2D inverse{Vec2(axisY.y, -axisX.y) / determinant, Vec2(-axisY.x, axisX.x) / determinant, {0, 0}};
    // The inverse's origin is still zero here, so Apply uses the inverted axes alone.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

}  // namespace torvane
