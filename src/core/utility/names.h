// First names for the harbour's bidders.
#pragma once

#include "platform/json/json.h"

namespace torvane {

struct NamesConfig {
    static constexpr const char* kFile = "config/names.json";

    std::vector<std::string> maleNames;
    std::vector<std::string> femaleNames;

    JSON_FIELDS(maleNames, femaleNames)
    void Validate(const JsonArchive& json) const {
        // GetRandomName picks from either list without checking its size, and a pick needs at
        // least one entry, so the condition is set here.
        json.Require(!maleNames.empty() && !femaleNames.empty(), "both lists need names");
    }
};

namespace Utility {
std::string GetRandomName(bool isMale);
}

}  // namespace torvane
