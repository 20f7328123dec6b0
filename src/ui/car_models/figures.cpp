/*
 * Dresses people from the config and builds them out of simple solids, one mesh for each visitor
 * and two for the captain. AddBody draws everything except the right arm. That one is AddArm's
 * left arm drawn through a mirrored x axis, so its shoulder has to pass through the same mirror.
 * The captain's is a separate mesh, which can be turned apart from the body.
 */
#include "ui/car_models/figures.h"

#include "platform/json/config.h"
#include "platform/json/json_color.h"
#include "platform/scene3d/mesh_builder.h"

namespace torvane {
namespace {

enum class Hair { Short, Long, Bun, Curls, Bald };
enum class Hat { None, Cap, Brimmed, Peaked };
enum class Pose { Relaxed, Pointing, Photographing, HandsOnHips };
JSON_ENUM(Hair, Short, Long, Bun, Curls, Bald)
JSON_ENUM(Hat, None, Cap, Brimmed, Peaked)
JSON_ENUM(Pose, Relaxed, Pointing, Photographing, HandsOnHips)

struct Person {
    Color skin, hairColor, top, bottom, hatColor;
    std::optional<Color> shirt;  // Shows through an open jacket.
    Hair hair = Hair::Short;
    Hat hat = Hat::None;
    Pose pose = Pose::Relaxed;
    bool skirt = false;
    bool beard = false;
    float size = 1;

    JSON_FIELDS(skin, hairColor, top, bottom, hatColor, shirt, hair, hat, pose, skirt, beard, size)
};

struct People {
    static constexpr const char* kFile = "models/people.json";

    std::vector<Person> visitors;
    Person captain;

    JSON_FIELDS(visitors, captain)
};

constexpr std::uint32_t kInk = 0x1F2A44;
constexpr std::uint32_t kGold = 0xFFC53D;
constexpr Vec3 kLeftShoulder(0.24f, 1.27f, 0);
constexpr Vec3 kHead(0, 1.56f, 0);

// A left arm, from the shoulder at the origin.
void AddArm(MeshBuilder& b, const Person& person, Pose pose) {
    // Offsets from the shoulder, for Relaxed unless a branch below replaces them: the hand hangs
    // at 1.27 - 0.53 = 0.74 above the ground before scaling.
    Vec3 elbow(0.06f, -0.27f, -0.01f);
    Vec3 hand(0.07f, -0.53f, 0.05f);
    if (pose == Pose::Pointing) {
        elbow = {0.05f, -0.08f, 0.26f};
        hand = {0.05f, -0.04f, 0.54f};
    } else if (pose == Pose::Photographing) {
        elbow = {0.03f, -0.17f, 0.2f};
        hand = {-0.11f, 0.08f, 0.33f};
    } else if (pose == Pose::HandsOnHips) {
        elbow = {0.19f, -0.23f, -0.03f};
        hand = {0.0f, -0.42f, 0.04f};
    }
    // The upper arm runs a tenth past the elbow, so that the two rods overlap at the bend.
    b.Paint(person.top).Sphere(Vec3(0), 0.085f, 5, 3).Rod(Vec3(0), elbow * 1.1f, 0.07f, 5).Rod(elbow, hand, 0.062f, 5);
    b.Paint(person.skin).Sphere(hand + (hand - elbow) * 0.12f, 0.068f, 5, 3);
}

// Heights count from the middle of the head, since AddHead calls this inside its own pushed frame.
void AddHat(MeshBuilder& b, const Person& person) {
    b.Paint(person.hatColor);
    switch (person.hat) {
        case Hat::None:
            break;
        case Hat::Cap:
            b.Lathe({0, 0.1f, 0}, {{0.23f, 0}, {0.19f, 0.11f}, {0, 0.16f}}, 8)
                .Box({0, 0.115f, 0.26f}, {0.26f, 0.025f, 0.18f});
            break;
        case Hat::Brimmed:
            b.Lathe({0, 0.12f, 0}, {{0.35f, 0}, {0.2f, 0.04f}, {0.16f, 0.18f}}, 8);
            break;
        case Hat::Peaked:
            b.Lathe({0, 0.17f, 0}, {{0.22f, 0}, {0.28f, 0.07f}, {0.22f, 0.12f}}, 8);
            b.Paint(kInk).Cylinder({0, 0.11f, 0}, 0.225f, 0.06f, 8).Box({0, 0.115f, 0.24f}, {0.28f, 0.025f, 0.15f});
            b.Paint(kGold).Box({0, 0.19f, 0.24f}, {0.08f, 0.07f, 0.04f});
            break;
    }
}

void AddHead(MeshBuilder& b, const Person& person) {
    b.Push().Translate(kHead);
    b.Paint(person.skin).BevelledBox(Vec3(0), {0.34f, 0.36f, 0.33f}, 0.06f);
    b.Paint(person.skin.Darker(0.08f)).Box({0, -0.03f, 0.175f}, {0.045f, 0.05f, 0.04f});
    b.Paint(kInk).Mirrored([&] { b.Panel({0.068f, 0.025f, 0.168f}, {0.036f, 0.055f}); });
    b.Paint(0xA8483F).Panel({0, -0.09f, 0.168f}, {0.08f, 0.02f});

    b.Paint(person.hairColor);
    if (person.beard) b.BevelledBox({0, -0.15f, 0.08f}, {0.34f, 0.19f, 0.23f}, 0.055f);
    const float length = person.hair == Hair::Long ? 0.42f : person.hair == Hair::Bald ? 0.14f : 0.22f;
    // Subtracting half the length fixes the top edge and lets the hair grow downwards: Long spans
    // 0.15 to -0.27, Short 0.15 to -0.07, while Bald starts lower, at 0.07, and leaves the crown
    // bare.
    b.BevelledBox({0, (person.hair == Hair::Bald ? 0.07f : 0.15f) - length / 2, -0.08f}, {0.38f, length, 0.24f}, 0.04f);
    if (person.hat == Hat::None && person.hair != Hair::Bald)
        b.BevelledBox({0, 0.16f, 0}, {0.38f, 0.14f, 0.38f}, 0.05f);
    if (person.hair == Hair::Bun) b.Sphere({0, 0.27f, -0.12f}, 0.11f, 6, 4);
    if (person.hair == Hair::Curls) b.Sphere({0, 0.13f, -0.07f}, 0.26f, 8, 5);
    AddHat(b, person);
    b.Pop();
}

// Everything but the right arm.
void AddBody(MeshBuilder& b, const Person& person) {
    b.Mirrored([&] {
        b.Paint(person.skirt ? person.skin : person.bottom)
            .Rod({0.11f, 0.06f, 0}, {0.095f, 0.8f, 0}, person.skirt ? 0.062f : 0.095f, 6);
        b.Paint(kInk).Block({0.11f, 0, 0.04f}, {0.15f, 0.09f, 0.27f});
    });
    // Flattens the round torso and skirt to 70% of their depth; the pop keeps the head and arms
    // out of it.
    b.Push().Scale({1, 1, 0.7f});
    if (person.skirt) b.Paint(person.bottom).Lathe({0, 0.45f, 0}, {{0.33f, 0}, {0.2f, 0.42f}}, 8);
    b.Paint(person.top).Lathe({0, 0.74f, 0}, {{0.22f, 0}, {0.21f, 0.2f}, {0.24f, 0.52f}, {0.1f, 0.65f}}, 8);
    b.Pop();
    if (person.shirt)
        b.Paint(*person.shirt)
            .ExtrudeProfile({{0, 0.9f}, {0.15f, 0.9f}, {0.175f, 1.26f}, {0.09f, 1.39f}}, -0.055f, 0.055f);
    AddHead(b, person);
    b.Push().Translate(kLeftShoulder);
    // Only the right arm points; BuildVisitors adds that one with the pose itself.
    AddArm(b, person, person.pose == Pose::Pointing ? Pose::Relaxed : person.pose);
    b.Pop();
    // The camera sits where the hands meet: the left one is at x 0.24 - 0.11 = 0.13 and y 1.27 +
    // 0.08 = 1.35, and the right one mirrors it.
    if (person.pose == Pose::Photographing) {
        b.Paint(kInk).Box({0, 1.4f, 0.36f}, {0.22f, 0.14f, 0.08f});
        b.Paint(0x7A869F).Rod({0, 1.4f, 0.38f}, {0, 1.4f, 0.47f}, 0.05f);
    }
}

}  // namespace

std::vector<MeshRef> BuildVisitors() {
    std::vector<MeshRef> visitors;
    for (const Person& person : Config<People>().visitors) {
        MeshBuilder b;
        AddBody(b.Scale(person.size), person);
        // The person's scale is still in force here, which relies on AddBody popping all it
        // pushes. Mirroring before the translation puts the shoulder at x = -0.24.
        AddArm(b.Scale({-1, 1, 1}).Translate(kLeftShoulder), person, person.pose);
        visitors.push_back(b.Build());
    }
    return visitors;
}

CaptainMeshes BuildCaptain() {
    const Person& captain = Config<People>().captain;
    MeshBuilder body;
    AddBody(body.Scale(captain.size), captain);
    body.Paint(kGold).Mirrored([&] {
        body.Box({0.22f, 1.35f, 0}, {0.14f, 0.03f, 0.1f});
        for (float y : {0.9f, 1.03f, 1.16f}) body.Box({0.1f, y, 0.135f}, Vec3(0.04f));
    });
    MeshBuilder arm;
    // One factor carries both mirror and size. The arm is not moved to its shoulder, so that it
    // turns about the origin; the returned position gets the same factor to match the scaled body.
    const Vec3 toRight = Vec3(-1, 1, 1) * captain.size;
    AddArm(arm.Scale(toRight), captain, Pose::Relaxed);
    return {body.Build(), arm.Build(), kLeftShoulder * toRight};
}

}  // namespace torvane
