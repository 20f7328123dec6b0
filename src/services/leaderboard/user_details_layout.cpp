/*
 * Builds the widgets of the card once and hands back pointers to the parts that change later.
 * Labels start empty and images without a picture. UserDetailsPanel's constructor wires the
 * buttons, and its Show fills in the rest for each player.
 */
#include "services/leaderboard/user_details_layout.h"

namespace torvane {
namespace {

using namespace theme;

// Returns just the label of the value, empty for now, because that is the part Show rewrites; the
// caption stays as built.
Label& AddFigure(Widget& row, std::string_view icon, std::string caption) {
    Widget& card = kit::Card(row, 6, 18).Width(0).Grow();
    kit::Icon(card, icon, 76).AlignSelf(Align::Center);
    return kit::Stat(card, std::move(caption), "", Align::Center);
}

}  // namespace

UserDetailsLayout BuildUserDetailsLayout(Widget& root) {
    const kit::ModalParts modal = kit::Modal(root, "Dealer Profile", kBrand, 1000);
    // Each pointer starts null and is set before the return. A member added to the struct needs
    // its own assignment here, or the panel would follow a null pointer.
    UserDetailsLayout layout{};
    layout.close = &modal.close->Named("profile-close");
    layout.dimmer = modal.dimmer;
    Widget& body = modal.body->Padding(36);

    Widget& who = kit::Row(body, 32).Padding(kCardPadding).Gradient(kInkLight, kInk, kCardRadius);
    layout.avatarButton = &who.Add<Button>().Named("profile-avatar").Size(190, 190);
    layout.playerLogo = &layout.avatarButton->Add<Image>().Rounded(32).Fill();
    layout.editMark =
        &layout.avatarButton->Add<Widget>().Size(68, 68).At(anchor::kBottomRight).Background(kWarm, kRound);
    kit::Glyph(*layout.editMark, "edit", 40, kWhite);
    Widget& names = kit::Column(who, 10).Grow();
    layout.playerName = &kit::Title(names, "").Literal().Tint(kWhite);
    Widget& dealership = kit::Row(names, 14);
    layout.dealershipLogo = &dealership.Add<Image>().Size(60, 60);
    layout.dealershipName = &kit::Strong(dealership, "").Literal().Tint(kBrandLight).Grow();

    Widget& figures = kit::Row(body, 18);
    layout.level = &AddFigure(figures, "icons/star", "Level");
    layout.lifetimeProfit = &AddFigure(figures, "icons/cash", "Lifetime profit");
    layout.totalCarsSold = &AddFigure(figures, "icons/handshake", "Cars sold");

    kit::Heading(body, "Classic cars");
    // Left empty here. ShowClassicCars destroys all children of this widget on each opening, so
    // nothing permanent belongs inside it.
    layout.classicCarTiles = &body.Add<Widget>().Grid(4, 14);
    return layout;
}

}  // namespace torvane
