/*
 * Builds the car and figure meshes from the shipped designs and measures the results, with no
 * reference pictures or stored meshes. The catalog tests go through every design at both levels of
 * detail and check how models are looked up and shared. The others take one stage each: reading a
 * design from JSON, cutting a print out of a solid, and assembling the figures.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/json/json.h"
#include "platform/runtime/runtime.h"
#include "ui/car_models/car_design.h"
#include "ui/car_models/figures.h"
#include "ui/car_models/model_catalog.h"
#include "ui/car_models/shape.h"

namespace torvane {
namespace {

TEST(ModelCatalog, EveryCarIsWholeAndWithinItsBudget) {
    ModelCatalog catalog;
    ASSERT_FALSE(catalog.CarNames().empty());
    for (const CarDesign& design : LoadCarDesigns()) {
        const std::string& name = design.name;
        for (const CarDetail detail : {CarDetail::Showroom, CarDetail::Town}) {
            SCOPED_TRACE(name + (detail == CarDetail::Town ? " in town" : ""));
            const CarMeshes& car = *catalog.FindCar(name, detail);

            // The comparison is exact: a body that lacks one of the four slots fails, and so does
            // one with a part in a further slot.
            std::set<int> slots;
            for (const MeshPart& part : car.body->parts) slots.insert(part.slot);
            EXPECT_EQ(slots, (std::set{kFixedSlot, kPaintSlot, kFrontLightsSlot, kRearLightsSlot}));
            EXPECT_TRUE(std::ranges::all_of(car.body->vertices, [](const MeshVertex& vertex) {
                // One length covers six numbers, as an infinity or NaN in any component of
                // position or normal makes the length non-finite too.
                return std::isfinite(glm::length(vertex.position + Vec3(vertex.normal)));
            }));
            EXPECT_GT(car.body->bounds.min.y, 0) << "the body scrapes the road";
            EXPECT_NEAR(car.bounds.min.y, 0, 0.01f);

            int triangles = car.body->TriangleCount();
            for (const CarWheel& wheel : car.wheels) {
                // Fixes the axes along with the names: front wheels lie at positive z and left
                // wheels at positive x.
                EXPECT_EQ(wheel.position.z > 0, wheel.name.starts_with("Wheel F"));
                EXPECT_EQ(wheel.position.x > 0, wheel.name.ends_with("L"));
                triangles += wheel.mesh->TriangleCount();
            }
            // Separate fenders cost extra, but only classic cars have them, and those never drive in town.
            const bool fendered = design.fenders != FenderKind::Flush;
            // The small budget holds only for a town model with flush fenders; a fendered design
            // gets 2800 at both levels. The sum counts every wheel, even if several share a mesh.
            EXPECT_LE(triangles, detail == CarDetail::Town && !fendered ? 300 : 2800);
        }
    }
}

TEST(ModelCatalog, FindsOnlyItsOwnNamesAndBuildsEachModelOnce) {
    ModelCatalog catalog;
    for (const char* name : {"", "Nothing", "../cars/sedans", "sedans"}) {
        EXPECT_EQ(catalog.FindCar(name, CarDetail::Showroom), nullptr) << name;
    }
    const MeshRef body = catalog.FindCar("Brisco", CarDetail::Showroom)->body;
    // The detail is part of what identifies a model. Asking for the town version in between must
    // not displace the showroom body either, which the next line checks.
    EXPECT_NE(catalog.FindCar("Brisco", CarDetail::Town)->body, body);
    EXPECT_EQ(catalog.FindCar("Brisco", CarDetail::Showroom)->body, body);
}

TEST(CarDesign, RefusesShapesThatCannotBeBuilt) {
    // Each change names only the field that it spoils, by order (0.5 before 0.4, 0.8 before 0.2),
    // by a repeated station or by range. The second string must occur in the error message.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"profile": [[0, 1, 1]]})", "profile"},
        {R"({"profile": [[0, 1, 1], [0.5, 1, 1], [0.5, 1, 1], [1, 1, 1]]})", "profile"},
        {R"({"cabin": {"at": [0.5, 0.4, 0.7, 0.8]}})", "front to rear"},
        {R"({"cabin": {"height": 0.5}})", "lower than the body"},
        {R"({"wheels": {"at": [0.8, 0.2]}})", "axle"},
        {R"({"bedAt": 0.1})", "bed"},
        {R"({"trim": ["Propeller"]})", "trim"},
    };
    const CarDesign sound = LoadCarDesigns().front();
    for (const auto& [change, complaint] : cases) {
        // Reading writes into the design in place, so every case starts from a new copy; otherwise
        // an earlier bad value could cause the complaint.
        CarDesign design = sound;
        const std::string_view text = change;
        EXPECT_THAT([&] { ReadJson(text, design, JsonMode::Strict); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(complaint)));
    }
}

TEST(Shape, APrintIsCutToTheFacetsThatFaceItAndLiesAboveThem) {
    const Shape box = BoxShape({0, 0, 0}, {2, 2, 2}, {});
    for (const Shape& solid : {box, box.Mirrored()}) {
        // The outline runs from 0.5 to 5 in x, but the top of the box ends at 1. What is left is
        // 0.5 by 0.5, lying just above y = 1. Mirroring the box changes none of these numbers, yet
        // the facet must still face up.
        const Shape print = solid.Print(PrintFrom::Top, RectOutline(0.5f, -0.25f, 5, 0.25f), {});
        ASSERT_EQ(print.facets.size(), 1u);
        EXPECT_GT(print.facets[0].Normal().y, 0.99f);
        Bounds bounds;
        for (const Vec3 corner : print.facets[0].corners) bounds.Include(corner);
        EXPECT_GT(bounds.min.y, 1);
        EXPECT_LT(glm::distance(bounds.Size(), Vec3(0.5f, 0, 0.5f)), 1e-4f);
    }
}

TEST(Figures, StandOnTheGroundAndTheCaptainsArmHangsFromHisRightShoulder) {
    Runtime runtime;
    const std::vector<MeshRef> visitors = BuildVisitors();
    ASSERT_FALSE(visitors.empty());
    for (const MeshRef& visitor : visitors) EXPECT_NEAR(visitor->bounds.min.y, 0, 0.01f);

    const CaptainMeshes captain = BuildCaptain();
    EXPECT_LT(captain.shoulder.x, 0);
    // The arm has its own origin at the shoulder, so hanging means that its centre is below zero
    // there. Moved to the shoulder, its inner edge must reach past the body's outer edge, or a gap
    // would show.
    EXPECT_LT(captain.arm->bounds.Center().y, 0);
    EXPECT_GT(captain.shoulder.x + captain.arm->bounds.max.x, captain.body->bounds.min.x);
}

}  // namespace
}  // namespace torvane
