// Everything in the town that is only looked at: the static chunks, landmarks, billboards, signals, sea and turbines.
// A child of the map's world.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "map/town/town_config.h"
#include "platform/scene3d/mesh_node.h"

namespace torvane {

class Site;
class StreetGrid;
class TownModel;
class TrafficLight;

class TownScenery : public Node3D {
public:
    TownScenery(const TownConfig& plan, const StreetGrid& streets) : plan(plan), streets(streets) {}

    // Boxes around what could hide a car from the focus camera.
    std::span<const Bounds> Obstacles() const { return obstacles; }

    // The map's own view never turns, so it is spared every face that looks away from it. Any other camera needs them.
    void ShowAllSides(bool show);

    // Where a camera looks from, and the point that it must keep in sight.
    struct Sight {
        Vec3 eye, subject;
    };
    // Fades out the lamps and traffic lights that stand in the way of a sight, and back in those that no longer do.
    // Only while all sides are shown: the map's own view looks over them.
    void ClearSight(const std::optional<Sight>& sight, float seconds);
    // How much of a tall prop shows, from 0 to 1, with the prop's box; for tests.
    struct TallPropState {
        Bounds box;
        float opacity;
    };
    std::vector<TallPropState> TallProps() const;

    // Once on, the landmarks pulse to show that they can be tapped.
    bool highlightBuildings = false;
    // The pictures show their material's `picture`.
    MeshNode* dealershipLogo = nullptr;
    MeshNode* playerBillboard = nullptr;
    MeshNode* billboardLogo = nullptr;
    MeshNode* billboardName = nullptr;
    std::vector<Node*> advertisingBillboards;

private:
    struct StaticPiece {
        MeshNode* node;
        MeshRef whole, facingMap;
    };
    struct TallPiece {
        MeshNode* node;
        Bounds box;
        float opacity = 1;
    };
    // The lamps of one traffic light's pole, a mesh for each signal.
    struct PoleLamps {
        std::size_t prop;
        TrafficLight* light;
        std::array<MeshRef, 3> meshes;
    };

    void Awake() override;
    void Update() override;
    MeshNode& AddStatic(const MeshRef& whole, const MeshRef& facingMap, float yaw);
    void AddLandmark(TownModel& town, Vec2 at, void (*build)(Site&));
    MeshNode& AddBillboard(TownModel& town, const TownBillboard& billboard);
    std::vector<PoleLamps> AddSignals(TownModel& town);
    void AddTallProps(const TownModel& town, const std::vector<PoleLamps>& poles);
    void AddTurbineRotors();

    const TownConfig& plan;
    const StreetGrid& streets;
    std::vector<Bounds> obstacles;
    std::vector<StaticPiece> pieces;
    std::vector<TallPiece> tallPieces;
    // Each light's lamps on all its poles in one mesh, for the map's own view.
    std::vector<MeshNode*> signalLamps;
    std::vector<MeshNode*> landmarks;
    std::vector<MeshNode*> rotors;
    MeshNode* waves = nullptr;
    bool allSidesShown = false;
};

}  // namespace torvane
