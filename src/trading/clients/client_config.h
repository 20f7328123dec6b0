// What clients say. Reached through Config<ClientConfig>().
#pragma once

#include "platform/json/config.h"

namespace torvane {

// A new kind of line has to be entered in three places: as a field, in JSON_FIELDS and in the list
// that Validate walks.
struct ClientConfig {
    static constexpr const char* kFile = "config/clients.json";
    using Lines = std::vector<std::string>;

    Lines initialMessages;  // The budget is added to the end.
    Lines exitUnhappyMessages, exitHappyMessages, exitNeutralMessages;
    Lines marketValueTooLowMessages, priceToValueTooHighMessages, carNotMatchingMessages, overBudgetMessages;

    JSON_FIELDS(initialMessages, exitUnhappyMessages, exitHappyMessages, exitNeutralMessages, marketValueTooLowMessages,
                priceToValueTooHighMessages, carNotMatchingMessages, overBudgetMessages)
    void Validate(const JsonArchive& json) const {
        // Walks pointers, so no list is copied. ClientComponent picks a random line without
        // checking for an empty list, and relies on this rule.
        for (const Lines* lines :
             {&initialMessages, &exitUnhappyMessages, &exitHappyMessages, &exitNeutralMessages,
              &marketValueTooLowMessages, &priceToValueTooHighMessages, &carNotMatchingMessages, &overBudgetMessages})
            json.Require(!lines->empty(), "every kind of remark needs a line");
    }
};

}  // namespace torvane
