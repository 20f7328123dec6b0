/*
 * Builds the widget tree of the daily reward window and hands back pointers to the parts that
 * change. Texts that vary are left empty for the window to fill, and the wheel and the weekly
 * bonus share one stage, of which the window shows one at a time. BuildWheel puts the prize
 * sectors on a face that turns and surrounds it with parts that stand still.
 */
#include "services/daily/daily_reward_layout.h"

namespace torvane {
namespace {

using namespace theme;

constexpr float kWheel = 880;

void BuildWheel(Widget& stage, DailyRewardLayout& layout) {
    layout.wheelObject = &stage.Add<Widget>().Size(kWheel, kWheel);
    layout.wheel = &kit::Icon(*layout.wheelObject, "wheel/face", kWheel);
    for (std::size_t i = 0; i < layout.panels.size(); ++i) {
        Widget& sector = layout.wheel->Add<Widget>().Fill();
        // Eight sectors sit 45 degrees apart, so sector 2 is turned by 90. Each fills the face and
        // has its content above the centre, so the rotation carries that content around the wheel.
        sector.SetRotation(360 * static_cast<float>(i) / static_cast<float>(layout.panels.size()));
        DailyRewardLayout::Slot& slot = layout.panels[i];
        slot.glow = &kit::Icon(sector, "effects/rays", 260).Tint(kWhite).At(anchor::kCenter, {0, -300});
        slot.icon = &kit::Icon(sector, "icons/cash", 124).At(anchor::kCenter, {0, -300});
        slot.amountText = &kit::Heading(sector, "")
                               .FontSize(40)
                               .Tint(kWhite)
                               .DropShadow(kInk.WithAlpha(0.6f))
                               .Centered()
                               .Width(140)
                               .At(anchor::kCenter, {0, -208});
    }
    // Rim, hub and pin are children of wheelObject, not of the face, so they do not turn with it.
    kit::Icon(*layout.wheelObject, "wheel/rim", kWheel);
    kit::Icon(*layout.wheelObject, "wheel/hub", 190);
    // Marks the top, where the window looks for the drawn sector.
    kit::Icon(*layout.wheelObject, "wheel/pin", 140).CenterAt(anchor::kTop, {0, 10});
}

}  // namespace

DailyRewardLayout BuildDailyRewardLayout(Widget& root) {
    DailyRewardLayout layout{};
    root.Add<Dimmer>(kDim.WithAlpha(0.92f));
    Widget& column = kit::Column(root, 40, Align::Center);
    layout.titleText = &kit::Title(column, "").FontSize(92).Tint(kGold).Centered();

    Widget& stage = column.Add<Widget>().Size(kWheel, kWheel).Margin({0, 30, 0, 0});
    layout.rays = {&kit::Icon(stage, "effects/rays", 1150).Tint(kGold.WithAlpha(0.35f)).Floating(),
                   &kit::Icon(stage, "effects/rays", 1300).Tint(kWhite.WithAlpha(0.12f)).Floating()};
    BuildWheel(stage, layout);
    layout.weeklyBonus = &kit::Column(stage, 0, Align::Center);
    kit::Icon(*layout.weeklyBonus, "icons/chest_open", 600);
    layout.weeklyRewardText = &kit::Title(*layout.weeklyBonus, "").FontSize(84).Tint(kWhite).DropShadow();

    Widget& days = kit::Row(column, 18);
    for (std::size_t day = 0; day < layout.fullDays.size(); ++day) {
        Widget& marker = days.Add<Widget>().Size(108, 108).Background(kInkLight, 30);
        if (day + 1 == layout.fullDays.size()) {
            kit::Icon(marker, "icons/gift", 84);
        } else {
            kit::Heading(marker, std::to_string(day + 1)).Tint(kMuted.Lighter(0.4f));
        }
        // As large as the marker and with a background of its own, so that it covers the number or
        // the gift once the window turns it on.
        layout.fullDays[day] = &kit::Glyph(marker, "check", 108, kWhite).Padding(24).Background(kGo, 30);
    }
    layout.spinText = &kit::Body(column, "").Tint(kWhite).Centered();
    // Silent because the window plays the click in its own handlers.
    layout.button = &kit::Button(column, "").Big().Silent().Named("daily-button").Width(560);
    layout.close =
        &kit::CloseButton(root).Silent().At(anchor::kTopRight, {-kMargin, kMargin}).Background(kInkLight, kRound);
    return layout;
}

}  // namespace torvane
