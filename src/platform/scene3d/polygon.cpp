/*
 * Measures a polygon by its area vector and cuts it up by ear clipping; each turn is judged
 * against that vector, so either winding works.
 */
#include "platform/scene3d/polygon.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace torvane {

Vec3 AreaVector(const std::vector<Vec3>& corners) {
    Vec3 sum(0);
    // Triangles of this fan that fall outside the outline count negative and cancel. Fewer than
    // three corners give zero.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum * 0.5f;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec3>& corners) {
    const Vec3 normal = AreaVector(corners);
    const auto turn = [&](int a, int b, int c) {
        return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };

    // A corner that is given twice running counts once.
    std::vector<int> left;
    // The last corner is compared with the first, so A B C A keeps 0, 1, 2.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (corners[i] != corners[(i + 1) % corners.size()]) left.push_back(static_cast<int>(i));
    }
    const auto triangleAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<int, 3> t) {
        return turn(t[0], t[1], t[2]) > 0 && std::ranges::none_of(left, [&](int p) {
                   // The triangle's own corners, and others at the same positions, lie on its
                   // edges and would otherwise block every ear.
                   if (std::ranges::any_of(t, [&](int own) { return corners[own] == corners[p]; })) return false;
                   // A corner right on an edge counts as inside.
                   return turn(t[0], t[1], p) >= 0 && turn(t[1], t[2], p) >= 0 && turn(t[2], t[0], p) >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear < left.size() && !isEar(triangleAt(ear))) ++ear;
        if (ear == left.size()) break;  // What is left has no area.
        triangles.push_back(triangleAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace torvane
