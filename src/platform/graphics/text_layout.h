// Text broken into lines and placed, in canvas units. Needs no GL, and is the same at every window size.
//
// Rich text knows <b>, <s>, <u>, <color=#RRGGBB> (or a plain colour name), <size=N>, <br>, <link=id>, and
// <sprite index=0> for cash and <sprite index=1> for gems. Anything else, and invalid UTF-8, is shown as it stands.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/math.h"

namespace torvane {

enum class FontWeight { Regular, Semibold, Bold, Black };
enum class Align { Start, Center, End, Stretch };

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct TextStyle {
    float size = 40;
    FontWeight weight = FontWeight::Semibold;
    Align align = Align::Start;
    bool wrap = false;
    // Off for anything that a player typed.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

class TextLayout {
public:
    TextLayout() = default;
    // Shrinks to fit the box, down to half its size; what still does not fit ends in an ellipsis.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {kUnbounded, kUnbounded});

    // The widest line by all lines. Lines are aligned within this width, from (0, 0); one that reads from the right
    // starts at the right, unless centred.
    Vec2 Size() const;
    // Whether its first line reads from the right, and so where it starts in a wider box.
    bool ReadsFromRight() const;
    // The id of the link at a point.
    std::optional<std::string> LinkAt(Vec2 point) const;

    struct Content;
    const Content* GetContent() const { return content.get(); }

private:
    std::shared_ptr<const Content> content;
};

// Rich text without its tags, as a player reads it.
std::string PlainText(std::string_view richText);

}  // namespace torvane
