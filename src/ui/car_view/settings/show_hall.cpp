#include "platform/scene3d/mesh_node.h"
#include "ui/car_view/settings/props.h"
#include "ui/car_view/settings/settings.h"

namespace torvane {
namespace {

using namespace props;

// The hall is round: a stage in the middle, and a ring of alike bays with a podium each.
constexpr float kPodiumRing = 13.5f;
constexpr float kWallDistance = 18;
constexpr float kHeight = 8;
constexpr float kBayDegrees = 360.0f / kShowPodiums;
constexpr std::uint32_t kCarpet = 0xC93A4A, kMarble = 0xFBF1DE, kNight = 0x2B3A62;

// The order fills the bays behind the main car first, and keeps the tour going one way round.
float BayYaw(int podium) {
    return (podium - 0.5f) * kBayDegrees;
}

void AddFloor(MeshBuilder& b) {
    constexpr int kSectors = 48;
    constexpr float kStep = 360.0f / kSectors;
    constexpr std::array kRadii{3.0f, 4.4f, 5.3f, 6.3f, 7.4f};
    for (int sector = 0; sector < kSectors; ++sector) {
        const float from = (sector + 0.5f) * kStep;
        for (std::size_t ring = 1; ring < kRadii.size(); ++ring) {
            b.Paint(ring == 1 ? kCarpet : (sector / 2 + ring) % 2 == 0 ? kMarble : 0xEBD9B8);
            b.Quad(Polar(from + kStep, kRadii[ring - 1]), Polar(from, kRadii[ring - 1]), Polar(from, kRadii[ring]),
                   Polar(from + kStep, kRadii[ring]));
        }
    }
    const auto band = [&](float y, float inner, float outer, std::uint32_t color) {
        AddRing(b, y, inner, outer, Color::Hex(color), Color::Hex(color));
    };
    band(0, 7.4f, 9.6f, kCarpet);
    for (float edge : {4.35f, 7.35f, 9.55f}) band(0.01f, edge, edge + 0.1f, kGold);
    for (int diamond = 0; diamond < kSectors; ++diamond) {
        b.Push().RotateY(diamond * kStep).Translate({0, 0.01f, 8.5f}).RotateY(45);
        b.Paint(0xDB5A62).Ground(Vec3(0), Vec2(0.75f)).Paint(kGold).Ground(kUp * 0.005f, Vec2(0.16f)).Pop();
    }
    AddRing(b, 0, 9.6f, kWallDistance + 1, Color::Hex(kMarble), Color::Hex(0xDCC59F));
    AddStage(b, 3.1f, kNight, kGold, 0xF1E8DA);
}

void AddDome(MeshBuilder& b) {
    constexpr std::array<Vec2, 4> kCurve{{{kWallDistance + 0.8f, kHeight}, {14, 11}, {8, 13}, {0, 14}}};
    b.Unlit();
    for (int rib = 0; rib < 2 * kShowPodiums; ++rib) {
        const float from = rib * kBayDegrees / 2;
        const float to = from + kBayDegrees / 2;
        for (std::size_t i = 1; i < kCurve.size(); ++i) {
            const Vec2 low = kCurve[i - 1];
            const Vec2 high = kCurve[i];
            b.Paint(Color::Hex(rib % 2 == 0 ? 0xA9DCF5 : 0xBCE5F8).Lighter(i * 0.15f));
            b.Quad(Polar(to, low.x, low.y), Polar(from, low.x, low.y), Polar(from, high.x, high.y),
                   Polar(to, high.x, high.y));
            b.Paint(kPaper).Rod(Polar(from, low.x, low.y), Polar(from, high.x, high.y), 0.14f, 3);
            b.Rod(Polar(from, low.x, low.y), Polar(to, low.x, low.y), 0.12f, 3);
        }
    }
}

void AddCurtain(MeshBuilder& b) {
    constexpr int kFolds = 16;
    constexpr float kFold = 0.4f;
    for (int fold = 0; fold < kFolds; ++fold) {
        const float x = (fold - kFolds / 2.0f) * kFold;
        const float near = fold % 2 == 0 ? 0.05f : 0.3f;
        const float far = 0.35f - near;
        const float shade = fold % 2 == 0 ? 0 : 0.15f;
        b.GradientQuad({x, 0, near}, {x + kFold, 0, far}, {x + kFold, 5.2f, far}, {x, 5.2f, near},
                       Color::Hex(0x3F9FB8).Darker(shade), Color::Hex(kNight).Darker(shade));
    }
    b.Paint(kGold).Box({0, 5.3f, 0.2f}, {kFolds * kFold + 0.4f, 0.3f, 0.45f});
}

// One bay's wall, along x at z = 0, seen from +z.
MeshRef BuildBayWall() {
    const float half = kWallDistance * std::tan(glm::radians(kBayDegrees / 2));
    MeshBuilder b;
    // What stands before the wall comes first, so that the wall's pixels behind it fail the depth test before they are
    // shaded: the curtain alone hides a third of it.
    b.Paint(kNight).Block(Vec3(0), {2 * half, 1, 0.08f});
    b.Paint(kCarpet).Box({0, kHeight - 0.4f, 0}, {2 * half, 0.8f, 0.5f});
    b.Paint(kGold).Box({0, kHeight - 0.86f, 0}, {2 * half, 0.12f, 0.6f}).Block({0, 1, 0}, {2 * half, 0.08f, 0.12f});
    AddCurtain(b);
    AddBunting(b, {-half, 6.9f, 0.7f}, {half, 6.9f, 0.7f}, 16);

    b.Paint(0xFFFFFF).Cylinder({half, 0, 0.4f}, 0.45f, kHeight, 10);
    b.Paint(kGold).Cylinder({half, 0, 0.4f}, 0.6f, 0.4f, 10).Cylinder({half, 6.7f, 0.4f}, 0.6f, 0.3f, 10);
    b.Mirrored([&] {
        b.Paint(kGold).Cone({3.95f, 2.6f, 0.15f}, 0.14f, 0.5f, 5);
        b.Unlit().Paint(kLamplight).Sphere({3.95f, 3.2f, 0.2f}, 0.22f, 6, 4);
    });
    AddPottedPlant(b, {half - 0.4f, 0, 2}, 1.4f);
    b.Paint(0xFFF6E4).Panel({0, kHeight / 2, 0}, {2 * half, kHeight});
    return b.Build();
}

MeshRef BuildPodium() {
    constexpr int kSides = 24;
    MeshBuilder b;
    AddRing(b, 0.02f, 2.9f, 3.5f, Color::Hex(kInk, 0.25f), Color::Hex(kInk, 0), kSides);
    b.Translate({0, kPodiumHeight, 0}).RotateX(kPodiumTilt);
    // The top first, so that the gold band's top under it fails the depth test before it is shaded; the gold band
    // covers the top of the dark one.
    AddRing(b, 0, 0, 2.85f, Color::White(), Color::Hex(0xDDE4F0), kSides);
    b.Paint(kNight)
        .Cylinder({0, -0.4f, 0}, 2.95f, 0.34f, kSides, /*capped=*/false)
        .Paint(kGold)
        .Cylinder({0, -0.06f, 0}, 3, 0.05f, kSides);
    return b.Build();
}

}  // namespace

Vec3 PodiumPosition(int podium) {
    return Polar(BayYaw(podium), kPodiumRing);
}

float PodiumYaw(int podium) {
    // Askew to the middle of the hall, for a three-quarter view.
    return BayYaw(podium) + 180 + 42;
}

void BuildShowHall(Node3D& root) {
    MeshBuilder b;
    AddFloor(b);
    root.Add<MeshNode>(b.Build());
    AddDome(b);
    root.Add<MeshNode>(b.Build());

    const MeshRef wall = BuildBayWall();
    const MeshRef podium = BuildPodium();
    for (int bay = 0; bay < kShowPodiums; ++bay) {
        const float yaw = BayYaw(bay);
        root.Add<MeshNode>(wall, Polar(yaw, kWallDistance), Vec3(0, yaw + 180, 0));
        root.Add<MeshNode>(podium, PodiumPosition(bay), Vec3(0, PodiumYaw(bay), 0));
        AddSign(root, bay % 2 == 0 ? "icons/trophy" : "icons/star", Polar(yaw, kWallDistance - 0.4f, 3.9f), Vec2(1.5f),
                yaw + 180);
    }
}

}  // namespace torvane
