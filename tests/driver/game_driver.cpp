/*
 * Runs a Game frame by frame on a virtual clock and plays it through the pointer and keyboard
 * calls of its Canvas. Launch builds the game, subscribes to its errors, sounds and events, and
 * applies the planted values; RunFrame then moves it on by a sixtieth of a second. Waiting,
 * tapping and dragging are built from these frames and take no real time of their own. Kill stores
 * the clock in the options, so the next start continues from there. A GL display is made only when
 * something is drawn, and outlives restarts.
 */
#include "driver/game_driver.h"

#include <chrono>

#include <fmt/chrono.h>
#include <fmt/ranges.h>
#include <strings.h>
#include <time.h>

#include "core/scene_names.h"
#include "platform/audio/mixer.h"
#include "platform/host/deep_links.h"
#include "platform/host/display.h"
#include "platform/http/http_client.h"
#include "platform/services/device/build_settings.h"
#include "platform/storage/local_store.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr const char* kLoginButton = "DeviceLogin";
constexpr int kMostScrollDrags = 60;
constexpr int kJpegQuality = 90;

// Rounds to the nearest frame: 0.25 s are 15 frames, and 0.001 s are none, so callers that need at
// least one must see to it.
long long FramesIn(double seconds) {
    return std::llround(seconds / kFrame);
}

// Takes the nearest rank: of 10 values, a share of 0.5 gives the 5th smallest and 0.99 the
// largest. The list must not be empty and the share must be above zero, or the index wraps around.
// The copy leaves the caller's order alone.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(std::ceil(share * values.size())) - 1];
}

double ProcessCpuMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

}  // namespace

GameDriver::GameDriver(GameOptions givenOptions) : options(std::move(givenOptions)) {
    options.services.isScripted = true;
    // The options are declared before the temporary folder, so its path can only be taken here in
    // the body, when all members exist.
    if (options.services.dataFolder.empty()) options.services.dataFolder = temporaryFolder.Path();
    if (!options.runtime.startUnixSeconds) options.runtime.startUnixSeconds = kDefaultDate;
}

GameDriver::~GameDriver() {
    // The game is the last member declared and so the first destroyed; it goes while the display
    // still exists and is current. Kill keeps the same order.
    if (display) display->MakeCurrent();
}

void GameDriver::Plant(const std::string& key, const std::string& text) {
    // Key and text are captured by value, because the store is written only at the next launch.
    plants.emplace_back([=](LocalStore& store) { store.SetString(key, text); });
}

void GameDriver::Plant(const std::string& key, int number) {
    plants.emplace_back([=](LocalStore& store) { store.SetInt(key, number); });
}

void GameDriver::Launch() {
    if (game) throw DriverError("the game is running already");
    game = std::make_unique<Game>(options);
    // The records are kept in the driver, not in the game, so they go on growing across restarts.
    game->runtime.errorLogged.Subscribe(subscriptions, [this](const std::string& text) { errors.push_back(text); });
    GameMixer().clipPlayed.Subscribe(subscriptions, [this](const std::string& name) { sounds.push_back(name); });
    Service<EventLog>().reported.Subscribe(subscriptions,
                                           [this](const ReportedEvent& event) { events.push_back(event); });
    if (!options.services.timeUrl) AnswerNetworkDate();
    // The list is emptied before it is applied, so a planted value is written once and a later
    // restart does not overwrite what the game saved since.
    for (const auto& plant : std::exchange(plants, {})) plant(LocalStore::Instance());
}

void GameDriver::AnswerNetworkDate() {
    HttpClient::Instance().AnswerLocally(BuildSettings::Instance().timeUrl, [] {
        // The date is taken from the virtual clock when the answer is made, not when it is
        // registered. At the default start it reads "Mon, 03 Mar 2025 12:00:00 GMT".
        const std::string date = fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(Time().UnixSeconds()));
        return HttpResponse{.status = 200, .headers = {{"date", date}}};
    });
}

void GameDriver::Start() {
    Launch();
    RunFrame();
}

void GameDriver::LogIn() {
    const auto isIn = [] { return Scenes().IsLoaded(kMainScene); };
    // A stored login goes through by itself.
    WaitUntil([&] { return isIn() || CanTap(kLoginButton); }, "the login options");
    // After a stored login there may be no button left, and Tap would wait for it in vain and
    // fail.
    if (!isIn()) Tap(kLoginButton);
    WaitUntil(isIn, "the main scene");
    // The scene can be loaded while the cover is still active, so this is a wait of its own.
    WaitUntil([] { return !UIManager::Instance().LoadingCover().IsActive(); }, "the loading cover to fade");
}

void GameDriver::Quit() {
    MakeCurrent().Quit();
    Kill();
}

void GameDriver::Kill() {
    MakeCurrent();
    // Must be read while the game still exists. The added second makes the next run begin later
    // than this one ended.
    options.runtime.startUnixSeconds = Time().UnixSeconds() + 1;
    // Otherwise the link of the first launch would be opened again at each restart.
    options.services.launchLink.clear();
    if (display) display->MakeCurrent();
    game.reset();
}

void GameDriver::Restart(double secondsAway) {
    // The game may have been stopped already. Quit sets the next start to one second after the
    // end, so an absence of 60 starts the new game 61 seconds later.
    if (game) Quit();
    *options.runtime.startUnixSeconds += std::llround(secondsAway);
    Start();
    LogIn();
}

Runtime& GameDriver::MakeCurrent() {
    if (!game) throw DriverError("the game is not running");
    game->runtime.MakeCurrent();
    return game->runtime;
}

Canvas& GameDriver::CurrentScreen() {
    MakeCurrent();
    return GetCanvas();
}

void GameDriver::RunFrame() {
    Runtime& runtime = MakeCurrent();
    runtime.RunFrame(kFrame);
    frameRan.Raise();
    // Quit destroys the game, so `runtime` and any Canvas reference a caller holds are dead after
    // such a frame. Wait therefore checks `game` before each one.
    if (runtime.IsQuitRequested()) Quit();
}

void GameDriver::Wait(double seconds) {
    for (auto frames = FramesIn(seconds); frames > 0 && game; --frames) RunFrame();
}

void GameDriver::WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
    MakeCurrent();
    // The condition is checked before each frame, so one that holds already costs none, and once
    // more after the last. The default of 30 s allows 1'800 frames.
    for (auto frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) Fail(fmt::format("waited {} s for {}", seconds, what));
        RunFrame();
        // Throws if the game quit during that frame, before the condition can look into a game
        // that is gone.
        MakeCurrent();
    }
}

void GameDriver::WaitFor(const std::string& name, double seconds) {
    WaitUntil([&] { return CanTap(name) || HasText(name); }, '\'' + name + '\'', seconds);
}

void GameDriver::Away(double seconds) {
    Runtime& runtime = MakeCurrent();
    runtime.SetFocused(false);
    runtime.SetPaused(true);
    // The calendar jumps while the game is paused and out of focus, so it meets the new date on
    // its return, as after a real absence.
    runtime.clock.SkipCalendar(seconds);
    runtime.SetPaused(false);
    runtime.SetFocused(true);
    RunFrame();
}

void GameDriver::OpenLink(const std::string& url) {
    MakeCurrent();
    DeepLinks::Instance().Deliver(url);
    RunFrame();
}

ScreenDescription GameDriver::Screen() {
    return CurrentScreen().Describe();
}

// A name must match exactly and wins over any text. The text is tried only when no name fits, as a
// whole but in any case. Of several matches the first in the list is taken.
std::optional<TouchTarget> GameDriver::Find(const std::string& name) {
    const std::vector<TouchTarget> targets = Screen().targets;
    auto found = std::ranges::find(targets, name, &TouchTarget::name);
    if (found == targets.end()) {
        found = std::ranges::find_if(
            targets, [&](const TouchTarget& target) { return strcasecmp(target.text.c_str(), name.c_str()) == 0; });
    }
    return found == targets.end() ? std::nullopt : std::optional(*found);
}

bool GameDriver::HasText(const std::string& part) {
    return std::ranges::any_of(Screen().texts, [&](const std::string& text) { return text.find(part) != text.npos; });
}

void GameDriver::Tap(const std::string& name, double seconds) {
    WaitUntil([&] { return CanTap(name); }, "the target '" + name + '\'', seconds);
    // Some targets, such as cars on the map, never come to rest.
    std::optional<TouchTarget> target = Find(name);
    // Gives the target up to 30 frames to settle, which means moving less than half a pixel in one
    // frame. One that keeps moving is tapped where it was last seen.
    for (auto frames = FramesIn(0.5); frames > 0; --frames) {
        const std::optional<TouchTarget> before = target;
        RunFrame();
        target = Find(name);
        if (before && target && glm::distance(before->point, target->point) < 0.5f) break;
    }
    if (!target) Fail("the target '" + name + "' went away");
    Tap(target->point);
}

TouchTarget GameDriver::ScrollTo(const std::string& name) {
    // These are the ways the finger moves: dragging up brings the lower rows into view. Sideways
    // drags come last, for lists that run across.
    for (const Vec2 direction : {Vec2(0, -1), Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0)}) {
        for (const TouchTarget& list : Screen().targets) {
            if (list.kind != "list") continue;
            for (int drags = 0; drags < kMostScrollDrags && !CanTap(name); ++drags) {
                const std::vector<std::string> before = Screen().texts;
                Drag(list.point, list.point + direction * list.size * 0.45f);
                Wait(0.4);
                // If a drag changed no text, the end of the list is reached and the next list or
                // direction is tried.
                if (Screen().texts == before) break;
            }
        }
    }
    if (const auto target = Find(name)) return *target;
    Fail("no list holds the target '" + name + '\'');
}

void GameDriver::Tap(Vec2 pixel) {
    pointer = pixel;
    // No frame runs between down and up, unlike Press followed by Release, so the touch begins and
    // ends within one frame.
    CurrentScreen().PointerDown(pixel);
    Release();
}

void GameDriver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    const auto frames = std::max(FramesIn(seconds), 1LL);
    // One step for each frame; 0.25 s make 15, and the last fraction, 15/15, lands exactly on
    // `to`.
    for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
    Wait(0.25);
    Release();
}

void GameDriver::Press(Vec2 pixel) {
    pointer = pixel;
    CurrentScreen().PointerDown(pixel);
    RunFrame();
}

void GameDriver::Move(Vec2 pixel) {
    pointer = pixel;
    CurrentScreen().PointerMove(pixel);
    RunFrame();
}

void GameDriver::Release() {
    // The finger lifts where Tap, Press or Move last put it, so each of them must store its pixel.
    CurrentScreen().PointerUp(pointer);
    RunFrame();
}

void GameDriver::Pinch(float factor) {
    CurrentScreen().Pinch(factor);
    RunFrame();
}

void GameDriver::Type(const std::string& text) {
    CurrentScreen().TypeText(text);
    RunFrame();
}

void GameDriver::PressKey(Key key) {
    CurrentScreen().PressKey(key);
    RunFrame();
}

Display& GameDriver::OffscreenDisplay() {
    if (!display) {
        // The first frame's large drawings are made while GL starts.
        if (game) CurrentScreen().ForeseePictures(nullptr);
        display = std::make_unique<Display>(Display::Kind::Offscreen, options.windowSize);
    }
    return *display;
}

void GameDriver::Shot(const std::filesystem::path& file) {
    Canvas& screen = CurrentScreen();
    const Bitmap frame = OffscreenDisplay().Capture([&](Painter& painter) { screen.Draw(painter); });
    // Only the exact extension .jpg gives a JPEG; any other, .jpeg and .JPG included, is written
    // as PNG.
    const bool written = file.extension() == ".jpg" ? WriteJpeg(frame, file, kJpegQuality) : WritePng(frame, file);
    if (!written) throw DriverError("cannot write " + file.string());
}

void GameDriver::Draw() {
    Canvas& screen = CurrentScreen();
    OffscreenDisplay().Present([&](Painter& painter) { screen.Draw(painter); });
}

// Measures real time with a steady clock, while the game itself still advances by a sixtieth of a
// second each frame.
BenchResult GameDriver::Bench(double seconds) {
    using WallClock = std::chrono::steady_clock;
    const auto millisecondsSince = [](WallClock::time_point start) {
        return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    };
    const auto draw = [this](Painter& painter) { CurrentScreen().Draw(painter); };
    // A game that had been drawing all along would have its shaders and pictures ready.
    OffscreenDisplay().Capture(draw);

    std::vector<double> logic, whole;
    // Taken after the drawing that makes ready, so the cost of starting GL does not enter the
    // average.
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto frames = std::max(FramesIn(seconds), 1LL); frames > 0; --frames) {
        const auto start = WallClock::now();
        RunFrame();
        // Both times run from the same start, so the whole frame includes the logic.
        logic.push_back(millisecondsSince(start));
        Draw();
        whole.push_back(millisecondsSince(start));
    }
    const double cpu = (ProcessCpuMilliseconds() - cpuBefore) / static_cast<double>(whole.size());
    // Medians, so that a few slow frames do not shift them; the 99th percentile shows those. With
    // fewer than 100 frames it is the slowest one.
    return {Percentile(logic, 0.5), Percentile(whole, 0.5), Percentile(whole, 0.99), cpu,
            static_cast<long long>(whole.size()) + 1};
}

void GameDriver::ClearRecords() {
    events.clear();
    sounds.clear();
    errors.clear();
}

void GameDriver::Fail(const std::string& problem) {
    // Needs a running game; without one, Screen throws its own DriverError and `problem` is not
    // reported.
    const ScreenDescription screen = Screen();
    std::vector<std::string> targets;
    for (const TouchTarget& target : screen.targets) {
        targets.push_back(target.text.empty() ? target.name : fmt::format("{} '{}'", target.name, target.text));
    }
    throw DriverError(fmt::format("{}. Targets: {}. Texts: {}. Errors: {}", problem, fmt::join(targets, ", "),
                                  fmt::join(screen.texts, " | "), fmt::join(errors, " | ")));
}

}  // namespace torvane
