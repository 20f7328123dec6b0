/*
 * Builds the widgets of the customization screen and of a single tile, and hands back pointers to
 * the parts that others fill in or listen to. The widgets belong to the tree under the given root
 * or tile, so the pointers last as long as that tree does. No behaviour is attached here: the tile
 * lists, the sign's name and the prices start empty, and both tab panels are built side by side
 * until the window picks one.
 */
#include "map/customization/customization_layout.h"

#include "platform/kit/choices.h"
#include "platform/kit/text_field.h"
#include "platform/widgets/scroll_list.h"

namespace torvane {
namespace {

using namespace theme;

constexpr float kTileRadius = 30;

Widget& AddStage(Widget& panel, float height) {
    return panel.Add<Widget>().Height(height).Gradient(kInkLight, kInk, kCardRadius);
}

// Both tabs end in the same way, and the name tells their widgets apart: "Logo" gives a list named
// "Logos" and a button named "ApplyLogo". The tiles go into a grid inside the scrolled content,
// not into the list itself.
void AddTilesAndApply(CustomizationPanelLayout& layout, int columns, const std::string& name) {
    auto& list = layout.panel->Add<ScrollList>().Named(name + "s").Grow();
    layout.tiles = &list.Content().Add<Widget>().Grid(columns, 18).Margin({4, 4, 4, 14});
    layout.apply = &kit::Button(*layout.panel, "APPLY").Big().Named("Apply" + name);
}

}  // namespace

CustomizationLayout BuildCustomizationLayout(Widget& root) {
    const kit::ModalParts modal = kit::Modal(root, "Your Dealership", kBrand, 1020);
    // Moved by half the difference of the two bars, which centres the frame in the space between
    // them.
    modal.frame->Height(1530).At(anchor::kCenter, {0, (kTopBarHeight - kBottomBarHeight) / 2});
    modal.body->Padding(32);
    CustomizationLayout layout{};
    layout.close = modal.close;
    layout.dimmer = modal.dimmer;
    // The order counts: the window takes index 0 for the logo and 1 for the billboard.
    layout.tabs = &modal.body->Add<Tabs>(std::vector<std::string>{"Logo", "Billboard"});

    Widget& logo = kit::Column(*modal.body, 20).Grow();
    layout.logo.panel = &logo;
    Widget& sign = AddStage(logo, 250).Row(36).Padding({40, 0});
    layout.logo.preview = &sign.Add<Image>().Size(200, 200);
    // Literal, because the player types this text and any markup in it must not take effect.
    layout.dealershipNameText = &kit::Title(sign, "").FontSize(88).Literal().Tint(kWhite).Grow();
    Widget& name = kit::Column(logo, 8);
    // The field takes no more than the signs can show, so that every name it accepts reaches the map.
    constexpr int kLongest = CustomizationManager::kLongestShownName;
    layout.inputText = &name.Add<TextField>("Dealership name", kLongest).Named("DealershipName");
    const std::string limit = std::to_string(kLongest);
    kit::Caption(name, "The signs in town have room for " + limit + " characters.").Centered();
    AddTilesAndApply(layout.logo, 4, "Logo");

    Widget& billboard = kit::Column(*modal.body, 20).Grow();
    layout.billboard.panel = &billboard;
    layout.billboard.preview = &AddStage(billboard, 400).Add<Image>().Rounded(16).Size(700, 350);
    AddTilesAndApply(layout.billboard, 3, "Billboard");
    return layout;
}

CustomizationTileLayout BuildCustomizationTileLayout(Widget& tile, CustomizationType type) {
    const bool isLogo = type == CustomizationType::Logo;
    tile.Column(12).Padding(16).Background(kWhite, kTileRadius).Shadow(kShadow, 6);
    CustomizationTileLayout layout{};
    layout.logoImage = &tile.Add<Image>().Rounded(isLogo ? 0 : 14).Height(isLogo ? 130 : 136);
    // These three share one place in the column. CustomizationTile::Show leaves just one of them
    // active, so the tile keeps its shape.
    layout.freeBadge = &kit::Pill(tile, "FREE", kGo, kWhite);
    layout.ownedBadge = &kit::Pill(tile, "OWNED");
    layout.priceBadge = &kit::Pill(tile, "", kInk, kWhite).FontSize(32);
    // Floating, as are the outline and the locked note, so that showing or hiding them does not
    // push the picture and badges about.
    layout.lockedBadge = &kit::Icon(tile, "icons/lock", 68).At(anchor::kTopRight, {-6, 8}).Floating();
    layout.outline =
        &tile.Add<Widget>().Fill().Floating().Background(kBrand.WithAlpha(0.1f), kTileRadius).Border(kBrand, 8);
    layout.lockedInfo = &tile.Add<Widget>().Fill().Floating().Background(kInk.WithAlpha(0.9f), kTileRadius).Inactive();
    layout.lockedInfo->Column(8, Align::Center, Align::Center);
    kit::Icon(*layout.lockedInfo, "icons/lock", 80);
    kit::Strong(*layout.lockedInfo, "Locked").Tint(kWhite);
    return layout;
}

}  // namespace torvane
