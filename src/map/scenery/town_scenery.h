// Everything in the town that is only looked at: the static chunks, landmarks, billboards, signals, sea and turbines.
// A child of the map's world.
#pragma once

#include <span>
#include <vector>

#include "map/town/town_config.h"
#include "platform/scene3d/mesh_node.h"

namespace torvane {

class Site;
class StreetGrid;
class TownModel;

class TownScenery : public Node3D {
public:
    TownScenery(const TownConfig& plan, const StreetGrid& streets) : plan(plan), streets(streets) {}

    // Boxes around what could hide a car from the focus camera.
    std::span<const Bounds> Obstacles() const { return obstacles; }

    // The map's own view never turns, so it is spared every face that looks away from it. Any other camera needs them.
    void ShowAllSides(bool show);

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

    void Awake() override;
    void Update() override;
    MeshNode& AddStatic(const MeshRef& mesh, float yaw);
    void AddLandmark(TownModel& town, Vec2 at, void (*build)(Site&));
    MeshNode& AddBillboard(TownModel& town, const TownBillboard& billboard);
    void AddSignals(TownModel& town);
    void AddTurbineRotors();

    const TownConfig& plan;
    const StreetGrid& streets;
    std::vector<Bounds> obstacles;
    std::vector<StaticPiece> pieces;
    std::vector<MeshNode*> landmarks;
    std::vector<MeshNode*> rotors;
    MeshNode* waves = nullptr;
    bool allSidesShown = false;
};

}  // namespace torvane
