// The small value types that every layer shares.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace torvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// An sRGB colour with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Darker(float amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a}; }
    constexpr Color Lighter(float amount) const {
        return {Lerp(r, 1.0f, amount), Lerp(g, 1.0f, amount), Lerp(b, 1.0f, amount), a};
    }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Distances from the four edges of a rectangle: all alike, horizontal and vertical, or one by one.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float x, float y) : Insets(x, y, x, y) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
};

// An upright rectangle; y grows downwards.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 center, Vec2 size) { return Between(center - size / 2.0f, center + size / 2.0f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + w, y + h}; }
    Vec2 Size() const { return {w, h}; }
    Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    bool Contains(Vec2 point) const { return point.x >= x && point.y >= y && point.x < x + w && point.y < y + h; }
    Rect Inset(Insets by) const { return {x + by.left, y + by.top, w - by.left - by.right, h - by.top - by.bottom}; }
    Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, w, h}; }
    Rect Intersection(const Rect& other) const {
        return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
    }
    // What lies outside `hole`, in at most four rectangles that do not overlap: the rows above and below it whole, and
    // the parts beside it.
    std::vector<Rect> Without(const Rect& hole) const;
    bool operator==(const Rect&) const = default;
};

// A 2D affine map: point -> origin + axisX * point.x + axisY * point.y.
struct Transform2D {
    Vec2 axisX{1, 0}, axisY{0, 1}, origin{0, 0};

    Vec2 Apply(Vec2 point) const { return origin + axisX * point.x + axisY * point.y; }
    // The smallest upright rectangle around the mapped one.
    Rect Apply(const Rect& rect) const;
    // Nothing when the map flattens the plane.
    std::optional<Transform2D> Inverse() const;
    // `inner` first, then this.
    Transform2D operator*(const Transform2D& inner) const {
        return {axisX * inner.axisX.x + axisY * inner.axisX.y, axisX * inner.axisY.x + axisY * inner.axisY.y,
                Apply(inner.origin)};
    }
};

}  // namespace torvane
