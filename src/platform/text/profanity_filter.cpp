#include "platform/text/profanity_filter.h"

#include <algorithm>

#include "platform/graphics/utf8.h"
#include "platform/json/config.h"

namespace torvane {
namespace {

// The plain letter that a character stands for; a space for all others.
char Fold(char32_t code) {
    // Latin-1's letters, which repeat in lower case.
    constexpr std::string_view kAccented = "aaaaaaaceeeeiiiidnooooo ouuuuyps";
    constexpr std::string_view kLookAlikes = "013457@$", kMeant = "oieastas";
    if (code >= 0xC0 && code <= 0xFF) return kAccented[(code - 0xC0) % kAccented.size()];
    if (code >= 'A' && code <= 'Z') return static_cast<char>(code - 'A' + 'a');
    if (code >= 'a' && code <= 'z') return static_cast<char>(code);
    const size_t index = code < 0x80 ? kLookAlikes.find(static_cast<char>(code)) : std::string_view::npos;
    return index == std::string_view::npos ? ' ' : kMeant[index];
}

// Plain numbers are left out, so that "Route 455" spells nothing.
std::vector<std::string> FoldedWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool isNumber = true;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        const char letter = Fold(code);
        if (letter != ' ') {
            word += letter;
            isNumber = isNumber && code >= '0' && code <= '9';
            if (!text.empty()) continue;
        }
        if (!isNumber) words.push_back(word);
        word.clear();
        isNumber = true;
    }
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

}  // namespace

ProfanityFilter::ProfanityFilter() : lists(LoadAsset<WordLists>("text/profanity.json")) {}

bool ProfanityFilter::ContainsProfanity(std::string_view text) const {
    // Letters that stand alone are read together, as in "b a d".
    std::string spelledOut;
    for (const std::string& word : FoldedWords(text)) {
        if (word.size() == 1) {
            spelledOut += word;
        } else {
            spelledOut.clear();
        }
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
