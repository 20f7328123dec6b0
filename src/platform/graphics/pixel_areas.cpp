/*
 * Turns areas that may overlap into separate rectangles without visiting pixels. The edges of all
 * the grown boxes make an uneven grid, and each box marks the cells it covers there. Covered cells
 * are then joined into runs along a row, and equal runs of neighbouring rows into one rectangle.
 */
#include "platform/graphics/pixel_areas.h"

#include <algorithm>

namespace torvane {

std::vector<PixelArea> Grown(std::span<const PixelArea> areas, int reach, glm::ivec2 used) {
    // On the grid that the edges of the grown areas make, cell by cell.
    std::vector<int> xs{0, used.x}, ys{0, used.y};
    // Corners here, not sizes: x, y is the low corner and z, w the high one.
    std::vector<PixelArea> grown;
    for (const PixelArea& area : areas) {
        // With a reach of 1, the area 2, 2, 3, 3 gets the corners 1, 1 and 6, 6, if `used` is
        // large enough.
        const glm::ivec2 low = glm::clamp(glm::ivec2(area) - reach, glm::ivec2(0), used);
        const glm::ivec2 high = glm::clamp(glm::ivec2(area) + glm::ivec2(area.z, area.w) + reach, low, used);
        if (low.x == high.x || low.y == high.y) continue;
        grown.emplace_back(low, high);
        xs.insert(xs.end(), {low.x, high.x});
        ys.insert(ys.end(), {low.y, high.y});
    }
    for (std::vector<int>* edges : {&xs, &ys}) {
        std::ranges::sort(*edges);
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    // Finds the very edge, since both edges of every box were put into the lists.
    const auto indexOf = [](const std::vector<int>& edges, int edge) {
        return static_cast<std::size_t>(std::ranges::lower_bound(edges, edge) - edges.begin());
    };
    const std::size_t columns = xs.size() - 1, rows = ys.size() - 1;
    std::vector<bool> covered(columns * rows);
    for (const PixelArea& box : grown) {
        for (std::size_t row = indexOf(ys, box.y); row < indexOf(ys, box.w); ++row) {
            for (std::size_t column = indexOf(xs, box.x); column < indexOf(xs, box.z); ++column) {
                covered[row * columns + column] = true;
            }
        }
    }
    // Runs of cells along each row, each grown upwards while the row above has the same run.
    std::vector<PixelArea> done, open;
    for (std::size_t row = 0; row < rows; ++row) {
        std::vector<PixelArea> next;
        for (std::size_t column = 0; column < columns;) {
            if (!covered[row * columns + column]) {
                ++column;
                continue;
            }
            const std::size_t first = column;
            while (column < columns && covered[row * columns + column]) ++column;
            const int left = xs[first], width = xs[column] - xs[first];
            const auto above =
                std::ranges::find_if(open, [&](const PixelArea& a) { return a.x == left && a.z == width; });
            // Left and width must both match, or the sum would cover other cells. The squares 0,
            // 0, 2, 2 and 1, 1, 2, 2 with no reach give three runs, of widths 2, 3 and 2, and so
            // three rectangles.
            if (above != open.end()) {
                next.push_back(*above + PixelArea(0, 0, 0, ys[row + 1] - ys[row]));
                open.erase(above);
            } else {
                next.emplace_back(left, ys[row], width, ys[row + 1] - ys[row]);
            }
        }
        // What is still open here found no equal run in this row, so it can grow no further.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace torvane
