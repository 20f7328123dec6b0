/*
 * Builds the widget tree of the harbour window and switches what it shows. BuildPortAuctionsLayout
 * adds three sections to the root, for the preview, the auction floor and the outcome, and returns
 * a struct of plain pointers into that tree. The sections cover the same area and start inactive,
 * so none appears until ShowSection or ShowOutcome picks one. The layout owns no widget: its
 * pointers hold only while the tree under the root lives. BuildPortAuctionPanelLayout fills the
 * panel of a single container in the same manner.
 */
#include "map/harbour/port_auctions_layout.h"

#include <fmt/format.h>

#include "map/harbour/auction_bubble.h"
#include "map/harbour/port_auction_bot.h"
#include "map/harbour/port_auction_panel.h"
#include "map/town/town_view.h"

namespace torvane {
namespace {

using namespace theme;

// The sections share one rectangle between the top and bottom bars, and they block touches. Two
// active at once would cover each other, which is why they start inactive and ShowSection switches
// them together.
Widget& AddSection(Widget& root) {
    return root.Add<Widget>().Fill({0, kTopBarHeight, 0, kBottomBarHeight}).BlocksTouch().Inactive();
}

SolidButton& AddLeaveButton(Widget& row) {
    return kit::GlyphButton(row, "chevron_left").Named("PortLeave");
}

void BuildPreview(Widget& root, PortAuctionsLayout& layout) {
    Widget& section =
        AddSection(root).Gradient(kInk.WithAlpha(0.97f), kInk.WithAlpha(0.7f)).Column(22).Padding({kMargin, 22});
    layout.previewSection = &section;
    Widget& header = kit::Row(section);
    layout.previewLeaveButton = &AddLeaveButton(header);
    kit::Title(header, "Harbor").Tint(kWhite).DropShadow().Grow();
    layout.timeToNextContainersText = &kit::Pill(header, "", kInk, kWhite).FontSize(31).Height(68).Padding({28, 0});

    Widget& panels = section.Add<Widget>().Column(22, Align::Stretch, Align::Center).Grow();
    // The loop index is handed to the panel and is also its slot in the array, so panel i stands
    // for container i. The tutorial's hint relies on this when it looks up availability by panel
    // index.
    for (int i = 0; i < kPortContainerCount; ++i) layout.portAuctionPanels[i] = &panels.Add<PortAuctionPanel>(i);
    layout.requestButton = &kit::Button(section, "", kGems).Named("PortRequest");
}

void BuildClock(Widget& stage, PortAuctionsLayout& layout) {
    Widget& holder =
        stage.Add<Widget>().Named("PortClock").Column(10, Align::Center).At(anchor::kBottomRight, {-30, -30});
    layout.clock = &holder;
    Widget& dial = holder.Add<Widget>().Size(170, 170).Background(kWhite, kRound).Border(kInk, 10);
    layout.radialProgress = &dial.Add<Ring>(kWarm, kRound).Size(128, 128);
    layout.clockPointer = &dial.Add<Widget>().Size(12, 132);
    // The pointer's box is 132 high, with its middle at 66. The hand fills the top 72, so it runs
    // 6 past the middle, where the round hub added next covers its end.
    layout.clockPointer->Add<Widget>().DockTop(72).Background(kInk, kRound);
    dial.Add<Widget>().Size(28, 28).Background(kInk, kRound);
    layout.timeLeftText = &kit::Pill(holder, "", kInk, kWhite).Size(190, kAuto).Padding({12, 10}).Background(kInk, 28);
}

void BuildStage(Widget& section, PortAuctionsLayout& layout) {
    Widget& stage = section.Add<Widget>().Grow().Gradient(Color::Hex(0x7FCDF0), kWhite, kCardRadius);
    stage.Add<Image>(Art("harbour/quay")).Fit(ImageFit::Cover).Rounded(kCardRadius).DockBottom(740).Floating();
    layout.containerImage = &stage.Add<Image>(Art("harbour/container")).Size(560, 336).At(anchor::kBottom, {0, -110});
    Widget& price = stage.Add<Widget>()
                        .Named("PortPrice")
                        .Size(360, 112)
                        .At(anchor::kBottom, {0, -26})
                        .Background(kInk, 32)
                        .Border(kGold, 6);
    layout.currentPriceText = &kit::Title(price, "").FontSize(70).Tint(kWhite);

    Widget& auctioneer = stage.Add<Widget>().Size(230, 250).At(anchor::kTopLeft, {28, 24});
    kit::Avatar(auctioneer, 220, kWhite).At(anchor::kTop).SetArt("characters/auctioneer");
    kit::Pill(auctioneer, "Auctioneer", kWarm, kWhite).At(anchor::kBottom);
    layout.auctioneerSpeechBubble = &stage.Add<AuctionBubble>(anchor::kLeft, 48).At(anchor::kTopLeft, {296, 76});
    layout.auctioneerSpeechBubble->Named("PortAuctioneer");
    BuildClock(stage, layout);
}

void BuildAuctionFloor(Widget& root, PortAuctionsLayout& layout) {
    Widget& section = AddSection(root).Gradient(kInkLight, kInk).Column(20).Padding({kMargin, 22, kMargin, 48});
    layout.auctionsSection = &section;
    Widget& header = kit::Row(section);
    layout.leaveButton = &AddLeaveButton(header);
    layout.titleText = &kit::Title(header, "").Tint(kWhite).Grow();
    BuildStage(section, layout);

    Widget& bidders = kit::Row(section, 0).Named("PortBidders");
    // The loop variable refers to the array slot itself, so the assignment fills the layout. A
    // width of 0 with Grow lets the bidders share the row evenly.
    for (PortAuctionBot*& bot : layout.bots) bot = &bidders.Add<PortAuctionBot>().Width(0).Grow();

    Widget& player = kit::Row(section, 36).Padding({20, 16}).Background(kWhite.WithAlpha(0.1f), kCardRadius);
    kit::Avatar(player, 150, kGold).SetArt("characters/player");
    layout.playerSpeechBubble = &player.Add<AuctionBubble>(anchor::kLeft, 40);
    kit::Spacer(player);
    layout.bidButton = &kit::Button(player, "").Big().Silent().Named("PortBid").Width(380);
}

void BuildOutcome(Widget& root, PortAuctionsLayout& layout) {
    Widget& section = AddSection(root).Gradient(kInkLight, kInk).ClipChildren();
    layout.rewardsSection = &section;
    // ShowOutcome scales this frame and what hangs under it. The leave button and the confetti are
    // added to the section instead, so they stay out of that animation.
    Widget& frame = section.Add<Widget>().Width(940).Column(0, Align::Stretch);
    layout.rewardsFrame = &frame;
    Widget& top = frame.Add<Widget>().Height(290);
    layout.rewardsRays = &kit::Rays(top, 1000);
    layout.rewardsContainerImage = &top.Add<Image>(Art("harbour/container")).Size(450, 270);
    layout.rewardsTitleText = &kit::Title(frame, "").Tint(kWhite).Centered().DropShadow().Height(110);

    Widget& win = kit::Card(frame, 32, 36);
    layout.winRewardsSection = &win;
    layout.rewardTiles = &win.Add<Widget>().Grid(3, 22);
    layout.collectButton = &kit::Button(win, "COLLECT").Big().Named("PortCollect").Width(520).AlignSelf(Align::Center);

    Widget& lose = kit::Card(frame, 28, 44);
    layout.loseRewardsSection = &lose;
    kit::Icon(lose, "icons/gavel", 150).AlignSelf(Align::Center);
    kit::Heading(lose, "This one got away!").Centered();
    layout.timeLeftRewardsLoseText = &kit::Strong(lose, "").Tint(kMuted).Centered();
    layout.requestLoseButton = &kit::Button(lose, "", kGems).Named("PortRequestLose");
    // A lost auction leaves nothing to collect, so the way back is open.
    layout.loseLeaveButton = &AddLeaveButton(section).At(anchor::kTopLeft, {kMargin, 22});
    layout.confetti = &kit::Confetti(section);
}

}  // namespace

// Builds rich text with the colour as six hex digits, which holds while the channels lie between 0
// and 1. A channel of 0.5 gives 127.5, which lround takes to 128, written as 80.
std::string ContainerTitle(const PortContainer& container) {
    std::string name = container.name;
    // toupper is undefined for negative values other than EOF, and a char may be signed, hence the
    // cast before the call.
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    const Color color = container.color;
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color> Container", byte(color.r), byte(color.g), byte(color.b),
                       name);
}

// The caller's root becomes the panel itself, so its column, padding and background are set here.
// The index ends the widget names: index 2 gives PortBuy2 and PortStart2.
PortAuctionPanelLayout BuildPortAuctionPanelLayout(Widget& root, int index, const PortContainer& container) {
    const std::string number = std::to_string(index);
    PortAuctionPanelLayout layout{};
    root.Column(18).Padding({24, 16, 24, 22}).Background(kWhite, kCardRadius).Shadow(container.color, 10);
    Widget& header = kit::Row(root, 14);
    header.Add<Image>(Art("harbour/container")).Tint(container.color).Size(110, 66);
    kit::Heading(header, ContainerTitle(container)).FontSize(42).Grow();
    layout.startingPriceText = &kit::Strong(header, "").FontSize(32).Tint(kMuted);
    layout.rewards = &root.Add<Widget>().Named("PortRewards" + number).Grid(container.rewardsAmount, 14);

    Widget& buttons = kit::Row(root);
    layout.buyButton = &kit::Button(buttons, "", kGems).Silent().Named("PortBuy" + number).Size(0, 92).Grow();
    layout.startButton =
        &kit::Button(buttons, "START").Icon("glyphs/gavel", 48).Silent().Named("PortStart" + number).Size(0, 92).Grow();

    // Floating keeps this veil out of the column, so it covers the whole panel. It blocks touches,
    // which is what keeps a sold container's buttons from being pressed.
    layout.soldObject =
        &root.Add<Widget>().Fill().Floating().Background(kWhite.WithAlpha(0.72f), kCardRadius).BlocksTouch();
    kit::Pill(*layout.soldObject, "SOLD", kStop, kWhite)
        .FontSize(92)
        .Size(380, 140)
        .Background(kStop, 28)
        .SetRotation(-8);
    return layout;
}

PortAuctionsLayout BuildPortAuctionsLayout(Widget& root) {
    PortAuctionsLayout layout{};
    BuildPreview(root, layout);
    BuildAuctionFloor(root, layout);
    BuildOutcome(root, layout);
    return layout;
}

void PortAuctionsLayout::ShowSection(Widget* section) const {
    // Sections are compared by address, so the argument has to be one of the layout's own. Null
    // would switch all three off and still report the town as covered.
    for (Widget* each : {previewSection, auctionsSection, rewardsSection}) each->SetActive(each == section);
    // The town shows through the preview alone.
    TownView::Instance().SetCovered(section != previewSection);
}

void PortAuctionsLayout::SetClock(float fill) const {
    // A fill of 0.25 gives a quarter ring, a colour a quarter of the way from kStop to kGold, and
    // a pointer at 90 degrees. The clamp applies to the colour alone, so callers should keep the
    // fill between 0 and 1.
    radialProgress->SetAmount(fill);
    radialProgress->SetColor(Lerp(kStop, kGold, Clamp01(fill)));
    clockPointer->SetRotation(fill * 360);
}

void PortAuctionsLayout::ShowOutcome(const PortContainer& container, bool won) const {
    ShowSection(rewardsSection);
    rewardsTitleText->SetText(ContainerTitle(container));
    rewardsContainerImage->SetColor(won ? container.color : kMuted);
    rewardsRays->SetActive(won);
    winRewardsSection->SetActive(won);
    loseRewardsSection->SetActive(!won);
    loseLeaveButton->SetActive(!won);
    // Four rewards make two rows of two. Other amounts run three to a row, so six make two full
    // rows.
    rewardTiles->Grid(container.rewardsAmount == 4 ? 2 : 3, 22);
    rewardsFrame->SetScale(0.8f);
    rewardsFrame->TweenScale(1, 0.3f).Eased(Ease::OutBack);
    if (won) confetti->Burst(70);
}

}  // namespace torvane
