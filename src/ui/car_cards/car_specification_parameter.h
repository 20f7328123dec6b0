// One field of a car card, such as its engine: a pill that can be marked as matching a client's request or not. The
// card owns it.
#pragma once

#include "platform/kit/theme.h"
#include "platform/widgets/widget.h"

namespace torvane {

class Image;
class Label;

class CarSpecificationParameter : public WidgetOf<CarSpecificationParameter> {
public:
    enum class Mark { None, Tick, Cross };

    // The glyph stands before the value and the unit after it; both may be empty.
    explicit CarSpecificationParameter(std::string glyph = {}, std::string unit = {}, Color ground = theme::kMist);

    void Fill(const std::string& value);
    // For a feature that the client leaves open.
    void FillWithAny();
    void CheckMatchingParameter(bool isMatching);
    // Takes the mark off.
    void Hide();
    // Greys the value and the icon unless the client insists on that feature (see ClientNeedsHooks).
    void SetTextColor(int maskIndex);
    void ResetTextColor() { Colour(theme::kInk); }

    const std::string& Text() const;
    Mark CurrentMark() const { return mark; }

private:
    void Awake() override;
    void Colour(Color color);

    std::string glyph, unit;
    Color ground;
    Mark mark = Mark::None;
    Label* paramValue = nullptr;
    Image* parameterIcon = nullptr;
    Widget* checkIcon = nullptr;
    Image* markIcon = nullptr;
};

}  // namespace torvane
