/*
 * Builds the widgets of both bars and returns plain structs of pointers to the parts that change
 * later. The helpers make one counter, opener or tab each, and the two Build functions string them
 * along a row. The widgets belong to their parents under the given root, so the structs own
 * nothing and must not outlive that tree. Parts that depend on game state start hidden or with
 * empty text, and the HUD classes fill them in.
 */
#include "ui/hud/hud_layout.h"

#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

using namespace theme;

// Returns the amount; the icon is the counter's first child.
Label& FillCounter(Widget& counter, const char* icon, bool hasPlus) {
    counter.Height(80)
        .Grow(hasPlus ? 1 : 0.95f)
        .Background(kInkLight, kRound)
        .Padding({10, 0, hasPlus ? 12.0f : 18.0f, 0})
        .Row(6);
    kit::Icon(counter, icon, 68);
    // The amount grows to take the width between the icon and the plus, which keeps the plus at
    // the right-hand end.
    Label& amount = kit::Strong(counter, "").FontSize(38).Weight(FontWeight::Black).Tint(kWhite).Centered().Grow();
    if (hasPlus) kit::Glyph(counter, "plus", 46, kWhite).Padding(9).Background(kGo, kRound);
    return amount;
}

// The arrow floats, so showing or hiding it doesn't shift the icon. It starts hidden because the
// window it stands for is closed.
TopHudLayout::Opener AddOpener(Widget& bar, const char* name, const char* art) {
    TopHudLayout::Opener opener{};
    opener.button = &bar.Add<Button>().Named(name).Silent().Size(TopHudLayout::kOpenersSize, 100);
    opener.image = &kit::Icon(*opener.button, art, 68);
    opener.arrow =
        &kit::Glyph(*opener.button, "triangle_up", 52, kPaper).Floating().CenterAt(anchor::kBottom, {0, 16}).Inactive();
    return opener;
}

BottomHudLayout::Tab AddTab(Widget& bar, const char* name, const char* art) {
    BottomHudLayout::Tab tab;
    tab.button = &bar.Add<Button>().Named(name).Silent().Grow();
    tab.selected = &tab.button->Add<Widget>().Floating().Fill({6, -18, 6, -40}).Background(kBrand, 34).Inactive();
    tab.icon = &kit::Icon(*tab.button, art, 92).At(anchor::kTop, {0, 16});
    kit::Strong(*tab.button, name).FontSize(32).Tint(kWhite).At(anchor::kBottom, {0, -20});
    Label& count = kit::Badge(*tab.button, "").Named("badge").CenterAt(anchor::kTop, {58, 30});
    // The component applies its starting count of 0 at once, which hides the label until SetCount
    // gets a number above 0.
    tab.badge = &tab.button->Add<BottomHudButtonNotification>(count);
    return tab;
}

}  // namespace

TopHudLayout BuildTopHudLayout(Widget& root) {
    TopHudLayout layout{};
    Widget& bar = kit::Row(root, TopHudLayout::kGap)
                      .Named("top-bar")
                      .DockTop(kTopBarHeight)
                      .Background(kInk)
                      .Padding({16, 0, TopHudLayout::kRightPadding, 0})
                      .BlocksTouch();
    layout.cashButton = &bar.Add<Button>().Named("cash").Silent();
    layout.cashText = &FillCounter(*layout.cashButton, "icons/cash", true);
    // This relies on FillCounter adding the currency icon before anything else. An image placed
    // ahead of it would become the target that the flying coins are given.
    layout.cashIcon = layout.cashButton->FindFirst<Image>();
    layout.gemsButton = &bar.Add<Button>().Named("gems").Silent();
    layout.gemsText = &FillCounter(*layout.gemsButton, "icons/gem", true);
    layout.gemsIcon = layout.gemsButton->FindFirst<Image>();
    layout.carsValueText = &FillCounter(bar.Add<Widget>(), "icons/car", false);
    // These two openers and the settings button share one width, which kOpenersWidth counts on: 3
    // * 88 + 2 * 10 + 14 = 298. Adding a button here or changing a size means changing that sum
    // too.
    layout.stats = AddOpener(bar, "stats", "glyphs/stats");
    layout.leaderboards = AddOpener(bar, "leaderboards", "icons/trophy");
    layout.settingsButton =
        &kit::IconButton(bar, "glyphs/gear", TopHudLayout::kOpenersSize).Silent().Named("settings").Padding(10);
    return layout;
}

BottomHudLayout BuildBottomHudLayout(Widget& root) {
    using enum UIManager::View;
    BottomHudLayout layout{};
    Widget& bar = root.Add<Widget>()
                      .Named("bottom-bar")
                      .DockBottom(kBottomBarHeight)
                      .Background(kInk)
                      .Row(0, Align::Stretch)
                      .BlocksTouch();
    // The order of the calls sets the order along the bar, while the view picks the slot in the
    // array. Tabs can therefore be reordered here without disturbing code that looks them up by
    // view. The returned reference stays valid because the array never reallocates.
    const auto add = [&](UIManager::View view, const char* name, const char* art) -> BottomHudLayout::Tab& {
        return layout.tabs.at(static_cast<std::size_t>(view)) = AddTab(bar, name, art);
    };
    const BottomHudLayout::Tab& career = add(Missions, "Career", "icons/level");
    const BottomHudLayout::Tab& sell = add(Bartering, "Sell", "icons/client");
    add(Map, "Map", "icons/map_pin");
    add(Auctions, "Market", "icons/car");
    add(Garage, "Garage", "icons/garage");

    // The level number is a child of the career icon, so it moves along when the icon is punched
    // on selection.
    layout.level = &career.icon->Add<UserLevelStat>(44.0f);
    layout.level->Size(60, 60);
    // The marker takes the same spot as the tab's count badge. RefreshMissionsBadge keeps them
    // from overlapping by setting the count to 0 whenever the marker shows.
    layout.levelUp = &kit::Glyph(*career.button, "arrow_up", 56, kWhite)
                          .Named("level-up-marker")
                          .Padding(10)
                          .Background(kGo, kRound)
                          .CenterAt(anchor::kTop, {58, 30})
                          .Inactive();
    layout.campaignTime = &kit::Pill(*sell.button, "", kGold).Height(44).CenterAt(anchor::kTop, {0, -14}).Inactive();
    return layout;
}

}  // namespace torvane
