/*
 * Turns one line of text into a call on the GameDriver and the outcome into one line of JSON.
 * AnswerCommand splits the line into a command and its Arguments, and Answer tries the plain
 * actions in Act before the commands that return data. Problems travel as exceptions up to
 * AnswerCommand, which answers with an error object, so a bad line does not end the session.
 * Arguments are checked in full before the driver is called.
 */
#include "driver/driver_protocol.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "driver/game_driver.h"

namespace torvane {
namespace {

using Json = nlohmann::ordered_json;

// In seconds, as is the absence below. At 60 frames a second this makes 6e8 frames, which a frame
// counter of type long long holds easily.
constexpr double kLongestWait = 1e7;
constexpr double kLongestAbsence = 1e10;
constexpr double kFarthestPixel = 1e5;

// What follows the command's name. Each command takes all of it at once, so that a bad line does nothing.
class Arguments {
public:
    explicit Arguments(std::string text) : text(std::move(text)) {}

    // With a count of zero nothing is read and the range plays no part; what remains is the check
    // that no word follows.
    void None() const { Numbers(0, 0, 0); }
    double Number(double lowest, double highest) const { return Numbers(1, lowest, highest)[0]; }
    Vec2 Point() const {
        const std::vector<double> numbers = Numbers(2, -kFarthestPixel, kFarthestPixel);
        return Vec2(numbers[0], numbers[1]);
    }
    // Gives the whole rest of the line, spaces included, so names of several words need no quotes.
    // The reference lives as long as this object.
    const std::string& Text() const {
        if (text.empty()) throw DriverError("expected an argument");
        return text;
    }

private:
    // Succeeds only when exactly `count` numbers are there, each within the range, and nothing but
    // white space follows. For a point, "12 30" passes, while "12", "12 30 5" and "12 30x" all
    // throw.
    std::vector<double> Numbers(std::size_t count, double lowest, double highest) const {
        std::istringstream stream(text);
        std::vector<double> numbers(count);
        bool sound = true;
        for (double& number : numbers) sound = sound && stream >> number && number >= lowest && number <= highest;
        if (std::string extra; sound && !(stream >> extra)) return numbers;
        if (count == 0) throw DriverError("expected no argument");
        throw DriverError(
            fmt::format("expected {} from {} to {}", count == 1 ? "a number" : "X and Y", lowest, highest));
    }

    std::string text;
};

Json DescribeScreen(GameDriver& driver) {
    const ScreenDescription screen = driver.Screen();
    Json targets = Json::array();
    for (const TouchTarget& target : screen.targets) {
        // A list of name and value pairs becomes a JSON object, while the four bare numbers of a
        // box below become an array.
        targets.push_back({{"name", target.name},
                           {"text", target.text},
                           {"kind", target.kind},
                           {"x", std::lround(target.point.x)},
                           {"y", std::lround(target.point.y)},
                           {"w", std::lround(target.size.x)},
                           {"h", std::lround(target.size.y)}});
    }
    Json boxes = Json::array();
    for (const Rect& box : screen.textBoxes)
        boxes.push_back({std::lround(box.x), std::lround(box.y), std::lround(box.w), std::lround(box.h)});
    const std::optional<std::string> view = driver.View();
    return {{"view", view ? Json(*view) : Json()},
            {"texts", screen.texts},
            {"boxes", boxes},
            {"cut", screen.cutTexts},
            {"targets", targets}};
}

Json TakeRecords(GameDriver& driver) {
    Json events = Json::array();
    // Each event is parsed again so that it nests as an object and not as a quoted string.
    for (const ReportedEvent& event : driver.Events()) events.push_back(Json::parse(event.ToJsonLine()));
    Json answer{{"events", events}, {"sounds", driver.Sounds()}, {"errors", driver.Errors()}};
    // Clearing comes last, since the accessors return references to the driver's own lists. Each
    // record is thus handed over once, and if building the answer throws, none is lost.
    driver.ClearRecords();
    return answer;
}

Key KeyNamed(const std::string& name) {
    if (name == "backspace") return Key::Backspace;
    if (name == "enter") return Key::Enter;
    throw DriverError("expected backspace or enter");
}

// False when there is no such action.
bool Act(GameDriver& driver, const std::string& command, const Arguments& arguments) {
    // Only the chosen action runs, so the arguments are read as that command needs them. In the
    // entries with a comma, None() throws before the driver is touched. "tap" takes a point,
    // "touch" a target's name or text.
    const std::map<std::string, std::function<void()>> actions{
        {"wait", [&] { driver.Wait(arguments.Number(0, kLongestWait)); }},
        {"tap", [&] { driver.Tap(arguments.Point()); }},
        {"press", [&] { driver.Press(arguments.Point()); }},
        {"move", [&] { driver.Move(arguments.Point()); }},
        {"release", [&] { arguments.None(), driver.Release(); }},
        {"pinch", [&] { driver.Pinch(static_cast<float>(arguments.Number(0.001, 1000))); }},
        {"type", [&] { driver.Type(arguments.Text()); }},
        {"key", [&] { driver.PressKey(KeyNamed(arguments.Text())); }},
        {"touch", [&] { driver.Tap(arguments.Text()); }},
        {"until", [&] { driver.WaitFor(arguments.Text()); }},
        {"scroll", [&] { driver.ScrollTo(arguments.Text()); }},
        {"away", [&] { driver.Away(arguments.Number(-kLongestAbsence, kLongestAbsence)); }},
        {"link", [&] { driver.OpenLink(arguments.Text()); }},
        {"shot", [&] { driver.Shot(arguments.Text()); }},
        {"restart", [&] { arguments.None(), driver.Restart(); }},
        {"quit", [&] { arguments.None(), driver.Quit(); }},
    };
    const auto action = actions.find(command);
    if (action != actions.end()) action->second();
    return action != actions.end();
}

Json Answer(GameDriver& driver, const std::string& command, const Arguments& arguments) {
    if (Act(driver, command, arguments)) return {{"ok", true}};
    if (command == "bench") {
        // A duration of 0 is allowed and still measures one frame.
        const BenchResult result = driver.Bench(arguments.Number(0, kLongestWait));
        return {{"logic_ms", result.logicMs},
                {"frame_ms", result.frameMs},
                {"frame_p99_ms", result.frameP99Ms},
                {"cpu_ms", result.cpuMs}};
    }
    // The name is checked before the arguments, so a mistyped command is reported as unknown even
    // when words follow it.
    if (command != "screen" && command != "events" && command != "profile") {
        throw DriverError("unknown command '" + command + '\'');
    }
    arguments.None();
    if (command == "screen") return DescribeScreen(driver);
    if (command == "events") return TakeRecords(driver);
    const std::optional<std::string> profile = driver.ProfileDocument();
    if (!profile) throw DriverError("no profile is loaded yet");
    return Json::parse(*profile);
}

}  // namespace

std::string AnswerCommand(GameDriver& driver, const std::string& line) {
    std::istringstream stream(line);
    std::string command, rest;
    stream >> command;
    // Drops the one character after the command; further spaces belong to the argument. With
    // nothing after the command, getline fails and `rest` stays empty.
    stream.ignore();
    // Stopping at a carriage return keeps it out of the argument when lines end in CR LF: "touch
    // Play" with CR LF still asks for "Play".
    std::getline(stream, rest, '\r');

    Json answer;
    try {
        answer = Answer(driver, command, Arguments(rest));
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // because dump would otherwise throw here, outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace torvane
