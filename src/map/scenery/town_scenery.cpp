#include "map/scenery/town_scenery.h"

#include <array>
#include <cmath>
#include <map>

#include "map/scenery/landmarks.h"
#include "map/scenery/props.h"
#include "map/scenery/terrain.h"
#include "map/town/map_view.h"
#include "platform/graphics/picture.h"
#include "platform/traffic/street_grid.h"

namespace torvane {
namespace {

constexpr float kWaveReach = 0.04f * 25;  // a twenty-fifth of the wave pattern, which is 25 m across
constexpr float kRotorSpeed = 55;         // degrees a second
constexpr Vec2 kNameBoardSize{7.7f, 2.2f};

MeshRef PictureMesh(Vec3 centre, Vec2 size) {
    return MeshBuilder().Unlit().Panel(centre, size).Build();
}

// The triangles of a mesh that can be seen when looking along `gaze`.
MeshRef FrontFaces(const Mesh& whole, Vec3 gaze) {
    auto front = std::make_shared<Mesh>();
    front->bounds = whole.bounds;
    std::vector<std::optional<std::uint32_t>> kept(whole.vertices.size());
    for (const MeshPart& part : whole.parts) {
        MeshPart visible{.slot = part.slot, .translucent = part.translucent};
        for (size_t first = 0; first < part.indices.size(); first += 3) {
            const auto triangle = std::span(part.indices).subspan(first, 3);
            const auto corner = [&](int i) { return whole.vertices[triangle[i]].position; };
            if (glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), gaze) >= 0) continue;
            for (const std::uint32_t index : triangle) {
                if (!kept[index]) {
                    kept[index] = static_cast<std::uint32_t>(front->vertices.size());
                    front->vertices.push_back(whole.vertices[index]);
                }
                visible.indices.push_back(*kept[index]);
            }
        }
        visible.indices.shrink_to_fit();
        if (!visible.indices.empty()) front->parts.push_back(std::move(visible));
    }
    front->vertices.shrink_to_fit();
    return front;
}

// Lamps stand proud of their housing on every side, so that the map camera sees them all. In the order of Signal.
struct SignalLamp {
    float y;
    std::uint32_t colour;
};
constexpr std::array<SignalLamp, 3> kSignalLamps{{{2.75f, 0x45F06A}, {3.35f, 0xFFC53D}, {3.95f, 0xFF4A45}}};

}  // namespace

void TownScenery::Awake() {
    TownModel town;
    MeshBuilder ground;
    BuildStreets(town, ground, plan);
    BuildCoast(town, ground, plan);
    BuildProps(town, plan.props);

    AddLandmark(town, plan.dealership, landmarks::Dealership);
    AddLandmark(town, plan.garage, landmarks::Garage);
    AddLandmark(town, plan.carMarket, landmarks::CarMarket);
    AddLandmark(town, plan.marketingAgency, landmarks::MarketingAgency);
    AddLandmark(town, plan.museum, landmarks::Museum);
    dealershipLogo = &Add<MeshNode>(
        PictureMesh(Vec3(0), Vec2(landmarks::kDealershipLogoSize)),
        Vec3(plan.dealership.x, kKerbHeight, plan.dealership.y) + landmarks::kDealershipLogo, Vec3(0, -45, 0));
    playerBillboard = &AddBillboard(town, plan.playerBillboard);
    // A name board along the top of it, which begins with the logo.
    const Vec3 board = props::kBillboardCentre + Vec3(0, (props::kBillboardSize.y + kNameBoardSize.y) / 2 + 0.32f, 0);
    playerBillboard->Add<MeshNode>(
        MeshBuilder().Paint(0x1F2A44).Block(board - Vec3(0, kNameBoardSize.y / 2, 0.25f), {10.6f, 2.5f, 0.4f}).Build());
    billboardLogo = &playerBillboard->Add<MeshNode>(PictureMesh(board + Vec3(-3.9f, 0.1f, 0), Vec2(kNameBoardSize.y)));
    billboardName = &playerBillboard->Add<MeshNode>(PictureMesh(board + Vec3(1.2f, 0.1f, 0), kNameBoardSize));
    for (const TownBillboard& billboard : plan.advertisingBillboards) {
        advertisingBillboards.push_back(AddBillboard(town, billboard).Parent());
    }
    AddSignals(town);
    AddTurbineRotors();

    for (const MeshRef& chunk : town.BuildChunks()) AddStatic(chunk, kMapYaw);
    Add<MeshNode>(ground.Build());
    waves = &Add<MeshNode>(BuildWaves(plan));
    obstacles = std::move(town.obstacles);
}

void TownScenery::Update() {
    const double time = Time().GameTime();
    waves->position.z = static_cast<float>(std::sin(time)) * kWaveReach;
    const Quat spin = glm::angleAxis(glm::radians(kRotorSpeed * Time().GameDelta()), Vec3(0, 0, 1));
    for (MeshNode* rotor : rotors) rotor->rotation = glm::normalize(rotor->rotation * spin);
    if (!highlightBuildings) return;
    const float glow = (static_cast<float>(std::sin(3 * time)) + 1) * 0.15f + 0.02f;
    for (MeshNode* landmark : landmarks) landmark->MaterialAt(kGlowSlot).emission = {glow, glow, glow, glow};
}

void TownScenery::ShowAllSides(bool show) {
    if (show == allSidesShown) return;
    allSidesShown = show;
    for (const StaticPiece& piece : pieces) piece.node->mesh = show ? piece.whole : piece.facingMap;
}

MeshNode& TownScenery::AddStatic(const MeshRef& mesh, float yaw) {
    const MeshRef facingMap = FrontFaces(*mesh, FromEuler({kMapPitch, kMapYaw - yaw, 0}) * Vec3(0, 0, 1));
    MeshNode& node = Add<MeshNode>(facingMap, Vec3(0), Vec3(0, yaw, 0));
    pieces.push_back({&node, mesh, facingMap});
    return node;
}

void TownScenery::AddLandmark(TownModel& town, Vec2 at, void (*build)(Site&)) {
    MeshBuilder mesh;
    {
        Site site(town, mesh, at);
        build(site);
    }
    landmarks.push_back(&AddStatic(mesh.Build(), 0));
}

MeshNode& TownScenery::AddBillboard(TownModel& town, const TownBillboard& billboard) {
    MeshBuilder frame;
    {
        Site site(town, frame, billboard.at, billboard.turn);
        props::BillboardFrame(site);
    }
    MeshNode& picture =
        Add<MeshNode>(frame.Build())
            .Add<MeshNode>(PictureMesh(props::kBillboardCentre, props::kBillboardSize),
                           Vec3(billboard.at.x, kKerbHeight, billboard.at.y), Vec3(0, billboard.turn, 0));
    picture.MaterialAt().picture = Art(billboard.picture);
    return picture;
}

void TownScenery::AddSignals(TownModel& town) {
    // One node for each light, which swaps between a mesh for each of its signals.
    std::map<TrafficLight*, std::array<MeshBuilder, kSignalLamps.size()>> lamps;
    for (const TrafficRoute* lane : streets.Lanes()) {
        if (!lane->light) continue;
        const TrafficPose stop = lane->PoseAt(lane->Length());
        const Vec2 at = stop.position + Vec2(-stop.heading.y, stop.heading.x) * 2.7f;
        Site site(town, at);
        site.b.Paint(0x35415F).Block({0, 0, 0}, {0.2f, 2.6f, 0.2f}).Block({0, 2.35f, 0}, {0.66f, 2, 0.66f});
        for (size_t i = 0; i < kSignalLamps.size(); ++i) {
            site.b.Paint(Color::Hex(kSignalLamps[i].colour).Darker(0.6f))
                .Block({0, kSignalLamps[i].y - 0.2f, 0}, {0.7f, 0.4f, 0.7f});
            MeshBuilder& lamp = lamps[lane->light][i].Unlit().Paint(kSignalLamps[i].colour);
            lamp.Block(site.ToWorld({0, kSignalLamps[i].y - 0.28f, 0}), {0.76f, 0.56f, 0.76f});
        }
    }
    for (auto& [light, builders] : lamps) {
        const std::array meshes{builders[0].Build(), builders[1].Build(), builders[2].Build()};
        MeshNode& node = Add<MeshNode>();
        const auto show = [&node, meshes](TrafficLight::Signal signal) {
            node.mesh = meshes[static_cast<size_t>(signal)];
        };
        show(light->CurrentSignal());
        light->signalChanged.Subscribe(node, show);
    }
}

void TownScenery::AddTurbineRotors() {
    const MeshRef rotor = props::TurbineRotor();
    for (const TownProp& prop : plan.props) {
        if (prop.kind != TownProp::Kind::Turbine) continue;
        for (const Vec2 at : PlacesOf(prop)) {
            Node3D& tower = Add<Node3D>(Vec3(at.x, kKerbHeight, at.y), Vec3(0, prop.turn, 0));
            rotors.push_back(&tower.Add<MeshNode>(rotor, props::kTurbineHub, Vec3(0, 0, 120 * PlaceNoise(at, 0))));
        }
    }
}

}  // namespace torvane
