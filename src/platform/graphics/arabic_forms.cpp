#include "platform/graphics/arabic_forms.h"

#include <algorithm>
#include <string_view>

namespace torvane {
namespace {

enum Form { kIsolated, kFinal, kInitial, kMedial };

constexpr char32_t kHamza = 0x0621, kYeh = 0x064A, kTatweel = 0x0640, kLam = 0x0644;

// How many forms each letter from hamza to yeh has, in order from U+FE80: 1 joins nothing, 2 only the letter before
// it, 4 both sides.
constexpr std::string_view kFormCounts = "122224242444442222444444440000004444444224";

struct ExtraLetter {
    char32_t code, firstForm;
    int forms;
};
// Persian's own letters, whose forms lie elsewhere.
constexpr ExtraLetter kExtraLetters[] = {{0x067E, 0xFB56, 4}, {0x0686, 0xFB7A, 4}, {0x0698, 0xFB8A, 2},
                                         {0x06A9, 0xFB8E, 4}, {0x06AF, 0xFB92, 4}, {0x06CC, 0xFBFC, 4}};

struct Letter {
    char32_t firstForm = 0;
    int forms = 0;
};

Letter LetterOf(char32_t code) {
    if (code >= kHamza && code <= kYeh) {
        char32_t first = 0xFE80;
        for (char32_t before = kHamza; before < code; ++before) first += kFormCounts[before - kHamza] - '0';
        return {first, kFormCounts[code - kHamza] - '0'};
    }
    const auto* extra = std::ranges::find(kExtraLetters, code, &ExtraLetter::code);
    return extra == std::end(kExtraLetters) ? Letter{} : Letter{extra->firstForm, extra->forms};
}

// Vowel marks and the like sit on a letter and do not break its joins.
bool IsMark(char32_t code) {
    return (code >= 0x064B && code <= 0x065F) || code == 0x0670 || (code >= 0x06D6 && code <= 0x06ED);
}

bool JoinsNext(char32_t code) {
    return code == kTatweel || LetterOf(code).forms == 4;
}

bool JoinsPrevious(char32_t code) {
    return code == kTatweel || LetterOf(code).forms >= 2;
}

// The ligature of lam with this alef, isolated; the final form follows it.
char32_t LamAlef(char32_t alef) {
    switch (alef) {
        case 0x0622:
            return 0xFEF5;
        case 0x0623:
            return 0xFEF7;
        case 0x0625:
            return 0xFEF9;
        case 0x0627:
            return 0xFEFB;
        default:
            return 0;
    }
}

}  // namespace

bool IsArabic(char32_t code) {
    return code >= 0x0600 && code <= 0x06FF;
}

std::vector<ShapedCharacter> ShapeArabic(std::span<const char32_t> text) {
    const auto neighbour = [&](std::size_t at, int step) -> char32_t {
        for (auto i = static_cast<std::ptrdiff_t>(at) + step; i >= 0 && i < std::ssize(text); i += step) {
            if (!IsMark(text[static_cast<std::size_t>(i)])) return text[static_cast<std::size_t>(i)];
        }
        return 0;
    };
    std::vector<ShapedCharacter> shaped;
    shaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t code = text[at];
        const Letter letter = LetterOf(code);
        if (letter.forms == 0) {
            shaped.push_back({code, at});
            continue;
        }
        const bool joinsBefore = JoinsNext(neighbour(at, -1));
        const char32_t next = neighbour(at, 1);
        if (code == kLam && LamAlef(next)) {
            shaped.push_back({LamAlef(next) + (joinsBefore ? 1 : 0), at});
            // Its marks stay, on the ligature; the alef goes.
            while (++at < text.size() && text[at] != next) shaped.push_back({text[at], at});
            continue;
        }
        const bool joinsAfter = letter.forms == 4 && JoinsPrevious(next);
        const Form form = letter.forms == 1 ? kIsolated
                          : joinsBefore     ? (joinsAfter ? kMedial : kFinal)
                          : joinsAfter      ? kInitial
                                            : kIsolated;
        shaped.push_back({letter.firstForm + (form < letter.forms ? form : kIsolated), at});
    }
    return shaped;
}

}  // namespace torvane
