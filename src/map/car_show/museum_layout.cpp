/*
 * Builds the window's widgets and returns pointers through which the window and the details panel
 * fill and move them. BuildMuseumLayout stacks the hall, its cover, the stars, the main content
 * and the details panel in that order, later ones above earlier ones. Three helpers add the
 * header, the car list and the show bar to the main content and enter their widgets in the shared
 * layout. Texts that change and the visibility of the bar's controls follow later, from
 * MuseumWindow.
 */
#include "map/car_show/museum_layout.h"

#include "map/car_show/car_details_panel.h"
#include "map/car_show/classic_car_tile.h"
#include "map/car_show/countdown_panel.h"
#include "platform/scene3d/scene_view.h"
#include "platform/widgets/scroll_list.h"
#include "ui/car_view/car_preview.h"

namespace torvane {
namespace {

using namespace theme;

constexpr Insets kBetweenBars{0, kTopBarHeight, 0, kBottomBarHeight};
constexpr float kShowBarHeight = 190;

ParticleStyle Stars() {
    return {.sprite = Art("effects/sparkle"),
            .colors = {kGold, kWhite},
            .size = {24, 60},
            .speed = {10, 60},
            .seconds = {0.8f, 1.8f},
            .spin = {-60, 60},
            .gravity = 40};
}

void BuildHeader(Widget& content, MuseumLayout& layout, int classicCarCount) {
    Widget& header = kit::Row(content)
                         .DockTop()
                         .Padding({kMargin, 22, kMargin, 40})
                         .Gradient(kInk.WithAlpha(0.7f), kInk.WithAlpha(0));
    layout.backButton = &kit::GlyphButton(header, "chevron_left").Named("CarShowBack");
    kit::Title(header, "Classic Car Show").Tint(kWhite).DropShadow().Grow();
    Widget& count =
        kit::Row(header, 8).Named("UnlockedClassics").Height(84).Padding({24, 0}).Background(kWhite, kRound);
    kit::Icon(count, "icons/car_show", 60);
    layout.unlockedCarsCount = &kit::Heading(count, "");
    // The total is fixed text, set once from the size of the collection; with 3 of 12 unlocked the
    // row reads "3" and "/ 12".
    kit::Strong(count, "/ " + std::to_string(classicCarCount)).Tint(kMuted);
}

void BuildCarList(Widget& content, MuseumLayout& layout, int classicCarCount) {
    // The sheet takes the lower 57 percent, from 0.43 of the height down, and keeps touches from
    // the hall behind it.
    Widget& sheet = content.Add<Widget>().Span({0, 0.43f}, {1, 1}).Background(kPaper, 44).BlocksTouch();
    layout.carList = &sheet;
    layout.scrollRect = &sheet.Add<ScrollList>().Named("ClassicCars").Fill({0, 28, 0, kShowBarHeight});
    Widget& grid = layout.scrollRect->Content().Grid(3, 20).Padding({kMargin, 4, kMargin, kGap});
    for (int i = 0; i < classicCarCount; ++i) {
        // Names and indexes belong to places in the grid, not to cars: SortTiles decides which car
        // tile 0 shows, and needs as many tiles as there are classics.
        layout.classicCarTiles.push_back(&grid.Add<ClassicCarTile>().Named("ClassicCarTile" + std::to_string(i)));
    }
}

Label& AddFigure(Widget& bar, std::string caption, std::string name) {
    Label& value = kit::Stat(bar, std::move(caption), "", Align::Center);
    value.ParentWidget()->Named(std::move(name)).Padding({22, 14}).Background(kPaper, 26);
    return value;
}

void BuildShowBar(Widget& content, MuseumLayout& layout) {
    Widget& bar = kit::Row(content, 18)
                      .DockBottom(kShowBarHeight)
                      .Padding({kMargin, 0, kMargin, 14})
                      .Background(kWhite)
                      .BlocksTouch();
    layout.carShowDurationText = &AddFigure(bar, "Duration", "CarShowDuration");
    layout.carShowRewardText = &AddFigure(bar, "Reward", "CarShowReward");
    // This button, the claim button and the countdown share one place: all three grow, and
    // SetState leaves at most one of them active.
    layout.carShowButton = &kit::Button(bar, "ORGANIZE CAR SHOW").Named("OrganizeCarShow").Height(124).Grow();
    layout.claimRewardButton =
        &kit::Button(bar, "CLAIM REWARD", kGems).Silent().Named("ClaimCarShowReward").Height(124).Grow();
    layout.countdownPanel = &bar.Add<CountdownPanel>().Height(120).Grow();
    layout.expandButton = &kit::Button(bar, "HIDE\nCARS", kBrand).Named("ExpandClassicCars").Size(230, 124);
    layout.expandButton->Caption().FontSize(32);
    layout.expandButtonArrow = &kit::Glyph(*layout.expandButton, "chevron_down", 44, kWhite);
    layout.showBar = &bar;
}

}  // namespace

CarDetailsLayout BuildCarDetailsLayout(Widget& root) {
    CarDetailsLayout layout{};
    root.Fill(kBetweenBars).Inactive();
    layout.closeButton =
        &kit::GlyphButton(root, "chevron_left").Named("ClassicCarClose").At(anchor::kTopLeft, {kMargin, 22});
    Widget& card = kit::Card(root).Row(kGap).Width(900).At(anchor::kBottom, {0, -70}).BlocksTouch();
    layout.previousButton = &kit::GlyphButton(card, "chevron_left", kBrand, 116).Named("PreviousClassicCar");
    Widget& names = kit::Column(card, 8, Align::Center).Grow();
    layout.carNameText = &kit::Title(names, "");
    layout.carYearText = &kit::Pill(names, "", kGold).FontSize(32);
    layout.nextButton = &kit::GlyphButton(card, "chevron_right", kBrand, 116).Named("NextClassicCar");
    return layout;
}

MuseumLayout BuildMuseumLayout(Widget& root, int classicCarCount) {
    MuseumLayout layout{};
    root.BlocksTouch();
    // The bars hide the top and bottom of the window, and what they hide is not rendered.
    Widget& stage = root.Add<Widget>().Fill(kBetweenBars).ClipChildren();
    // The negative insets undo those of the stage, so the picture is laid out for the full height
    // of the window while the stage clips it. At the top, kTopBarHeight minus kTopBarHeight leaves
    // 0.
    layout.carPreview = &stage.Add<CarPreview>().Fill({0, -kTopBarHeight, 0, -kBottomBarHeight});
    layout.carPreviewFade = &root.Add<Widget>().Fill().Background(kInk);
    layout.carShowStars = &root.Add<Particles>(Stars()).Fill(kBetweenBars);
    layout.mainContent = &root.Add<Widget>().Fill(kBetweenBars).ClipChildren();
    BuildHeader(*layout.mainContent, layout, classicCarCount);
    BuildCarList(*layout.mainContent, layout, classicCarCount);
    BuildShowBar(*layout.mainContent, layout);
    // Has to follow the builders, which fill in carList and showBar.
    for (Widget* cover : {layout.carPreviewFade, layout.carList, layout.showBar})
        layout.carPreview->View().CoveredBy(*cover);
    // Sits beside the main content and not in it, because the window switches the main content off
    // while the panel is open.
    layout.carDetailsPanel = &root.Add<CarDetailsPanel>();
    return layout;
}

}  // namespace torvane
