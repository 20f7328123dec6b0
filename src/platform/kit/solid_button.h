// The kit's chunky button: a coloured face on a darker lip, with its caption and icons in a centred row. It turns grey
// while it is not interactable.
#pragma once

#include "platform/kit/theme.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"

namespace torvane {

class SolidButton : public WidgetOf<SolidButton, Button> {
public:
    SolidButton(std::string text, Color color);

    void SetText(std::string text);
    Label& Caption() const { return *caption; }
    // The caption turns dark on a light colour.
    void SetColor(Color value) override;
    Color GetColor() const override { return color; }

    // A picture before the caption. Glyphs take the caption's colour.
    SolidButton& Icon(std::string_view art, float size = 56);
    // The size for a screen's main action.
    SolidButton& Big();
    // For tight rows.
    SolidButton& Small();
    SolidButton& Silent();

private:
    void Draw(Painter& painter) override;

    Color color;
    Label* caption;
};

}  // namespace torvane
