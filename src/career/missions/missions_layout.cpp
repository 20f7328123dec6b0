/*
 * Builds the widget trees of the career screen, of its challenge rows and perk panels, and of two
 * full-screen celebrations. Each public builder hangs its widgets under the parent it is given and
 * returns a struct of plain pointers to the parts that change later; the widget tree holds the
 * widgets themselves. Texts passed as "" and the first rank and logo pictures are placeholders for
 * the caller to fill. The order of the Add calls matters, because it sets both the place in a row
 * or column and what lies on top where widgets overlap.
 */
#include "career/missions/missions_layout.h"

namespace torvane {
namespace {

using namespace theme;

void BuildHeader(Widget& page, MissionsLayout& layout) {
    // A row of three parts: the badge and the logo button keep fixed sizes, and the titles between
    // them grow into the width that is left.
    Widget& header =
        kit::Row(page, 32).Height(320).Padding({kMargin + 8, 0}).Gradient(kBrand.Lighter(0.08f), kBrand.Darker(0.12f));
    layout.rankBadge = &kit::Icon(header, "ranks/1", 240);
    // The number is a child of the badge, so it stays centred on it when the rank's picture is
    // swapped.
    layout.level = &kit::Title(*layout.rankBadge, "").FontSize(92).Centered().Size(110, 110).At(anchor::kCenter);

    Widget& titles = kit::Column(header, 6).Grow();
    layout.dealershipName = &kit::Title(titles, "").Tint(kWhite).Literal();
    layout.rank = &kit::Strong(titles, "");
    layout.progressBar = &titles.Add<ProgressBar>(kGold, kInk.WithAlpha(0.3f)).Margin({0, 18, 0, 0}).Height(36);

    // The logo and the pencil are children of this button, so they move with it. The pencil's
    // offset of 8 pushes it slightly past the button's lower right corner.
    layout.customize = &header.Add<Button>().Named("customize").Size(150, 150).Background(kWhite, kRound);
    layout.logo = &kit::Icon(*layout.customize, "logos/1", 126);
    kit::Glyph(*layout.customize, "edit", 58, kInk)
        .Padding(13)
        .Background(kGold, kRound)
        .At(anchor::kBottomRight, {8, 8});
}

// A band with folded ends.
Widget& AddRibbon(Widget& parent, Color color, float width) {
    // The given width is that of the band alone. Each tail is 150 wide and centred on an end, so
    // 75 sticks out on either side: a 700 ribbon spans 850 in all.
    Widget& ribbon = parent.Add<Widget>().Size(width, 160);
    for (const Vec2 side : {anchor::kLeft, anchor::kRight}) {
        ribbon.Add<Widget>().Size(150, 130).CenterAt(side, {0, 36}).Background(color.Darker(0.3f), 20);
    }
    // Added after the tails so that it covers their inner halves; added first, it would lie
    // beneath them and the fold would be lost.
    ribbon.Add<Widget>().Fill().Gradient(color.Lighter(0.15f), color, 24).Shadow(color.Darker(0.45f), 10);
    return ribbon;
}

}  // namespace

MissionsLayout BuildMissionsLayout(Widget& root) {
    // The braces set every pointer to null, so a field that a builder forgets is null and not
    // garbage.
    MissionsLayout layout{};
    Widget& page = kit::Page(root, 0).Column(0);
    BuildHeader(page, layout);

    layout.list = &page.Add<ScrollList>(Direction::Vertical, 20).Named("career-list").Grow();
    // Everything below goes into the list's content, not into the list, so that it scrolls
    // together.
    Widget& content = layout.list->Content().Padding({kMargin, 28});
    layout.challengesTitle = &kit::Heading(content, "");
    layout.challenges = &kit::Column(content, 20);

    // Takes the place of the challenges when there are none left: MissionsWindow switches this
    // card and the challenges' title in opposite directions.
    layout.missionsCompletedInfo = &kit::Card(content, 12, 40).Column(12, Align::Center);
    kit::Icon(*layout.missionsCompletedInfo, "icons/trophy", 200);
    kit::Heading(*layout.missionsCompletedInfo, "You have done it all!");
    kit::Body(*layout.missionsCompletedInfo, "Every challenge is completed. The town is yours.")
        .Tint(kMuted)
        .Centered();

    kit::Heading(content, "Perks").Margin({0, 12, 0, 0});
    layout.perks = &content.Add<Widget>().Grid(2, 20);
    // Hangs on the root and not on the page, so it takes no room in the page's column and does not
    // scroll with the list.
    layout.confetti = &kit::Confetti(root).CenterAt(anchor::kTop, {0, 700});
    return layout;
}

ChallengeRowLayout BuildChallengeRow(Widget& row) {
    ChallengeRowLayout layout{};
    // The row itself belongs to the caller; this only styles it and fills it, so it must run once
    // per row.
    row.Background(kWhite, kCardRadius).Shadow(kShadow, 6).Padding({20, 20, 24, 20}).Row(26);
    layout.icon = &kit::PictureFrame(row, 164, 164).Padding(14);

    Widget& middle = kit::Column(row, 10).Grow();
    layout.description = &kit::Strong(middle, "").FontSize(38).Wrapped();
    // This line and the check mark's are both 82 high, so showing one in place of the other does
    // not change the row's height.
    layout.progress = &kit::Row(middle, 18).Height(82);
    layout.bar = &kit::Progress(*layout.progress).Grow();
    layout.progressText = &kit::Strong(*layout.progress, "").FontSize(32).Tint(kMuted);
    layout.go = &kit::Button(*layout.progress, "GO", kBrand).Small().Width(120);
    layout.claim = &kit::Button(middle, "CLAIM").Small().Silent().Width(300).AlignSelf(Align::Start);
    layout.checkMark = &kit::Row(middle, 14).Height(82);
    kit::Icon(*layout.checkMark, "icons/check", 60);
    kit::Strong(*layout.checkMark, "Claimed").Tint(kGo);

    Widget& reward = kit::Column(row, 4, Align::Center).Width(140);
    layout.rewardIcon = &kit::Icon(reward, "icons/cash", 88);
    layout.rewardAmount = &kit::Heading(reward, "").FontSize(38);
    return layout;
}

PerkLayout BuildPerkPanel(Widget& parent, std::string title, std::string_view icon) {
    PerkLayout layout{};
    Widget& card = kit::Card(parent, 0, 20).Row(18).Height(150);
    layout.icon = &kit::Icon(card, icon, 96);
    // A child of the icon, so it keeps to the icon's corner wherever the card is laid out.
    layout.lock = &kit::Icon(*layout.icon, "icons/lock", 54).At(anchor::kBottomRight, {8, 8});
    Widget& texts = kit::Column(card, 4, Align::Start).Grow();
    layout.title = &kit::Strong(texts, std::move(title)).FontSize(32);
    layout.amount = &kit::Pill(texts, "");
    return layout;
}

LevelUpLayout BuildLevelUpLayout(Widget& root) {
    LevelUpLayout layout{};
    // The dimmer is the parent of the whole celebration, so hiding it hides the rest too.
    layout.dimmer = &root.Add<Button>().Named("level-up").Motionless().Fill().Background(kDim.WithAlpha(0.85f));
    layout.glow = &kit::Icon(*layout.dimmer, "effects/rays", 1050).Tint(kGold).At(anchor::kCenter, {0, -120});
    const ParticleStyle stars{
        .sprite = Art("icons/star"), .size = {40, 96}, .speed = {700, 1700}, .seconds = {1.2f, 2}};
    layout.stars = &layout.dimmer->Add<Particles>(stars).Size(80, 80).At(anchor::kCenter, {0, -120});
    // Rays, stars and badge share one centre, 120 above the middle, and are added from back to
    // front. The badge reaches down to 110 below the middle (230 - 120) and the ribbon begins at
    // 140 (220 - 80), which leaves a gap of 30.
    layout.badge = &kit::Icon(*layout.dimmer, "icons/level", 460).At(anchor::kCenter, {0, -120});
    layout.level = &kit::Title(*layout.badge, "").FontSize(220).Centered().Size(300, 300);
    layout.ribbon = &AddRibbon(*layout.dimmer, kStop, 700).At(anchor::kCenter, {0, 220});
    kit::Title(*layout.ribbon, "LEVEL UP!").FontSize(96).Tint(kWhite).DropShadow();
    return layout;
}

ChallengesCompletedLayout BuildChallengesCompletedLayout(Widget& root) {
    ChallengesCompletedLayout layout{};
    layout.dimmer = &root.Add<Dimmer>(kDim.WithAlpha(0.85f)).Named("challenges-completed");
    // Unlike in the level-up layout, the ribbon is a sibling of the dimmer, so each has to be
    // shown, hidden or animated separately. It starts centred on the top edge, with 80 of its 160
    // height above the screen.
    layout.ribbon = &AddRibbon(root, kBrand, 880).CenterAt(anchor::kTop);
    kit::Icon(*layout.ribbon, "icons/trophy", 260).Pin(anchor::kTop, anchor::kBottom, {0, 10});
    layout.text = &kit::Title(*layout.ribbon, "All challenges completed!").Tint(kWhite).DropShadow();
    return layout;
}

}  // namespace torvane
