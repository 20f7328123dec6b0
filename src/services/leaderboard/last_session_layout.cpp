/*
 * Builds the summary popup from top to bottom: the sold car, a card of five figures, the two
 * rankings and the continue button. The value labels start out empty or with placeholder styling,
 * and the returned pointers let the window fill them.
 */
#include "services/leaderboard/last_session_layout.h"

namespace torvane {
namespace {

using namespace theme;

// The caption grows to take the spare width, which pushes the value to the right end of the row.
// What comes back is the value's label, not the caption's.
Label& AddStat(Widget& card, std::string_view icon, std::string caption) {
    Widget& row = kit::Row(card, 20);
    kit::Icon(row, icon, 64);
    kit::Strong(row, std::move(caption)).Grow();
    return kit::Heading(row, "").FontSize(44);
}

}  // namespace

LastSessionLayout BuildLastSessionLayout(Widget& root) {
    const kit::ModalParts modal = kit::Modal(root, "Since Last Time");
    LastSessionLayout layout{};
    layout.close = modal.close;

    Widget& car = kit::Row(*modal.body).Padding({kCardPadding, 8}).Background(kSky, kCardRadius);
    layout.carRenderImage = &car.Add<Image>().Size(390, 260);
    layout.carName = &kit::Stat(car, "Car sold");
    // In the row it is the label's parent that sits beside the picture, so the parent has to grow
    // into the width that the image leaves.
    layout.carName->FontSize(60).ParentWidget()->Grow();

    Widget& figures = kit::Card(*modal.body, 18);
    layout.reachedLevelStat = &AddStat(figures, "icons/star", "Level reached");
    layout.challengesDoneStat = &AddStat(figures, "icons/flag", "Challenges done");
    layout.carsSoldStat = &AddStat(figures, "icons/handshake", "Cars sold");
    // A starting colour; the window sets it again by the sign of the profit.
    layout.profitMadeStat = &AddStat(figures, "icons/cash", "Profit made").Tint(kGo);
    layout.classicCarsFoundStat = &AddStat(figures, "icons/car_show", "Classic cars found");

    Widget& ranking = kit::Card(*modal.body).Row(36, Align::Center, Align::Center);
    kit::Icon(ranking, "icons/trophy", 100);
    // The earlier rank stands left of the arrow and the current one right of it, so the row reads
    // as a change.
    layout.lastTimeRankingStat = &kit::Stat(ranking, "Earlier ranking", "", Align::Center);
    kit::Glyph(ranking, "arrow_right", 56, kMuted);
    layout.currentRankingStat = &kit::Stat(ranking, "Current ranking", "", Align::Center).Tint(kBrand);
    layout.ok = &kit::Button(*modal.body, "CONTINUE").Big().Named("summary-continue");
    return layout;
}

}  // namespace torvane
