// Plays the whole game, as shipped, on a virtual clock and through the real hit test. A test or the drive program owns
// one. What cannot be done throws DriverError, which says what is on the screen. See docs/driver.md.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/services/reporting/event_log.h"
#include "platform/widgets/canvas.h"
#include "support/temporary_folder.h"

namespace torvane {

class Display;
class LocalStore;
struct PlayerProfile;

struct DriverError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct BenchResult {
    double logicMs = 0, frameMs = 0, frameP99Ms = 0;
    // The process's CPU time over every thread, GL's rasterisers too, for each frame on average.
    double cpuMs = 0;
    // Drawn, with the one that is drawn first to make ready.
    long long frames = 0;
};

class GameDriver {
public:
    // Monday 3 March 2025, noon UTC.
    static constexpr std::int64_t kDefaultDate = 1'741'003'200;
    // For this many days, StartReadyToPlay keeps the daily wheel from opening over the map.
    static constexpr int kDaysWithoutWheel = 30;
    static constexpr double kPatience = 30;

    // With no data folder in the options it plays in a temporary one. Nothing runs before one of the Starts.
    explicit GameDriver(GameOptions options = {});
    ~GameDriver();

    // Writes to the local store at the next start, before the first frame.
    void Plant(const std::string& key, const std::string& text);
    void Plant(const std::string& key, int number);

    // Up to the first frame of the splash screen.
    void Start();
    // From the splash screen into the game.
    void LogIn();
    // Logged in and on the map, with the tutorial and the features' introductions done. `edit` changes the profile
    // before it is loaded.
    void StartReadyToPlay(const std::function<void(PlayerProfile&)>& edit = {});
    // As closing the window does.
    void Quit();
    // As the system does to a game that it kills: it stops where it is, and saves nothing more.
    void Kill();
    // Quits, stays away, starts on the same data and logs in.
    void Restart(double secondsAway = 0);
    bool IsRunning() const { return game != nullptr; }
    // With several games in one test, makes Instance() and the like look in this one. Playing it does so too.
    Runtime& MakeCurrent();

    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds = kPatience);
    // For a target, or a text that contains this.
    void WaitFor(const std::string& name, double seconds = kPatience);
    void Away(double seconds);
    void OpenLink(const std::string& url);

    ScreenDescription Screen();
    // The main view; nothing before the game's scenes are in.
    std::optional<std::string> View();
    // A reachable target by its name, or else by its text in any case.
    std::optional<TouchTarget> Find(const std::string& name);
    bool CanTap(const std::string& name) { return Find(name).has_value(); }
    // Whether a visible text contains this.
    bool HasText(const std::string& part);
    // The profile as it is in memory; nothing before it is loaded.
    std::optional<std::string> ProfileDocument();

    // Waits until the target is reachable and at rest.
    void Tap(const std::string& name, double seconds = 10);
    // Drags the lists, down and then up, until the target is reachable.
    TouchTarget ScrollTo(const std::string& name);
    // In window pixels. A drag ends at rest, so that nothing coasts on.
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release();
    void Pinch(float factor);
    void Type(const std::string& text);
    void PressKey(Key key);

    void Shot(const std::filesystem::path& file);
    // Draws the frame to completion.
    void Draw();
    BenchResult Bench(double seconds);
    // Throws DriverError with the problem and what is on the screen.
    [[noreturn]] void Fail(const std::string& problem);

    // All since the last ClearRecords, across restarts.
    const std::vector<ReportedEvent>& Events() const { return events; }
    const std::vector<std::string>& Sounds() const { return sounds; }
    const std::vector<std::string>& Errors() const { return errors; }
    void ClearRecords();

    const std::filesystem::path& DataFolderPath() const { return options.services.dataFolder; }
    glm::ivec2 WindowSize() const { return options.windowSize; }

    Event<> frameRan;

private:
    Canvas& CurrentScreen();
    Display& OffscreenDisplay();
    void RunFrame();
    void Launch();
    void AnswerNetworkDate();

    GameOptions options;
    TemporaryFolder temporaryFolder;
    std::unique_ptr<Display> display;
    std::vector<std::function<void(LocalStore&)>> plants;
    std::vector<ReportedEvent> events;
    std::vector<std::string> sounds, errors;
    Vec2 pointer{0};
    Owner subscriptions;
    std::unique_ptr<Game> game;
};

}  // namespace torvane
