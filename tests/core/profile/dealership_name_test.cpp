/*
 * Checks that adding a number to a dealership name and taking it off again gives back the same
 * name, and which endings count as such a number.
 */
#include "core/profile/dealership_name.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

TEST(DealershipName, TheNumberThatTheBackendNeedsIsAddedAndTakenOffInOnePlace) {
    const Runtime runtime;
    for (const char* name : {"Torvane", "", " #", "Cars #12", "José's ☕"}) {
        SCOPED_TRACE(name);
        const std::string numbered = WithNameNumber(name);
        // The ending is a space, a # and eight digits, 10 bytes in all; sizes are in bytes, so
        // accented letters do not disturb the sum.
        EXPECT_EQ(numbered.size(), std::string_view(name).size() + 10);
        EXPECT_EQ(WithoutNameNumber(numbered), name);
    }
    // Nine digits or a missing space leave the name whole, and of two endings just the last goes.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Torvane #123456789", "Torvane #123456789"},
        {"Torvane#12345678", "Torvane#12345678"},
        {"A #12345678 #87654321", "A #12345678"},
        {" #12345678", ""},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(WithoutNameNumber(name), shown) << name;
}

}  // namespace
}  // namespace torvane
