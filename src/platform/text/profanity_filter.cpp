#include "platform/text/profanity_filter.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <unicode/uchar.h>

#include "platform/json/config.h"
#include "platform/text/icu.h"

namespace torvane {
namespace {

// Digits and signs that are written for letters, as in "sh!t", "$hit" or "a55". An exclamation mark that ends a word
// is read as one, so that "Hit!" stays "hit".
constexpr std::string_view kSigns = "!$@|+", kSignLetters = "isait";
constexpr std::string_view kDigits = "013457", kDigitLetters = "oieast";

// Letters drawn like a Latin one that Unicode's table of confusables does not give as such.
constexpr std::pair<char32_t, char> kLookAlikes[] = {{0x0446, 'u'}, {0x03BC, 'u'}};

std::u16string Normalized(const UNormalizer2* normalizer, std::u16string_view text) {
    if (!normalizer) return std::u16string(text);
    std::u16string normalized(text.size() * 3 + 8, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length =
        unorm2_normalize(normalizer, text.data(), static_cast<std::int32_t>(text.size()), normalized.data(),
                         static_cast<std::int32_t>(normalized.size()), &status);
    if (U_FAILURE(status)) return std::u16string(text);
    normalized.resize(static_cast<std::size_t>(length));
    return normalized;
}

bool IsMark(UChar32 code) {
    return (U_GET_GC_MASK(code) & (U_GC_MN_MASK | U_GC_ME_MASK)) != 0;
}

// Nothing that a reader sees: joiners, direction marks, soft hyphens, variation selectors, tags and the accents,
// strokes and other marks on a letter. Left in, they would split a word where the eye sees none.
bool IsUnseen(UChar32 code) {
    return IsMark(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// The plain lower-case letters of a text, without accents; empty when anything in it is not a Latin letter.
std::string PlainLetters(std::u16string_view text) {
    std::string letters;
    for (const char32_t code : icu::Utf32(Normalized(icu::Decomposition(), text))) {
        if (IsUnseen(static_cast<UChar32>(code))) continue;
        if (code >= 'A' && code <= 'Z') {
            letters += static_cast<char>(code - 'A' + 'a');
        } else if (code >= 'a' && code <= 'z') {
            letters += static_cast<char>(code);
        } else {
            return "";
        }
    }
    return letters;
}

// The character that Unicode's confusables give as the prototype of how it looks.
std::u16string Skeleton(std::u16string_view text) {
    const USpoofChecker* checker = icu::Confusables();
    if (!checker) return std::u16string(text);
    std::u16string skeleton(text.size() * 4 + 8, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length =
        uspoof_getSkeleton(checker, 0, text.data(), static_cast<std::int32_t>(text.size()), skeleton.data(),
                           static_cast<std::int32_t>(skeleton.size()), &status);
    if (U_FAILURE(status)) return std::u16string(text);
    skeleton.resize(static_cast<std::size_t>(length));
    return skeleton;
}

// A Latin letter in another dress that the confusables leave out, such as small capitals, or letters squared or
// given as regional indicators: its Unicode name ends in "LETTER X" or "CAPITAL X".
char DressedLetter(char32_t code) {
    char name[128] = {};
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = u_charName(static_cast<UChar32>(code), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
    const std::string_view full(name, U_SUCCESS(status) ? static_cast<std::size_t>(std::max(length, 0)) : 0);
    const bool isLatin =
        full.find("LATIN") != std::string_view::npos || full.find("SYMBOL LETTER") != std::string_view::npos;
    if (!isLatin || full.size() < 3 || full[full.size() - 2] != ' ') return 0;
    const char letter = full.back();
    const std::string_view before = full.substr(0, full.size() - 2);
    const bool named = before.ends_with("LETTER") || before.ends_with("CAPITAL");
    return named && letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : 0;
}

// The plain letters that a character is read as, through case, accents and look-alikes of other scripts; or the
// character itself, folded, when it reads as no Latin letter; empty for an unseen one.
std::string FoldLetter(char32_t code) {
    if (code >= 'A' && code <= 'Z') return std::string(1, static_cast<char>(code - 'A' + 'a'));
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    const std::u16string typed = icu::Utf16(std::u32string_view(&code, 1));
    const std::u16string folded = Normalized(icu::CompatibilityCaseFolding(), typed);
    if (folded.empty()) return "";
    // A capital may look Latin where its small letter does not, as Greek's zeta; but an I of any script is drawn as an
    // l, which its small letter sets right.
    const bool isCapital = u_isupper(static_cast<UChar32>(code)) && folded != typed;
    if (isCapital) {
        if (std::string letters = PlainLetters(Skeleton(typed)); !letters.empty() && letters != "l") return letters;
    }
    if (std::string letters = PlainLetters(Skeleton(folded)); !letters.empty()) return letters;
    if (const char letter = DressedLetter(code)) return std::string(1, letter);
    for (const char32_t small : icu::Utf32(folded)) {
        if (const auto* lookAlike = std::ranges::find(kLookAlikes, small, &std::pair<char32_t, char>::first);
            lookAlike != std::end(kLookAlikes)) {
            return std::string(1, lookAlike->second);
        }
    }
    return icu::Utf8(folded);
}

// Each word as the plain letters that it reads as. Plain numbers are left out, so that "Route 455" spells nothing.
std::vector<std::string> FoldedWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool isNumber = true;
    std::size_t trailingSigns = 0;
    const auto endWord = [&] {
        word.resize(word.size() - trailingSigns);
        if (!word.empty() && !isNumber) words.push_back(word);
        word.clear();
        isNumber = true;
        trailingSigns = 0;
    };
    // Full-width, mathematical, circled and other compatibility letters become plain ones, and ligatures part.
    for (char32_t code : icu::Utf32(Normalized(icu::Compatibility(), icu::Utf16(text)))) {
        const auto point = static_cast<UChar32>(code);
        if (IsUnseen(point)) continue;
        if (const std::size_t sign = kSigns.find(static_cast<char>(code));
            code < 0x80 && sign != std::string_view::npos) {
            // Nor does one begin a word.
            if (word.empty() && code == '!') {
                endWord();
                continue;
            }
            word += kSignLetters[sign];
            trailingSigns = code == '!' ? trailingSigns + 1 : 0;
            isNumber = false;
            continue;
        }
        if (const std::size_t digit = kDigits.find(static_cast<char>(code));
            code < 0x80 && digit != std::string_view::npos) {
            word += kDigitLetters[digit];
            trailingSigns = 0;
            continue;
        }
        if (code >= '0' && code <= '9') {
            word += static_cast<char>(code);
            trailingSigns = 0;
            continue;
        }
        const std::string letters = code < 0x80 && !u_isalpha(point) ? "" : FoldLetter(code);
        const bool isLetter = u_isalpha(point) || (!letters.empty() && letters[0] >= 'a' && letters[0] <= 'z');
        if (!isLetter) {
            endWord();
            continue;
        }
        word += letters;
        isNumber = false;
        trailingSigns = 0;
    }
    endWord();
    // "v" and "u" count as one letter, since either is written for the other.
    for (std::string& folded : words) std::ranges::replace(folded, 'v', 'u');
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
    for (auto* entries : {&lists.inCompounds, &lists.wholeWords, &lists.innocent}) FoldEntries(*entries);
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
    const auto spells = [&word](const std::string& bad) { return MatchLength(word, bad) == word.size(); };
    if (std::ranges::any_of(lists.wholeWords, spells) || std::ranges::any_of(lists.inCompounds, spells)) return true;
    // Inside a longer word, as in "Scunthorpe", an entry is only a run of letters; at either end of one, as in
    // "bullshit", it is still read.
    for (const std::string& innocent : lists.innocent) {
        if (const size_t at = word.find(innocent); at != std::string::npos) word.replace(at, innocent.size(), " ");
    }
    return std::ranges::any_of(lists.inCompounds, [&word](const std::string& bad) {
        if (MatchLength(word, bad) > 0) return true;
        for (std::string_view rest = word; !rest.empty(); rest.remove_prefix(1)) {
            if (MatchLength(rest, bad) == rest.size()) return true;
        }
        return false;
    });
}

}  // namespace torvane
