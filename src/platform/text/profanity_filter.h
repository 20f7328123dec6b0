// Says whether a text that a player typed contains bad language. Reach it with PerGame<ProfanityFilter>().
//
// It reads a text as the eye does, by Unicode's own rules: through case, accents, full-width, small capital and other
// dressed-up letters (compatibility folding), letters of every script that look Latin (the confusables' skeletons),
// digits and signs written for letters, unseen characters, stretched letters and spacing. It compares whole words, so
// that a name that merely holds a bad word inside a longer one passes, and so do harmless phrases that hold one as a
// word.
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
        // Bad as a word and at either end of a longer one, as in "bullshit"; and bad only as a word of their own.
        std::vector<std::string> inCompounds, wholeWords;
        // Harmless words that start or end with an entry of `inCompounds`.
        std::vector<std::string> innocent;
        // Harmless as a whole, although a word of them is bad alone, as in "magna cum laude".
        std::vector<std::string> innocentPhrases;

        JSON_FIELDS(inCompounds, wholeWords, innocent, innocentPhrases)
    };

    bool IsBadWord(std::string word) const;

    WordLists lists;
    std::vector<std::vector<std::string>> harmlessPhrases;
};

}  // namespace torvane
