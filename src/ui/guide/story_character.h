// The three characters through whom the game talks to the player, and their portrait: a face on a disc above a name
// plate. A portrait is owned by its parent.
#pragma once

#include "platform/json/json.h"
#include "platform/widgets/widget.h"

namespace torvane {

class Image;
class Label;

enum class StoryCharacter { Assistant, Mayor, Captain };
JSON_ENUM(StoryCharacter, Assistant, Mayor, Captain)

class CharacterPortrait : public WidgetOf<CharacterPortrait> {
public:
    explicit CharacterPortrait(float diameter);

    void SetCharacter(StoryCharacter character);

private:
    Image* picture;
    Label* namePlate;
};

}  // namespace torvane
