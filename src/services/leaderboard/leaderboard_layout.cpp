/*
 * Lays out the leaderboard page and, separately, the inside of a single row. The page stacks a
 * header, the board and ranking choices, the invite button, a central area and the player's own
 * row. The list, connect panel, notice and spinner share the central area, and the window decides
 * which of them is active. The row layout is used both for the list's cells and for the player's
 * own row.
 */
#include "services/leaderboard/leaderboard_layout.h"

#include "platform/kit/choices.h"
#include "platform/widgets/recycling_list.h"
#include "services/leaderboard/leaderboard_row_panel.h"

namespace torvane {
namespace {

using namespace theme;

// Shared by the list's cells and the player's own row, so that both come out equally high.
constexpr float kRowHeight = 136;

void BuildHeader(Widget& page, LeaderboardLayout& layout) {
    // The gradient ends a quarter of the way from the brand colour to ink, which keeps the white
    // text readable across it.
    Widget& header = kit::Row(page, 28).Padding(kCardPadding).Gradient(kBrand, Lerp(kBrand, kInk, 0.25f), kCardRadius);
    kit::Icon(header, "icons/trophy", 150);
    Widget& titles = kit::Column(header, 6).Grow();
    kit::Title(titles, "Leaderboards").Tint(kWhite);
    Widget& profit = kit::Row(titles, 14);
    kit::Caption(profit, "Your lifetime profit").Tint(kWhite);
    layout.totalProfitText = &kit::Strong(profit, "").Tint(kWhite).Grow();
    // Aligned to the start because the trophy makes the header much taller than the button.
    layout.back = &kit::CloseButton(header).AlignSelf(Align::Start);
}

void BuildConnectPanel(Widget& area, LeaderboardLayout& layout) {
    Widget& panel = kit::Card(area, 28, 56).Width(860);
    layout.connectPanel = &panel;
    kit::Icon(panel, "icons/friends", 260).AlignSelf(Align::Center);
    kit::Heading(panel, "Race your friends").Centered();
    kit::Body(panel, "Log in to see who sells best.").Centered();
    layout.connectFacebookButton =
        &kit::Button(panel, "CONNECT", kBrand).Big().Icon("glyphs/users").Named("leaderboard-connect");
}

}  // namespace

LeaderboardLayout BuildLeaderboardLayout(Widget& root) {
    LeaderboardLayout layout{};
    Widget& page = kit::Page(root, {kMargin, kGap, kMargin, 44});
    BuildHeader(page, layout);
    Widget& choices = kit::Row(page);
    // The order matters: the window receives the index, takes 0 for lifetime profit and treats any
    // other as cars sold.
    layout.leaderboardDropdown = &choices.Add<Dropdown>(std::vector<std::string>{"Lifetime profit", "Total cars sold"});
    layout.leaderboardDropdown->Named("leaderboard-board").Width(450);
    // The window relies on this order too, with 0 for Global and 1 for Friends.
    layout.rankingToggle = &choices.Add<Tabs>(std::vector<std::string>{"Global", "Friends"}).Grow();
    layout.inviteFriendsButton =
        &kit::Button(page, "INVITE FRIENDS", kGems).Icon("glyphs/user_plus").Named("leaderboard-invite");

    Widget& area = page.Add<Widget>().Grow();
    layout.list = &area.Add<RecyclingList>(kRowHeight, 16, Insets(0, 0, 0, 12)).Named("leaderboard-list").Fill();
    BuildConnectPanel(area, layout);
    layout.notice = &kit::Body(area, "").Tint(kMuted).Centered().Width(760);
    layout.loader = &kit::Spinner(area, 140);

    // Added to the page and not to the area, so it stays put while the list scrolls and while the
    // area changes what it shows.
    layout.userLeaderboardRowPanel = &page.Add<LeaderboardRowPanel>();
    layout.userLeaderboardRowPanel->Named("leaderboard-own-row")
        .Height(kRowHeight)
        .Background(kBrandLight, kCardRadius)
        .Border(kBrand, 5);
    return layout;
}

LeaderboardRowLayout BuildLeaderboardRowLayout(Widget& row) {
    row.Row(22).Padding({20, 0, 32, 0}).Background(kWhite, kCardRadius).Shadow(kShadow, 6);
    LeaderboardRowLayout layout{};
    // The rank is laid over the medal in one square. At 104 wide, the centred label leaves 4 on
    // each side of the 112.
    Widget& place = row.Add<Widget>().Size(112, 112);
    layout.rankImage = &place.Add<Image>().Fill();
    layout.rank = &kit::Heading(place, "").FontSize(38).Centered().Width(104);
    layout.avatar = &row.Add<Image>().Size(100, 100);
    Widget& names = kit::Column(row, 0).Grow();
    // These names come from players, so they are shown literally; other labels here use sprite
    // tags, which a name must not be able to trigger.
    layout.userName = &kit::Strong(names, "").Literal();
    layout.dealershipName = &kit::Strong(names, "").Literal();
    layout.score = &kit::Heading(row, "").FontSize(44);
    return layout;
}

}  // namespace torvane
