// Says whether a text that a player typed contains bad language. Reach it with PerGame<ProfanityFilter>().
//
// It sees through case, accents, look-alike digits, stretched letters and spacing, and lets innocent words pass that
// merely contain a bad one.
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
    // Entries are plain lower-case letters.
    struct WordLists {
        // Bad wherever they stand, and bad only as a word of their own.
        std::vector<std::string> anywhere, wholeWords;
        // Harmless, although they contain an entry of `anywhere`.
        std::vector<std::string> innocent;

        JSON_FIELDS(anywhere, wholeWords, innocent)
    };

    bool IsBadWord(std::string word) const;

    WordLists lists;
};

}  // namespace torvane
