/*
 * Shows one option as a button with its picture and the badge that fits its state. Show reads
 * ownership from the profile and must be called again after a purchase. A tap either raises
 * chosen, for the window to act on, or explains on the tile that the option is locked.
 */
#include "map/customization/customization_tile.h"

#include "ui/sound/audio_manager.h"

namespace torvane {

CustomizationTile::CustomizationTile(CustomizationType customizationType, const CustomizationOption& option)
    : option(option),
      customizationType(customizationType),
      layout(BuildCustomizationTileLayout(*this, customizationType)) {
    Named((customizationType == CustomizationType::Logo ? "Logo" : "Billboard") + std::to_string(option.id)).Silent();
    layout.logoImage->SetArt(option.logoImage);
    layout.priceBadge->SetText("<sprite index=1> " + std::to_string(option.price));
    OnClick(*this, [this] { CustomizationTileButton(); });
}

void CustomizationTile::Show() {
    const bool isOwned = CustomizationManager::IsOwned(customizationType, option.id);
    layout.ownedBadge->SetActive(isOwned);
    layout.lockedBadge->SetActive(!isOwned && option.isLocked);
    layout.freeBadge->SetActive(!isOwned && option.price == 0);
    layout.priceBadge->SetActive(!isOwned && option.price > 0);
}

void CustomizationTile::CustomizationTileButton() {
    // A locked option that the player has been given can be chosen like any other.
    if (!option.isLocked || CustomizationManager::IsOwned(customizationType, option.id)) {
        chosen.Raise();
        PunchScale(-0.1f, 0.3f);
        AudioManager::Play("click");
        return;
    }
    Widget& note = *layout.lockedInfo;
    note.SetActive(true);
    note.SetScale({1, 0});
    // A second tap starts the note afresh. Without this, the callback of the first tap would hide
    // it before its 2.3 seconds are over.
    lockedNote.Kill();
    lockedNote = Sequence(*this).Append(note.TweenScale(1, 0.3f)).AppendInterval(2).AppendCallback([&note] {
        note.SetActive(false);
    });
}

}  // namespace torvane
