/*
 * Builds the intro's widgets: four story pages, the sky with its clouds and plane, and the skip
 * button. The pages and the sky start inactive, and IntroWindow turns them on one after another.
 * What is added later lies on top, so the order here decides what covers what.
 */
#include "career/tutorial/intro_layout.h"

namespace torvane {
namespace {

using namespace theme;

struct Page {
    const char *art, *title, *text;
};

// Shown in this order; adding an entry adds a page, as both the builder and IntroWindow go by the
// number of entries.
constexpr std::array<Page, 4> kPages{{
    {"intro/page_1", "Another grey Monday",
     "The same desk, the same papers, the same old dream of a yard full of cars."},
    {"intro/page_2", "A letter!", "Your old friend Zuzo is the mayor now, and has a favor to ask."},
    {"intro/page_3", "The town needs a dealer",
     "The showroom by the sea stands empty, and nobody knows cars like you do."},
    {"intro/page_4", "Time to go", "One suitcase, one ticket and no regrets."},
}};

}  // namespace

IntroLayout BuildIntroLayout(Widget& root) {
    IntroLayout layout{};
    root.Fill();
    layout.background = &root.Add<Button>().Named("intro").Silent().Motionless().Fill();
    layout.background->Gradient(kInk, kInkLight);
    for (const Page& content : kPages) {
        // The pages are not laid out side by side: all lie in the same place on the root, and the
        // window slides them in and out.
        Widget& page = kit::Column(root, 28, Align::Center).Width(920).Inactive();
        kit::Icon(page, content.art, 920);
        kit::Title(page, content.title).FontSize(72).Tint(kGold).Margin({0, 24, 0, 0});
        kit::Body(page, content.text).FontSize(48).Tint(kWhite).Centered().Height(190);
        layout.wholePages.push_back(&page);
    }
    layout.tapToContinue = &kit::Strong(root, "Tap to continue").Tint(kBrandLight).At(anchor::kBottom, {0, -110});

    // Added after the pages and the hint, so that it covers them once the flight begins.
    layout.sky = &root.Add<Widget>().Fill().Gradient(Color::Hex(0x58B8F0), Color::Hex(0xD8F0FC)).Inactive();
    // Where each cloud begins, and how wide it is.
    for (const Vec3 cloud : {Vec3(0.4f, 0.14f, 320), {1.1f, 0.3f, 520}, {0.55f, 0.72f, 420}, {1.3f, 0.86f, 680}}) {
        // The first two numbers are fractions of the sky, and the third is the width. An x above
        // 1, as in 1.1 or 1.3, starts the cloud's centre beyond the right edge.
        layout.clouds.push_back(&layout.sky->Add<Image>(Art("intro/cloud")).Width(cloud.z).CenterAt(Vec2(cloud)));
    }
    layout.plane = &layout.sky->Add<Image>(Art("intro/plane")).Width(720);
    // Added last, so that it stays visible and can be tapped above the sky too.
    layout.skip = &kit::Button(root, "SKIP", kInkLight.Lighter(0.12f))
                       .Small()
                       .Named("intro-skip")
                       .At(anchor::kTopRight, {-kMargin, kMargin});
    return layout;
}

}  // namespace torvane
