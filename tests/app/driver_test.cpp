/*
 * Sends command lines to AnswerCommand, reads the JSON that comes back and compares it with the
 * state of the game behind it. The fixture starts a game for each of its tests. Parsing throws on
 * malformed JSON, so a broken answer fails a test even where no field is checked. The command line
 * test at the end needs no game.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "driver/driver_protocol.h"
#include "driver/game_driver.h"
#include "platform/runtime/log.h"

namespace torvane {
namespace {

using testing::HasSubstr;

class DriverTest : public testing::Test {
protected:
    DriverTest() { game.Start(); }

    nlohmann::json Ask(const std::string& line) { return nlohmann::json::parse(AnswerCommand(game, line)); }

    GameDriver game;
};

TEST_F(DriverTest, ABadLineIsAnsweredWithAnErrorAndDoesNothing) {
    // The frame counter shows that nothing ran: a refused wait must not advance the game by even
    // one frame.
    const auto frame = Time().Frame();
    for (const char* line : {"", "dance", "\xFF", "wait", "wait -1", "wait nan", "wait 1 2", "tap 5", "tap a b",
                             "pinch 0", "quit now", "screen 1", "shot /no/such/folder/a.png", "profile"}) {
        EXPECT_TRUE(Ask(line).contains("error")) << line;
    }
    EXPECT_EQ(Time().Frame(), frame);
}

TEST_F(DriverTest, WaitingRunsFramesAndBeingAwayMovesTheCalendarAlone) {
    Ask("wait 2");
    Ask("away 3600");
    EXPECT_NEAR(Time().RealTime(), 2, 0.1);
    // Two seconds of waiting and 3600 of being away make 3602 on the calendar, while real time has
    // moved by the 2 alone.
    EXPECT_EQ(Time().UnixSeconds(), GameDriver::kDefaultDate + 3602);
    EXPECT_FALSE(Runtime::Current().IsPaused());
}

TEST_F(DriverTest, EventsAreHandedOverOnce) {
    // The byte is not valid UTF-8, which the JSON library refuses to write by default, so the
    // message needs treatment before it can be part of an answer.
    LogError("broken \xFF");
    EXPECT_THAT(Ask("events")["errors"].at(0).get<std::string>(), HasSubstr("broken"));
    EXPECT_TRUE(Ask("events")["errors"].empty());
}

TEST_F(DriverTest, DrawsShotsAndBenches) {
    // The blank in the name checks that the path is not cut off at the first space.
    const std::filesystem::path file = game.DataFolderPath() / "a shot.png";
    EXPECT_EQ(Ask("shot " + file.string())["ok"], true);
    EXPECT_TRUE(std::filesystem::exists(file));
    const nlohmann::json bench = Ask("bench 0.1");
    // A whole frame includes its logic, so it must take longer than the logic alone.
    EXPECT_GT(bench["frame_ms"], bench["logic_ms"]);
    EXPECT_GE(bench["frame_p99_ms"], bench["frame_ms"]);
}

TEST_F(DriverTest, ADataFolderServesOneGameAtATime) {
    // The second game is refused while the first holds the folder. It can start only after the
    // quit has released it.
    GameDriver second({.services = {.dataFolder = game.DataFolderPath()}});
    EXPECT_THROW(second.Start(), std::runtime_error);
    EXPECT_EQ(Ask("quit")["ok"], true);
    EXPECT_TRUE(Ask("screen").contains("error"));
    EXPECT_NO_THROW(second.Start());
}

TEST(CommandLine, RefusesBadOptions) {
    // The program's name comes first, as in main, so the option under test is the second argument.
    // An accepted option returns nothing, a refused one returns 2.
    const auto parse = [](const char* name, const char* value, GameOptions& options) {
        const char* arguments[] = {"torvane", name, value};
        return ParseCommandLine(3, arguments, options);
    };
    GameOptions options;
    EXPECT_EQ(parse("--size", "720x1560", options), std::nullopt);
    EXPECT_EQ(options.windowSize, glm::ivec2(720, 1560));
    for (const auto& [name, value] : {std::pair("--size", "720"),
                                      {"--size", "0x0"},
                                      {"--size", "720x960x2"},
                                      {"--time-url", "file:///etc"},
                                      {"--data-dir", ""},
                                      {"--fast", "1"}}) {
        EXPECT_EQ(parse(name, value, options), 2) << name << ' ' << value;
    }
}

}  // namespace
}  // namespace torvane
