#include "platform/text/profanity_filter.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

TEST(ProfanityFilter, SeesThroughDisguisesAndSparesInnocentNames) {
    Runtime runtime;
    const ProfanityFilter filter;
    for (const char* name : {"Shit Cars", "BULLSHIT", "sh1t", "$hit", "shiiiit", "s.h.i.t", "Shït", "Big Ass", "a55"}) {
        EXPECT_TRUE(filter.ContainsProfanity(name)) << name;
    }
    for (const char* name : {"", "Torvane", "Classic", "Bass Motors", "As New", "Scunthorpe", "Peacock", "Route 455",
                             "Cars Hit", "Żółć", "\xFF\xC3"}) {
        EXPECT_FALSE(filter.ContainsProfanity(name)) << name;
    }
}

}  // namespace
}  // namespace torvane
