/*
 * Assembles the town from its plan into scene nodes and runs what changes in it: waves, rotors,
 * signals, glowing landmarks and fading props. Awake collects all geometry in a TownModel first
 * and turns it into nodes last, since streets, props, landmarks, billboards and signals all add to
 * it. Static pieces have two meshes, one cut down to the faces that the map camera sees and one
 * for a camera on any side; ShowAllSides swaps them. Tall props are part of the chunks in the map
 * view and nodes of their own otherwise, which lets ClearSight fade those between the eye and its
 * subject.
 */
#include "map/scenery/town_scenery.h"

#include <array>
#include <cmath>
#include <map>

#include "map/scenery/landmarks.h"
#include "map/scenery/props.h"
#include "map/scenery/terrain.h"
#include "map/town/map_view.h"
#include "platform/graphics/picture.h"
#include "platform/scene3d/ray.h"
#include "platform/traffic/street_grid.h"

namespace torvane {
namespace {

constexpr float kWaveReach = 0.04f * 25;  // a twenty-fifth of the wave pattern, which is 25 m across
constexpr float kRotorSpeed = 55;         // degrees a second
constexpr Vec2 kNameBoardSize{7.7f, 2.2f};
constexpr float kFadeSeconds = 0.25f;
// A prop counts as in the way a little before the sight touches it.
constexpr float kSightMargin = 0.3f;

MeshRef PictureMesh(Vec3 centre, Vec2 size) {
    return MeshBuilder().Unlit().Panel(centre, size).Build();
}

// The triangles of a mesh that can be seen when looking along `gaze`.
MeshRef FrontFaces(const Mesh& whole, Vec3 gaze) {
    auto front = std::make_shared<Mesh>();
    // The bounds stay those of the whole mesh, so they may be larger than what is left.
    front->bounds = whole.bounds;
    // The new index of each vertex once it is copied, so a vertex shared by triangles or parts is
    // copied only once.
    std::vector<std::optional<std::uint32_t>> kept(whole.vertices.size());
    for (const MeshPart& part : whole.parts) {
        // Keeps its slot, so materials set by slot still find their part even when others are
        // dropped as empty.
        MeshPart visible{.slot = part.slot, .translucent = part.translucent};
        for (size_t first = 0; first < part.indices.size(); first += 3) {
            const auto triangle = std::span(part.indices).subspan(first, 3);
            const auto corner = [&](int i) { return whole.vertices[triangle[i]].position; };
            // Drops faces turned away or seen edge-on. Looking straight down, a floor gives a
            // negative product and stays, while an upright wall gives 0 and goes. One gaze serves
            // for the whole mesh, so the result suits only a camera that looks in that direction.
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

bool Blocks(const Bounds& box, const TownScenery::Sight& sight) {
    const Bounds wide{box.min - Vec3(kSightMargin), box.max + Vec3(kSightMargin)};
    // The direction is not normalised, so 0 is the eye and 1 the subject; a box first hit beyond 1
    // stands behind the subject and hides nothing.
    const std::optional<float> reach = Ray{sight.eye, sight.subject - sight.eye}.HitBox(wide);
    return reach && *reach <= 1;
}

// Children are included, so the lit lamps of a signal fade with their pole. The opacity belongs to
// the node's materials and not to the mesh, which other nodes may share.
void SetOpacity(MeshNode& node, float opacity) {
    if (node.mesh) {
        for (const MeshPart& part : node.mesh->parts) node.MaterialAt(part.slot).tint.a = opacity;
    }
    for (MeshNode* child : node.Children<MeshNode>()) SetOpacity(*child, opacity);
}

// Lamps stand proud of their housing on every side, so that the map camera sees them all. In the order of Signal.
struct SignalLamp {
    // The middle of the lamp above the kerb. Lamps are 0.6 m apart and a lit one is 0.56 m high,
    // so neighbours do not touch.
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
    // The logo fills x from -5 to -2.8 and the name from -2.65 to 5.05, side by side on a board
    // 10.6 m wide. Both are children of the picture and so share its place and turn.
    billboardLogo = &playerBillboard->Add<MeshNode>(PictureMesh(board + Vec3(-3.9f, 0.1f, 0), Vec2(kNameBoardSize.y)));
    billboardName = &playerBillboard->Add<MeshNode>(PictureMesh(board + Vec3(1.2f, 0.1f, 0), kNameBoardSize));
    for (const TownBillboard& billboard : plan.advertisingBillboards) {
        // AddBillboard returns the picture; its parent is the node of the frame, which holds the
        // whole billboard.
        advertisingBillboards.push_back(AddBillboard(town, billboard).Parent());
    }
    const std::vector<PoleLamps> poles = AddSignals(town);
    AddTurbineRotors();
    // After AddSignals, which adds the last tall props and refers to them by index.
    AddTallProps(town, poles);

    // The order of the meshes matters: seen from all sides, a chunk leaves out its tall props,
    // which then have nodes of their own. The yaw undoes the turn that the chunks were built with.
    for (const TownModel::Chunk& chunk : town.BuildChunks()) AddStatic(chunk.withoutTallProps, chunk.whole, kMapYaw);
    Add<MeshNode>(ground.Build());
    waves = &Add<MeshNode>(BuildWaves(plan));
    // Last, because landmarks and billboards add obstacles as well.
    obstacles = std::move(town.obstacles);
}

void TownScenery::Update() {
    const double time = Time().GameTime();
    waves->position.z = static_cast<float>(std::sin(time)) * kWaveReach;
    const Quat spin = glm::angleAxis(glm::radians(kRotorSpeed * Time().GameDelta()), Vec3(0, 0, 1));
    // Multiplied on the right, the step turns the rotor about its own axis. Normalising keeps
    // rounding errors from building up over many frames.
    for (MeshNode* rotor : rotors) rotor->rotation = glm::normalize(rotor->rotation * spin);
    if (!highlightBuildings) return;
    // Swings between 0.02 and 0.32, so the glow never goes out entirely.
    const float glow = (static_cast<float>(std::sin(3 * time)) + 1) * 0.15f + 0.02f;
    for (MeshNode* landmark : landmarks) landmark->MaterialAt(kGlowSlot).emission = {glow, glow, glow, glow};
}

void TownScenery::ShowAllSides(bool show) {
    if (show == allSidesShown) return;
    allSidesShown = show;
    // `whole` may be null for a chunk that holds nothing but tall props; its node then has no mesh
    // while all sides are shown.
    for (const StaticPiece& piece : pieces) piece.node->mesh = show ? piece.whole : piece.facingMap;
    // Seen from any side, the tall props stand by themselves, so that they can be faded one by one.
    for (const TallPiece& piece : tallPieces) piece.node->SetActive(show);
    // These are the lamps for the map view. Each pole has its own set under its tall prop, so
    // showing both would draw them twice.
    for (MeshNode* lamps : signalLamps) lamps->SetActive(!show);
}

void TownScenery::ClearSight(const std::optional<Sight>& sight, float seconds) {
    for (TallPiece& piece : tallPieces) {
        // Without a sight, or back in the map view, every prop is wanted opaque, so faded ones
        // return by the same steps.
        const float wanted = allSidesShown && sight && Blocks(piece.box, *sight) ? 0.0f : 1.0f;
        // An exact comparison works because the steps below are clamped to end on precisely 0 or
        // 1.
        if (piece.opacity == wanted) continue;
        // A full fade takes a quarter of a second: at 60 frames a second, a step of about 0.067
        // and 15 frames.
        const float step = seconds / kFadeSeconds;
        piece.opacity =
            wanted < piece.opacity ? std::max(wanted, piece.opacity - step) : std::min(wanted, piece.opacity + step);
        SetOpacity(*piece.node, piece.opacity);
    }
}

std::vector<TownScenery::TallPropState> TownScenery::TallProps() const {
    std::vector<TallPropState> states;
    for (const TallPiece& piece : tallPieces) states.push_back({piece.box, piece.opacity});
    return states;
}

MeshNode& TownScenery::AddStatic(const MeshRef& whole, const MeshRef& facingMap, float yaw) {
    // The gaze has to be in the mesh's own space, hence the yaw taken off: chunks, shown at
    // kMapYaw, are left with 0, and landmarks, shown at 0, with the full angle. `facingMap` must
    // not be null, whereas `whole` may be.
    const MeshRef front = FrontFaces(*facingMap, FromEuler({kMapPitch, kMapYaw - yaw, 0}) * Vec3(0, 0, 1));
    MeshNode& node = Add<MeshNode>(front, Vec3(0), Vec3(0, yaw, 0));
    pieces.push_back({&node, whole, front});
    return node;
}

void TownScenery::AddTallProps(const TownModel& town, const std::vector<PoleLamps>& poles) {
    for (const TallProp& prop : town.tallProps) {
        MeshNode& node = Add<MeshNode>(prop.mesh);
        // Starts hidden, as the map view already has these props in its chunks.
        node.SetActive(false);
        tallPieces.push_back({&node, prop.mesh->bounds});
    }
    for (const PoleLamps& pole : poles) {
        // `prop` is an index into town.tallProps, and the loop above has filled tallPieces in the
        // same order.
        TallPiece& piece = tallPieces[pole.prop];
        MeshNode& lamps = piece.node->Add<MeshNode>();
        // The meshes are copied into the handler, which goes on running after Awake's list of
        // poles is gone.
        const auto show = [&lamps, meshes = pole.meshes](TrafficLight::Signal signal) {
            lamps.mesh = meshes[static_cast<size_t>(signal)];
        };
        // Called once by hand, since the subscription only tells of later changes.
        show(pole.light->CurrentSignal());
        pole.light->signalChanged.Subscribe(lamps, show);
        for (const MeshRef& mesh : pole.meshes) {
            // The two opposite corners are enough to take in the whole lamp. Lit lamps stand out
            // from the pole's housing, so the pole's own bounds would be too small.
            piece.box.Include(mesh->bounds.min);
            piece.box.Include(mesh->bounds.max);
        }
    }
}

void TownScenery::AddLandmark(TownModel& town, Vec2 at, void (*build)(Site&)) {
    MeshBuilder mesh;
    {
        // A mesh of its own instead of a chunk, so that the landmark is a node whose glow can be
        // set. The inner scope ends the site, and so adds its shadows, before the mesh is built.
        Site site(town, mesh, at);
        build(site);
    }
    const MeshRef built = mesh.Build();
    landmarks.push_back(&AddStatic(built, built, 0));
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

std::vector<TownScenery::PoleLamps> TownScenery::AddSignals(TownModel& town) {
    // One node for each light, which swaps between a mesh for each of its signals; and the same for each pole.
    std::map<TrafficLight*, std::array<MeshBuilder, kSignalLamps.size()>> lamps;
    std::vector<PoleLamps> poles;
    for (const TrafficRoute* lane : streets.Lanes()) {
        if (!lane->light) continue;
        const TrafficPose stop = lane->PoseAt(lane->Length());
        // To the right of the lane, seen by its driver: heading (0, 1), towards +z, gives an
        // offset of (-2.7, 0).
        const Vec2 at = stop.position + Vec2(-stop.heading.y, stop.heading.x) * 2.7f;
        std::array<MeshBuilder, kSignalLamps.size()> ownLamps;
        // The pole is square in plan, so it can do without a turn.
        town.AddTallProp(at, 0, [&](Site& site) {
            site.b.Paint(0x35415F).Block({0, 0, 0}, {0.2f, 2.6f, 0.2f}).Block({0, 2.35f, 0}, {0.66f, 2, 0.66f});
            for (size_t i = 0; i < kSignalLamps.size(); ++i) {
                site.b.Paint(Color::Hex(kSignalLamps[i].colour).Darker(0.6f))
                    .Block({0, kSignalLamps[i].y - 0.2f, 0}, {0.7f, 0.4f, 0.7f});
            }
        });
        // Draws nothing and serves only to convert the lamps' heights to world space.
        const Site site(town, at);
        for (size_t i = 0; i < kSignalLamps.size(); ++i) {
            const Vec3 centre = site.ToWorld({0, kSignalLamps[i].y - 0.28f, 0});
            // A lit lamp is larger on every side than the dark one in the housing and covers it.
            // It goes into two meshes: one shared by all poles of the light, for the map view, and
            // one for this pole alone.
            lamps[lane->light][i].Unlit().Paint(kSignalLamps[i].colour).Block(centre, {0.76f, 0.56f, 0.76f});
            ownLamps[i].Unlit().Paint(kSignalLamps[i].colour).Block(centre, {0.76f, 0.56f, 0.76f});
        }
        poles.push_back(
            {town.tallProps.size() - 1, lane->light, {ownLamps[0].Build(), ownLamps[1].Build(), ownLamps[2].Build()}});
    }
    for (auto& [light, builders] : lamps) {
        const std::array meshes{builders[0].Build(), builders[1].Build(), builders[2].Build()};
        MeshNode& node = Add<MeshNode>();
        const auto show = [&node, meshes](TrafficLight::Signal signal) {
            node.mesh = meshes[static_cast<size_t>(signal)];
        };
        // Shows the present signal at once, then follows the changes.
        show(light->CurrentSignal());
        light->signalChanged.Subscribe(node, show);
        signalLamps.push_back(&node);
    }
    return poles;
}

void TownScenery::AddTurbineRotors() {
    const MeshRef rotor = props::TurbineRotor();
    for (const TownProp& prop : plan.props) {
        if (prop.kind != TownProp::Kind::Turbine) continue;
        for (const Vec2 at : PlacesOf(prop)) {
            Node3D& tower = Add<Node3D>(Vec3(at.x, kKerbHeight, at.y), Vec3(0, prop.turn, 0));
            // All rotors share one mesh. The start angle stays below 120 degrees, after which
            // three blades look the same again, and depends on the place, so neighbouring turbines
            // are out of step.
            rotors.push_back(&tower.Add<MeshNode>(rotor, props::kTurbineHub, Vec3(0, 0, 120 * PlaceNoise(at, 0))));
        }
    }
}

}  // namespace torvane
