/*
 * Builds the widgets of the shop page and of its tiles, and returns plain structs of pointers into
 * them. The page has a header with tabs and one scrolling list, which holds the welcome banner
 * above two sections. Pack and video tiles are not made along with the page: the owner adds them
 * to the empty containers, and each calls a tile builder on itself. Amounts, badges and progress
 * are set later through the returned pointers.
 */
#include "services/shop/shop_layout.h"

namespace torvane {
namespace {

constexpr int kColumns = 3;
constexpr float kTileHeight = 430;

// Shared by the pack tiles and the video series, so that they have the same height and frame side
// by side.
void StyleAsTile(Widget& tile, Color tint) {
    tile.Gradient(tint.Lighter(0.78f), theme::kWhite, theme::kCardRadius).Shadow(theme::kShadow, 6);
    tile.Height(kTileHeight).Padding({20, 34, 20, 20}).Column(6);
}

SolidButton& BuildCarPack(Widget& section, int price) {
    Widget& card = kit::Card(section).Gradient(theme::kInkLight, theme::kInk, theme::kCardRadius).Row(theme::kGap);
    kit::Icon(card, "shop/car_pack", 210);
    Widget& words = kit::Column(card, 6).Grow();
    kit::Heading(words, "Mystery Supercar").Tint(theme::kGold).FontSize(46);
    kit::Body(words, "A random supercar, straight into your garage.").FontSize(33).Tint(theme::kWhite);
    // The price is written into the button once and not updated here, so it has to be the number
    // that the owner charges.
    return kit::Button(card, std::to_string(price), theme::kGems)
        .Icon("icons/gem")
        .Silent()
        .Named("carPack")
        .Width(260);
}

}  // namespace

ShopLayout BuildShopLayout(Widget& root, const std::string& welcomeTitle, int carPackPrice) {
    // The braces set the pointers to null until they are assigned below, as the struct gives them
    // no defaults of its own.
    ShopLayout layout{};
    Widget& page = kit::Page(root, {0, theme::kGap, 0, 0}).Column(12);
    Widget& header = kit::Row(page).Padding({theme::kMargin, 0});
    kit::Title(header, "Shop").Grow();
    layout.tabs = &header.Add<Tabs>(std::vector<std::string>{"GEMS", "CASH"}).Width(600);

    layout.list = &page.Add<ScrollList>(Direction::Vertical, 40.0f).Named("shop-list").Grow();
    Widget& content = layout.list->Content().Padding({theme::kMargin, 16, theme::kMargin, 56});
    // Added to the list itself and not to a section, so the banner stays whichever tab is open.
    layout.welcomeOffer = BuildOfferBanner(content, welcomeTitle);

    Widget& gems = kit::Column(content, 44);
    // The video tiles get a row of their own because they differ in width; the packs below go into
    // grids of equal columns.
    layout.videoTiles = &gems.Add<Widget>().Row(theme::kGap, Align::Stretch);
    layout.gemTiles = &gems.Add<Widget>().Grid(kColumns, 32);
    Widget& cash = kit::Column(content, 32);
    layout.cashTiles = &cash.Add<Widget>().Grid(kColumns, 32);
    layout.carPackButton = &BuildCarPack(cash, carPackPrice);
    // The order must match the tabs, GEMS and then CASH, since the index of the tab picks the
    // section.
    layout.sections = {&gems, &cash};
    return layout;
}

PackTileLayout BuildPackTile(Widget& tile, const std::string& name, const std::string& art, Color tint, Color button) {
    StyleAsTile(tile, tint);
    PackTileLayout layout{};
    Widget& amounts = kit::Row(tile, 12, Align::Center).Height(64);
    // Inactive until an owner has an old amount to show. Cash packs and the video tile never turn
    // it on.
    layout.oldAmountText = &kit::Strong(amounts, "").Tint(theme::kMuted).FontSize(36).Inactive();
    layout.amountText = &kit::Heading(amounts, "");
    // The picture takes the height that the amounts and the button leave over.
    tile.Add<Image>(Art(art)).Grow();
    layout.button = &kit::Button(tile, "", button).Named(name).Height(96).Padding({16, 0, 16, 10});
    // Anchored to the tile's top edge rather than lined up in the column, so that it can come and
    // go without moving the rest.
    layout.promoBadge = &kit::Pill(tile, "", theme::kStop, theme::kWhite).Size(280, 48).CenterAt(anchor::kTop, {0, 4});
    layout.promoBadge->Padding({14, 0}).Inactive();
    return layout;
}

VideoSeriesLayout BuildVideoSeriesTile(Widget& tile, int videos, int gems) {
    StyleAsTile(tile, theme::kBrand);
    VideoSeriesLayout layout{};
    kit::Heading(tile, fmt::format("{} <sprite index=1> BONUS", gems)).Height(64).Centered();
    Widget& steps = kit::Row(tile, 14, Align::Center).Grow();
    for (int i = 0; i < videos; ++i) {
        // The last step also stands for the bonus, so it is larger and shows a gem. Five videos
        // make four small video icons and one gem.
        const bool isLast = i == videos - 1;
        Image& icon = kit::Avatar(steps, isLast ? 132 : 100).Padding(isLast ? 22 : 24);
        icon.SetArt(isLast ? "icons/gem" : "glyphs/video");
        layout.rewardedAdIcons.push_back(&icon);
    }
    layout.rewardDescription = &kit::Caption(tile, fmt::format("Watch {} videos to claim it", videos));
    layout.rewardDescription->Centered().FontSize(32).Height(56);

    // The claim button takes the description's place, so that a second tap on it cannot start a video.
    layout.claimRewardButton =
        &kit::Button(tile, "CLAIM").Small().Named("claim-series").Height(76).Margin({0, 0, 0, 6});
    layout.watchAdButton = &kit::Button(tile, "WATCH AD", theme::kBrand).Icon("glyphs/video", 44).Silent();
    layout.watchAdButton->Named("watch-series").Height(96);
    return layout;
}

void VideoSeriesLayout::ShowWatched(int count) const {
    // Each icon is coloured anew, so a lower count than before empties the row again after a
    // claim. With a count of 2, icons 0 and 1 are below it and count as watched, and the other
    // three are drawn as waiting. The gem turns gold when the count reaches the number of icons.
    for (int i = 0; Image * icon : rewardedAdIcons) {
        const bool isLast = icon == rewardedAdIcons.back();
        const Color watched = isLast ? theme::kGold : theme::kGo;
        const Color waiting = isLast ? theme::kGems.Lighter(0.7f) : theme::kDisabled;
        icon->Background(i++ < count ? watched : waiting, kRound);
    }
}

}  // namespace torvane
