// Says whether a text that a player typed contains bad language. Reach it with PerGame<ProfanityFilter>().
//
// It reads a text as the eye does: through case, accents, full-width and other dressed-up letters, letters of other
// scripts that look Latin, look-alike digits, unseen characters, stretched letters and spacing. It lets innocent words
// pass that merely contain a bad one, and harmless phrases that hold one as a word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace torvane {

class ProfanityFilter {
public:
    // Reads the word lists.
    ProfanityFilter();

    bool ContainsProfanity(std::string_view text) const;

private:
    // Entries are read as a typed text is.
    struct WordLists {
        // Bad wherever they stand, and bad only as a word of their own.
        std::vector<std::string> anywhere, wholeWords;
        // Harmless, although they contain an entry of `anywhere`.
        std::vector<std::string> innocent;
        // Harmless as a whole, although a word of them is bad alone, as in "magna cum laude".
        std::vector<std::string> innocentPhrases;

        JSON_FIELDS(anywhere, wholeWords, innocent, innocentPhrases)
    };

    bool IsBadWord(std::string word) const;

    WordLists lists;
    std::vector<std::vector<std::string>> harmlessPhrases;
};

}  // namespace torvane
