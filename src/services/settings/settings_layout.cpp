/*
 * Lays out the settings window from top to bottom: a card with the music, sound and vibration
 * rows, then the account and menu buttons, then a caption. Texts that depend on the login or the
 * build start empty, and the owner fills them in. The setting rows and the menu rows draw their
 * round symbols through the same helper, so they look alike.
 */
#include "services/settings/settings_layout.h"

#include "platform/kit/slider.h"
#include "platform/kit/toggle.h"

namespace torvane {
namespace {

constexpr float kIconSize = 84;

void DrawIcon(Widget& disc, std::string_view glyph, Color color) {
    // One colour gives both the pale disc and the full-strength glyph, so a row is recoloured
    // through a single argument.
    disc.Size(kIconSize, kIconSize).Background(color.Lighter(0.82f), kRound);
    kit::Glyph(disc, glyph, 48, color);
}

// Returns the row's icon; the control goes into its parent.
template <class Icon>
Icon& BuildSettingRow(Widget& card, std::string_view glyph, std::string text) {
    // The icon's type is a parameter because the music row needs a plain widget, while the sound
    // and vibration rows need a button that can be tapped.
    Widget& row = kit::Row(card).Height(104);
    Icon& icon = row.Add<Icon>();
    DrawIcon(icon, glyph, theme::kBrand);
    // The fixed width makes the music and sound sliders start at the same place.
    kit::Strong(row, std::move(text)).Width(210);
    return icon;
}

void BuildControls(Widget& body, SettingsLayout& layout) {
    Widget& card = kit::Card(body, 12);
    Widget& music = BuildSettingRow<Widget>(card, "music", "Music");
    layout.musicSlider = &music.ParentWidget()->Add<Slider>().Named("music-slider").Grow();
    kit::Divider(card);

    // Silent and motionless, so that a tap on the icon does not give away that it is a button.
    layout.soundDebugButton =
        &BuildSettingRow<Button>(card, "sound", "Sound").Named("sound-icon").Silent().Motionless();
    layout.soundSlider = &layout.soundDebugButton->ParentWidget()->Add<Slider>().Named("sound-slider").Grow();
    kit::Divider(card);

    layout.vibrationsDebugButton =
        &BuildSettingRow<Button>(card, "vibration", "Vibration").Named("vibration-icon").Silent().Motionless();
    Widget& vibration = *layout.vibrationsDebugButton->ParentWidget();
    // The toggle does not grow as the sliders do, so the spacer pushes it to the far end of the
    // row.
    kit::Spacer(vibration);
    layout.vibrationsCheckbox = &vibration.Add<Toggle>().Named("vibration-switch");
}

}  // namespace

Button& BuildMenuRow(Widget& parent, std::string_view glyph, std::string text, Color color) {
    Button& row = kit::CardButton(parent, 0, {theme::kCardPadding, 20});
    row.Row(theme::kGap);
    DrawIcon(row.Add<Widget>(), glyph, color);
    // The text takes the free width, which keeps the chevron at the far edge however short the
    // text is.
    kit::Strong(row, std::move(text)).Grow();
    kit::Glyph(row, "chevron_right", 40, theme::kDisabled);
    return row;
}

SettingsLayout BuildSettingsLayout(Widget& root) {
    SettingsLayout layout;
    layout.modal = kit::Modal(root, "Settings");
    Widget& body = *layout.modal.body;
    BuildControls(body, layout);

    layout.facebookButton = &kit::Button(body, "", theme::kBrand).Icon("glyphs/users").Named("settings-social");
    layout.appleLoginOption =
        &kit::Button(body, "Sign in with Apple", theme::kInk).Named("settings-platform").Inactive();
    layout.restorePurchasesButton =
        &BuildMenuRow(body, "refresh", "Restore purchases", theme::kGems).Named("settings-restore");
    layout.privacyButton = &BuildMenuRow(body, "shield", "Privacy", theme::kGo).Named("settings-privacy");
    layout.accountButton = &BuildMenuRow(body, "user", "Account", theme::kWarm).Named("settings-account");
    layout.buildInfo = &kit::Caption(body, "").Centered();
    return layout;
}

}  // namespace torvane
