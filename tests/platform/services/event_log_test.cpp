/*
 * Writes far more events than the log may hold, then checks the size of the current file and of
 * its ".old" companion, and that the newest event survived.
 */
#include "platform/services/reporting/event_log.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace torvane {
namespace {

TEST(EventLogTest, KeepsTheNewestEventsOneToALineWithinItsSize) {
    const TemporaryFolder folder;
    EventLog log(folder / "events.jsonl", 500);
    for (int i = 0; i < 100; ++i)
        log.Write({.name = "tag", .value = "two\nlines " + std::to_string(i), .parameters = "{}"});

    // The 100 events come to about 7,700 bytes, so older ones must be dropped.
    EXPECT_LE(std::filesystem::file_size(folder / "events.jsonl"), 500);
    EXPECT_LE(std::filesystem::file_size(folder / "events.jsonl.old"), 500);
    std::ifstream file(folder / "events.jsonl");
    std::string last;
    for (std::string line; std::getline(file, line);) last = line;
    EXPECT_EQ(last, R"({"channel":"tracker","name":"tag","value":"two\nlines 99","parameters":"{}"})");
}

}  // namespace
}  // namespace torvane
