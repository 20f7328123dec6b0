/*
 * Places the map's tappable boxes by the town plan, as children of the world. One helper serves
 * the five buildings, and the two signs are added separately because their boxes come from scenery
 * constants.
 */
#include "map/buildings/interactive_building.h"

#include "map/scenery/landmarks.h"
#include "map/scenery/props.h"

namespace torvane {

void AddInteractiveBuildings(Node3D& world, const TownConfig& plan) {
    using enum InteractiveBuilding::Opens;
    // Lower and smaller than the buildings, so that a car in the street behind can still be tapped.
    const auto add = [&](std::string name, Vec2 at, Vec3 size, InteractiveBuilding::Opens opens, std::string title,
                         Vec3 label) {
        const Vec3 base{at.x, 0, at.y};
        // Raising the centre by half the height stands the box on the ground: the garage's, 6
        // high, is centred at 3.
        world.Add<InteractiveBuilding>(std::move(name), Bounds::Around(base + Vec3(-1, size.y / 2, 1.5f), size), opens,
                                       std::move(title), base + label);
    };
    add("bartering", plan.dealership, {29, 6, 23}, Bartering, "", {2, 9, -6});
    add("garage", plan.garage, {29, 6, 18}, Garage, "Garage", {6, 8, -4});
    add("car market", plan.carMarket, {29, 6, 21}, Auctions, "Car Market", {11, 9, -0.5f});
    add("marketing agency", plan.marketingAgency, {22, 9, 16}, Advertising, "Marketing Agency", {2.5f, 17, -2.5f});
    add("museum", plan.museum, {29, 6, 23}, Museum, "Classic Car Show", {-9.5f, 10, -5.5f});

    const Vec3 logo = Vec3(plan.dealership.x, 0, plan.dealership.y) + landmarks::kDealershipLogo;
    world.Add<InteractiveBuilding>("dealership sign", Bounds::Around(logo, {4, 5.2f, 4}), Customization);
    auto& billboard = world.Add<InteractiveBuilding>(
        "billboard", Bounds::Around(props::kBillboardCentre, {props::kBillboardSize, 1}), Customization);
    // The billboard's box is laid out around its own node, which is therefore moved and turned
    // into place; the other boxes already contain their place in the town.
    billboard.position = {plan.playerBillboard.at.x, 0, plan.playerBillboard.at.y};
    billboard.SetYaw(plan.playerBillboard.turn);
}

}  // namespace torvane
