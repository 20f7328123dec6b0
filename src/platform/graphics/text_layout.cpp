/*
 * Lays out text once, in the constructor, and keeps the result for the painter and for finding
 * links. The parsed characters are measured at full size; Fit breaks them into lines and lowers
 * one common scale until they fit the box, and Place cuts what still does not fit, aligns the
 * lines and writes scaled positions. Fit must run before Place, which works on the lines and scale
 * it leaves. Right-to-left text is joined before it is measured, but put in the order seen only
 * after the lines are known.
 */
#include "platform/graphics/text_layout.h"

#include <span>

#include "platform/graphics/arabic_forms.h"
#include "platform/graphics/bidi.h"
#include "platform/graphics/text_content.h"

namespace torvane {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kLineGap = 0.06f;
// SpriteRect is 1.15 ems wide, which leaves 0.05 ems free on either side.
constexpr float kSpriteAdvance = 1.25f;

// Text that does not fit at half its size is cut with an ellipsis instead of shrinking further.
constexpr float kSmallestScale = 0.5f;
constexpr float kShrinkStep = 0.95f;
// Text that is given its own size back as the box must still fit, whatever the rounding on the way.
constexpr float kSlack = 0.25f;
constexpr char32_t kEllipsis = 0x2026;

// A range of the typesetter's characters, without the line break and, in wrapped text, without the
// spaces at its end.
struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;
    // Of its largest character.
    float size = 0;
    // The line was broken inside a word because the word alone was too wide.
    bool splitsWord = false;
};

// Finds the lines and the scale. Until Place, all measures are those of the unshrunk text.
class Typesetter {
public:
    Typesetter(const std::vector<StyledCharacter>& styled, const TextStyle& style, Vec2 box)
        : style(style), box(glm::max(box, 0.0f)) {
        characters.reserve(styled.size());
        char32_t highest = 0;
        for (const StyledCharacter& character : styled) {
            characters.push_back({character});
            highest = std::max(highest, character.code);
        }
        // Below Hebrew are only scripts that are written from the left and join nothing.
        mayNeedArranging = highest >= 0x0590;
        // Joining may change the codes and the number of characters, so it must come before the
        // advances, and before any line holds indices. The advances need a loop of their own, as
        // kerning looks at the next character.
        if (mayNeedArranging) JoinArabic();
        for (std::size_t i = 0; i < characters.size(); ++i) characters[i].advance = AdvanceOf(i);
    }

    void Fit() {
        BreakLines();
        while (!Fits() && scale > kSmallestScale) {
            // Unwrapped lines stay the same at any scale, so the scale can be computed: 200 units
            // in a box 150 wide give 0.75. Wrapped text breaks differently at each scale and goes
            // down in steps, at most 14 until it reaches one half. The factor 0.999 makes each
            // round smaller even if rounding gives the same scale again, so the loop ends.
            const float exact = std::min(box.x / Width(), box.y / InkHeight(lines));
            scale = std::max(kSmallestScale, style.wrap ? scale * kShrinkStep : std::min(exact, scale * 0.999f));
            BreakLines();
        }
    }

    void Place(TextLayout::Content& content) {
        // Lines are dropped first, since the last one kept then needs an ellipsis even if it is
        // narrow enough.
        const bool dropped = DropLinesBelowBox();
        std::vector<std::optional<PlacedCharacter>> ellipses(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].width > Room().x || (dropped && i + 1 == lines.size())) ellipses[i] = Shorten(lines[i]);
        }

        // Taken after shortening. Lines are aligned within the widest of them, not within the box,
        // and this is also the width that Size reports.
        const float width = Width();
        content.characters.reserve(characters.size() + 1);
        float top = 0;
        // Below Hebrew, all is seen as typed, from the left.
        SeenLine seen;
        const float leftToRightAlignment = AlignmentOf(false);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            if (i > 0) top += line.size * kLineGap;
            if (mayNeedArranging) seen = InOrderSeen(line);
            if (i == 0) content.readsFromRight = seen.rightToLeft;
            // The capitals are centred in the line, so that a caption sits well in its button.
            const float alignment = seen.rightToLeft ? AlignmentOf(true) : leftToRightAlignment;
            Vec2 pen((width - line.width) * alignment, top + line.size * (kLineHeight + Font::kCapHeight) / 2);
            // The pen moves in unshrunk units and only the stored values are scaled. At a scale of
            // 0.5, an advance of 20 moves the pen by 20 and is stored as 10.
            const auto put = [&](PlacedCharacter character) {
                character.pen = pen * scale;
                pen.x += character.advance;
                character.size *= scale;
                character.advance *= scale;
                content.characters.push_back(character);
            };
            // The ellipsis ends the line where its reading ends.
            if (ellipses[i] && seen.rightToLeft) put(*ellipses[i]);
            if (mayNeedArranging) {
                for (const auto [typed, code] : seen.characters) {
                    // Look and advance come from the typed character, the code from the ordering.
                    PlacedCharacter character = characters[typed];
                    character.code = code;
                    put(character);
                }
            } else {
                const std::span typed(characters.begin() + static_cast<std::ptrdiff_t>(line.begin),
                                      line.end - line.begin);
                for (const PlacedCharacter& character : typed) put(character);
            }
            if (ellipses[i] && !seen.rightToLeft) put(*ellipses[i]);
            top += line.size * kLineHeight;
        }
        content.size = Vec2(width, top) * scale;
    }

private:
    void JoinArabic() {
        if (std::ranges::none_of(characters, [](const PlacedCharacter& character) { return IsArabic(character.code); }))
            return;
        std::u32string codes;
        for (const PlacedCharacter& character : characters) codes += character.code;
        std::vector<PlacedCharacter> joined;
        // Each joined form takes the look of the typed character it names. From here on, indices
        // refer to the joined list.
        for (const auto [code, typed] : ShapeArabic(codes)) {
            joined.push_back(characters[typed]);
            joined.back().code = code;
        }
        characters = std::move(joined);
    }

    // Hebrew and Arabic are stored in the order typed, and shown from the right.
    SeenLine InOrderSeen(const Line& line) const {
        // The paragraph around the line decides its direction.
        std::size_t begin = line.begin, end = line.end;
        while (begin > 0 && characters[begin - 1].code != '\n') --begin;
        while (end < characters.size() && characters[end].code != '\n') ++end;
        std::u32string codes;
        codes.reserve(end - begin);
        for (std::size_t at = begin; at < end; ++at) codes += characters[at].code;
        SeenLine seen = OrderLine(codes, line.begin - begin, line.end - begin);
        // OrderLine counts from the start of the paragraph, the typesetter from the start of the
        // text.
        for (SeenCharacter& character : seen.characters) character.typed += begin;
        return seen;
    }

    // A line that reads from the right starts at the right.
    float AlignmentOf(bool rightToLeft) const {
        // The share of the spare width that goes to the left of the line.
        switch (style.align) {
            case Align::Center:
                return 0.5f;
            case Align::End:
                return rightToLeft ? 0.0f : 1.0f;
            default:
                return rightToLeft ? 1.0f : 0.0f;
        }
    }

    float AdvanceOf(std::size_t index) const {
        const PlacedCharacter& character = characters[index];
        if (character.code == '\n') return 0;
        if (character.code == 0) return character.size * kSpriteAdvance;
        Font& font = Font::Of(character.weight);
        float ems = font.Advance(character.code);
        // Leaves out spaces, line breaks and sprites, whose code is 0.
        if (index + 1 < characters.size() && characters[index + 1].code > ' ') {
            ems += font.Kerning(character.code, characters[index + 1].code);
        }
        return ems * character.size;
    }

    // The box in unshrunk units: 100 at a scale of 0.5 gives 200.5. Dividing here saves measuring
    // every character again at each scale.
    Vec2 Room() const { return (box + kSlack) / scale; }

    // Needs at least one line, as InkHeight does. BreakLines always adds one, even for empty text,
    // and DropLinesBelowBox keeps the first.
    float Width() const { return std::ranges::max(lines, {}, &Line::width).width; }

    // The blank above the first line and below the last may hang out of the box.
    static float InkHeight(std::span<const Line> lines) {
        // A single line counts as one em: at size 20 it is 20 high, and two such lines are 45.2.
        float height = -lines.front().size * (kLineGap + kLineHeight - 1);
        for (const Line& line : lines) height += line.size * (kLineGap + kLineHeight);
        return height;
    }

    bool Fits() const {
        // A split word counts as not fitting, so that text shrinks before its words are broken.
        return Width() <= Room().x && InkHeight(lines) <= Room().y && std::ranges::none_of(lines, &Line::splitsWord);
    }

    void BreakLines() {
        lines.clear();
        const float room = style.wrap ? Room().x : kUnbounded;
        std::size_t begin = 0, wordStart = 0;
        float width = 0;
        for (std::size_t at = 0; at < characters.size(); ++at) {
            const char32_t code = characters[at].code;
            if (code == '\n') {
                AddLine(begin, at);
                begin = at + 1;
                width = 0;
                continue;
            }
            if (at > begin && code != ' ' && characters[at - 1].code == ' ') wordStart = at;
            width += characters[at].advance;
            // Spaces may hang over the edge, as AddLine trims them. The first character of a line
            // stays however wide it is, or the loop would make empty lines without end.
            if (width <= room || code == ' ' || at == begin) continue;

            // No word has begun since the line did, so the break falls before this character.
            // Otherwise the whole word moves down: with characters 10 wide and room for 45, "aa
            // bbb" breaks at the second b into "aa" and "bbb".
            const bool splitsWord = wordStart <= begin;
            const std::size_t next = splitsWord ? at : wordStart;
            AddLine(begin, next).splitsWord = splitsWord;
            begin = next;
            // The part of the word already passed now belongs to the new line and must be counted
            // again.
            width = WidthOf(begin, at + 1);
        }
        AddLine(begin, characters.size());
    }

    float WidthOf(std::size_t begin, std::size_t end) const {
        float width = 0;
        for (std::size_t at = begin; at < end; ++at) width += characters[at].advance;
        return width;
    }

    Line& AddLine(std::size_t begin, std::size_t end) {
        while (style.wrap && end > begin && characters[end - 1].code == ' ') --end;
        // An empty line has no character to take a size from, so it gets the style's and still
        // takes up height.
        Line line{begin, end, WidthOf(begin, end), begin == end ? style.size : 0};
        for (std::size_t at = begin; at < end; ++at) line.size = std::max(line.size, characters[at].size);
        return lines.emplace_back(line);
    }

    bool DropLinesBelowBox() {
        if (InkHeight(lines) <= Room().y) return false;
        // The first line stays even if it is too tall by itself.
        std::size_t kept = 1;
        while (kept < lines.size() && InkHeight({lines.data(), kept + 1}) <= Room().y) ++kept;
        const bool drops = kept < lines.size();
        lines.resize(kept);
        return drops;
    }

    // Makes room for the ellipsis that it returns.
    PlacedCharacter Shorten(Line& line) const {
        PlacedCharacter ellipsis{{.code = kEllipsis, .size = line.size, .weight = style.weight}};
        ellipsis.advance = Font::Of(style.weight).Advance(kEllipsis) * line.size;
        line.width += ellipsis.advance;
        // With characters 10 wide, room for 95 and an ellipsis of 12, a line of ten goes from 112
        // to 92 and keeps eight. Spaces before the ellipsis go too. In a very narrow box the
        // ellipsis may be all that is left.
        while (line.end > line.begin && (line.width > Room().x || characters[line.end - 1].code == ' ')) {
            line.width -= characters[--line.end].advance;
        }
        return ellipsis;
    }

    const TextStyle& style;
    const Vec2 box;
    std::vector<PlacedCharacter> characters;
    std::vector<Line> lines;
    bool mayNeedArranging = false;
    float scale = 1;
};

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
    RichText rich = ParseRichText(text, style);
    Typesetter typesetter(rich.characters, style, box);
    typesetter.Fit();
    // The characters refer to links by index, so both are kept together in the content.
    auto placed = std::make_shared<Content>();
    typesetter.Place(*placed);
    placed->links = std::move(rich.links);
    content = std::move(placed);
}

Vec2 TextLayout::Size() const {
    return content ? content->size : Vec2(0);
}

bool TextLayout::ReadsFromRight() const {
    return content && content->readsFromRight;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    if (!content) return std::nullopt;
    for (const PlacedCharacter& character : content->characters) {
        if (character.link == StyledCharacter::kNone) continue;
        // From one em above the baseline to 0.26 ems below it: at size 20, 20 up and 5.2 down. The
        // point is in the layout's own units, already scaled. An added ellipsis carries no link.
        const Rect cell{character.pen.x, character.pen.y - character.size, character.advance,
                        character.size * (kLineHeight + kLineGap)};
        if (cell.Contains(point)) return content->links[character.link];
    }
    return std::nullopt;
}

}  // namespace torvane
