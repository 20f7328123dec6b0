#include "platform/text/profanity_filter.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/graphics/utf8.h"
#include "platform/json/config.h"

namespace torvane {
namespace {

struct Range {
    char32_t first, last;
};

// Nothing that a reader sees: joiners, direction marks, soft hyphens, variation selectors, tags and combining marks.
// Left in, they would split a word where the eye sees none.
constexpr Range kUnseen[] = {
    {0x00AD, 0x00AD},   {0x0300, 0x036F},   {0x0483, 0x0489},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF},   {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},
    {0x20D0, 0x20FF},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// Runs of the alphabet in other dresses: enclosed, squared and bold, script and other mathematical letters.
struct Alphabet {
    char32_t first;
    char32_t count;
    char firstLetter;
};
constexpr Alphabet kAlphabets[] = {
    {0x249C, 26, 'a'},  {0x24B6, 26, 'a'},  {0x24D0, 26, 'a'},  {0x1F130, 26, 'a'},
    {0x1F150, 26, 'a'}, {0x1F170, 26, 'a'}, {0x1F1E6, 26, 'a'},
};

// Letters of other scripts that are drawn like a Latin one.
constexpr std::pair<char32_t, char> kLookAlikes[] = {
    {0x0251, 'a'}, {0x0261, 'g'}, {0x026A, 'i'}, {0x0391, 'a'}, {0x0392, 'b'}, {0x0395, 'e'}, {0x0396, 'z'},
    {0x0397, 'h'}, {0x0399, 'i'}, {0x039A, 'k'}, {0x039C, 'm'}, {0x039D, 'n'}, {0x039F, 'o'}, {0x03A1, 'p'},
    {0x03A4, 't'}, {0x03A5, 'y'}, {0x03A7, 'x'}, {0x03AC, 'a'}, {0x03AD, 'e'}, {0x03AF, 'i'}, {0x03B1, 'a'},
    {0x03B5, 'e'}, {0x03B9, 'i'}, {0x03BA, 'k'}, {0x03BD, 'v'}, {0x03BF, 'o'}, {0x03C1, 'p'}, {0x03C4, 't'},
    {0x03C5, 'u'}, {0x03C7, 'x'}, {0x03CC, 'o'}, {0x03CD, 'u'}, {0x0401, 'e'}, {0x0405, 's'}, {0x0406, 'i'},
    {0x0407, 'i'}, {0x0408, 'j'}, {0x0410, 'a'}, {0x0412, 'b'}, {0x0415, 'e'}, {0x041A, 'k'}, {0x041C, 'm'},
    {0x041D, 'h'}, {0x041E, 'o'}, {0x0420, 'p'}, {0x0421, 'c'}, {0x0422, 't'}, {0x0423, 'y'}, {0x0425, 'x'},
    {0x0430, 'a'}, {0x0432, 'b'}, {0x0435, 'e'}, {0x043A, 'k'}, {0x043C, 'm'}, {0x043D, 'h'}, {0x043E, 'o'},
    {0x0440, 'p'}, {0x0441, 'c'}, {0x0442, 't'}, {0x0443, 'y'}, {0x0445, 'x'}, {0x0451, 'e'}, {0x0455, 's'},
    {0x0456, 'i'}, {0x0457, 'i'}, {0x0458, 'j'}, {0x04BB, 'h'}, {0x0501, 'd'}, {0x051B, 'q'}, {0x051D, 'w'},
};

// Latin-1's letters and Latin Extended-A from À on, without their accents; '*' for the ligatures.
constexpr std::string_view kAccented =
    "aaaaaa*ceeeeiiiidnooooo ouuuuyp*aaaaaa*ceeeeiiiidnooooo ouuuuypy"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllll"
    "lllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

bool IsUnseen(char32_t code) {
    return std::ranges::any_of(kUnseen, [code](Range range) { return code >= range.first && code <= range.last; });
}

// Full-width forms and the other alphabets as the ASCII character that they dress up.
char32_t Undressed(char32_t code) {
    if (code >= 0xFF01 && code <= 0xFF5E) return code - 0xFF01 + '!';
    // Thirteen mathematical alphabets of capitals and small letters, then five of digits.
    if (code >= 0x1D400 && code < 0x1D400 + 13 * 52) {
        const char32_t at = (code - 0x1D400) % 52;
        return at < 26 ? 'a' + at : 'a' + at - 26;
    }
    if (code >= 0x1D7CE && code <= 0x1D7FF) return '0' + (code - 0x1D7CE) % 10;
    for (const Alphabet& alphabet : kAlphabets) {
        if (code >= alphabet.first && code < alphabet.first + alphabet.count) {
            return static_cast<char32_t>(alphabet.firstLetter) + code - alphabet.first;
        }
    }
    return code;
}

// The plain lower-case letters that a character reads as: none for an unseen one, a space for all that part words.
// "v" and "u" count as one letter, since either is written for the other.
std::string_view Fold(char32_t code) {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuuwxyz";
    const auto letter = [](char plain) { return kLetters.substr(plain - 'a', 1); };
    if (IsUnseen(code)) return "";
    code = Undressed(code);
    if (code >= 'A' && code <= 'Z') return letter(static_cast<char>(code - 'A' + 'a'));
    if (code >= 'a' && code <= 'z') return letter(static_cast<char>(code));
    if (code < 0x80) {
        constexpr std::string_view kSymbols = "013457@$", kMeant = "oieastas";
        const size_t index = kSymbols.find(static_cast<char>(code));
        return index == std::string_view::npos ? " " : letter(kMeant[index]);
    }
    if (code >= 0xC0 && code < 0xC0 + kAccented.size()) {
        const char plain = kAccented[code - 0xC0];
        if (plain == ' ') return " ";
        if (plain != '*') return letter(plain);
        if (code == 0xDF) return "ss";
        if (code == 0x132 || code == 0x133) return "ij";
        return code < 0x100 ? "ae" : "oe";
    }
    const auto* lookAlike = std::ranges::find(kLookAlikes, code, &std::pair<char32_t, char>::first);
    return lookAlike == std::end(kLookAlikes) ? " " : letter(lookAlike->second);
}

// Plain numbers are left out, so that "Route 455" spells nothing.
std::vector<std::string> FoldedWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool isNumber = true;
    const auto endWord = [&] {
        if (!word.empty() && !isNumber) words.push_back(word);
        word.clear();
        isNumber = true;
    };
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        const std::string_view letters = Fold(code);
        if (letters == " ") {
            endWord();
        } else if (!letters.empty()) {
            word += letters;
            const char32_t plain = Undressed(code);
            isNumber = isNumber && plain >= '0' && plain <= '9';
        }
    }
    endWord();
    return words;
}

// How much of the text's start spells the word, with any letter repeated; 0 when it does not.
size_t MatchLength(std::string_view text, std::string_view word) {
    size_t at = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        if (at == text.size() || text[at++] != word[i]) return 0;
        const bool endsRun = i + 1 == word.size() || word[i + 1] != word[i];
        while (endsRun && at < text.size() && text[at] == word[i]) ++at;
    }
    return at;
}

// The entries folded as a text is, so that they are compared letter for letter.
void FoldEntries(std::vector<std::string>& entries) {
    for (std::string& entry : entries) {
        std::string folded;
        for (const std::string& word : FoldedWords(entry)) folded += (folded.empty() ? "" : " ") + word;
        entry = std::move(folded);
    }
}

}  // namespace

ProfanityFilter::ProfanityFilter() : lists(LoadAsset<WordLists>("text/profanity.json")) {
    for (auto* entries : {&lists.anywhere, &lists.wholeWords, &lists.innocent}) FoldEntries(*entries);
    for (const std::string& phrase : lists.innocentPhrases) harmlessPhrases.push_back(FoldedWords(phrase));
}

bool ProfanityFilter::ContainsProfanity(std::string_view text) const {
    std::vector<std::string> words = FoldedWords(text);
    // The words of a harmless phrase are harmless, although one alone may not be.
    for (const std::vector<std::string>& phrase : harmlessPhrases) {
        if (phrase.empty()) continue;
        for (auto at = std::search(words.begin(), words.end(), phrase.begin(), phrase.end()); at != words.end();
             at = std::search(at, words.end(), phrase.begin(), phrase.end())) {
            at = std::fill_n(at, phrase.size(), std::string());
        }
    }
    // Letters that stand alone are read together, as in "b a d".
    std::string spelledOut;
    for (const std::string& word : words) {
        if (word.size() == 1) {
            spelledOut += word;
        } else {
            spelledOut.clear();
        }
        if (word.empty()) continue;
        if (IsBadWord(word) || (spelledOut.size() > 1 && IsBadWord(spelledOut))) return true;
    }
    return false;
}

bool ProfanityFilter::IsBadWord(std::string word) const {
    if (std::ranges::any_of(lists.wholeWords, [&](const auto& bad) { return MatchLength(word, bad) == word.size(); })) {
        return true;
    }
    for (const std::string& innocent : lists.innocent) {
        if (const size_t at = word.find(innocent); at != std::string::npos) word.replace(at, innocent.size(), " ");
    }
    for (std::string_view rest = word; !rest.empty(); rest.remove_prefix(1)) {
        if (std::ranges::any_of(lists.anywhere, [&](const auto& bad) { return MatchLength(rest, bad) > 0; }))
            return true;
    }
    return false;
}

}  // namespace torvane
