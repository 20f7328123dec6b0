#include "map/scenery/town_scenery.h"

#include <gtest/gtest.h>

#include "map/traffic/town_traffic.h"
#include "platform/json/config.h"
#include "platform/runtime/runtime.h"
#include "platform/scene3d/world3d.h"

namespace torvane {
namespace {

class TownSceneryTest : public testing::Test {
protected:
    TownSceneryTest() { scenery.ShowAllSides(true); }

    // The opacity of every tall prop after `seconds` of the sight, in frames of 1/60 s.
    std::vector<float> Opacities(const std::optional<TownScenery::Sight>& sight, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) scenery.ClearSight(sight, 1 / 60.0f);
        std::vector<float> opacities;
        for (const TownScenery::TallPropState& prop : scenery.TallProps()) opacities.push_back(prop.opacity);
        return opacities;
    }

    Runtime runtime;
    TownConfig& plan = Config<TownConfig>();
    TownTraffic traffic{plan, 1};
    TownScenery& scenery = Scenes().Kept().Add<World3D>().Add<TownScenery>(plan, traffic.Streets());
};

// A lamp or a traffic light between the focus camera and its car fades out, and only that one; it comes back once the
// sight has moved on, and the map's own view, which looks over them, fades none.
TEST_F(TownSceneryTest, OnlyATallPropInTheWayOfTheSightFadesOutAndComesBack) {
    const std::vector<TownScenery::TallPropState> props = scenery.TallProps();
    ASSERT_GT(props.size(), 50u);
    // From low behind the prop, through its middle, to a car's height beyond it.
    const std::size_t chosen = props.size() / 2;
    const Vec3 middle = props[chosen].box.Center();
    const TownScenery::Sight sight{middle + Vec3(-6, 3, -6), Vec3(middle.x + 4, 0.9f, middle.z + 4)};
    for (std::size_t i = 0; i < props.size(); ++i) {
        const Vec3 centre = props[i].box.Center();
        ASSERT_TRUE(i == chosen || glm::distance(Vec2(centre.x, centre.z), Vec2(middle.x, middle.z)) > 12)
            << "another prop stands near the chosen one; pick one that stands alone";
    }

    EXPECT_GT(Opacities(sight, 0.1f)[chosen], 0) << "it fades rather than vanishing at once";
    std::vector<float> faded = Opacities(sight, 0.5f);
    EXPECT_EQ(faded[chosen], 0);
    faded.erase(faded.begin() + static_cast<std::ptrdiff_t>(chosen));
    EXPECT_EQ(std::ranges::count(faded, 1.0f), std::ssize(faded));

    const TownScenery::Sight past{sight.eye + Vec3(0, 30, 0), sight.subject};
    EXPECT_EQ(Opacities(past, 0.5f)[chosen], 1);
    EXPECT_EQ(Opacities(sight, 0.5f)[chosen], 0);
    EXPECT_EQ(Opacities(std::nullopt, 0.5f)[chosen], 1) << "no car in focus";
    scenery.ShowAllSides(false);
    EXPECT_EQ(Opacities(sight, 0.5f)[chosen], 1) << "the map's own view";
}

}  // namespace
}  // namespace torvane
