// Lays two-lane, right-hand streets on a grid into a TrafficSystem: a lane each way between neighbouring junctions,
// and every turn but the U-turn through each. The system owns the routes; this class finds them again.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/traffic/traffic_system.h"

namespace torvane {

class StreetGrid {
public:
    struct Junction {
        int column = 0;
        int row = 0;
        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the defaulted comparison.
        auto operator<=>(const Junction&) const = default;
    };

    static constexpr float kLaneOffset = 1.95f;  // from the centre line
    static constexpr float kSetback = 8;         // from a junction's centre to its stop lines

    // The streets' centre lines: columns at these x, rows at these z.
    StreetGrid(TrafficSystem& traffic, std::vector<float> columns, std::vector<float> rows);

    glm::vec2 Centre(Junction junction) const { return {columns[junction.column], rows[junction.row]}; }
    std::vector<Junction> Neighbours(Junction junction) const;
    TrafficRoute& Lane(Junction from, Junction to) const { return *lanes.at({from, to}); }
    TrafficRoute& Crossing(Junction from, Junction through, Junction to) const;
    std::vector<TrafficRoute*> Lanes() const;

    // Gives every lane into the junction a light; the two streets take turns.
    void AddLights(Junction junction, float cycleStart);

private:
    void AddCrossings(Junction junction);

    TrafficSystem& traffic;
    std::vector<float> columns;
    std::vector<float> rows;
    std::map<std::pair<Junction, Junction>, TrafficRoute*> lanes;
};

}  // namespace torvane
