/*
 * Builds a portrait from a disc, a picture and a name plate, and dresses it from a table with one
 * row for each character. The constructor leaves the name empty, so SetCharacter has to follow.
 */
#include "ui/guide/story_character.h"

#include "platform/kit/kit.h"

namespace torvane {
namespace {

struct Appearance {
    const char* name;
    const char* art;
    Color color;
    bool mirrored;
};

// In the order of StoryCharacter.
constexpr std::array<Appearance, 3> kAppearances{{
    {"Assistant Zozed", "characters/assistant", theme::kWarm, true},
    {"Mayor Zuzo", "characters/mayor", theme::kGems, false},
    {"Captain Vaze", "characters/captain", theme::kBrand, false},
}};

}  // namespace

CharacterPortrait::CharacterPortrait(float diameter) {
    // For a diameter of 200 the plate is 44 high, as a fifth would give only 40; the whole is then
    // 226.4 high, and the plate overlaps the disc by 17.6.
    const float plateHeight = std::max(diameter * 0.2f, 44.0f);
    const float rim = diameter * 0.03f;
    Size(diameter, diameter + plateHeight * 0.6f);
    Widget& disc = Add<Widget>().Size(diameter, diameter).At(anchor::kTop).Background(theme::kWhite, kRound);
    picture = &kit::Avatar(disc.Shadow(theme::kShadow, 6), diameter - 2 * rim);
    namePlate = &kit::Pill(*this, "", theme::kWarm, theme::kWhite).FontSize(plateHeight * 0.54f);
    namePlate->Size(diameter * 1.04f, plateHeight).Padding({12, 0}).At(anchor::kBottom);
}

void CharacterPortrait::SetCharacter(StoryCharacter character) {
    // The enum value is the row number, so both must change together; at() throws for a value
    // beyond the table.
    const Appearance& appearance = kAppearances.at(static_cast<size_t>(character));
    picture->SetArt(appearance.art);
    picture->SetScale({appearance.mirrored ? -1 : 1, 1});
    picture->Background(appearance.color.Lighter(0.72f), kRound);
    namePlate->SetText(appearance.name);
    namePlate->Background(appearance.color, kRound);
}

}  // namespace torvane
