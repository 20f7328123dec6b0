// torvane-figures first-frame LAUNCH_TIME: prints the milliseconds from the launch to the game's first frame.
// torvane-figures BARE_MS BARE_MB FIRST_FRAME_MS: measures the rest of the game's speed and memory, and weighs them all
// against their goals. scripts/bench runs both, and the bare window, and gives the second the middle of several runs.
// torvane-figures views: only the frames of the main views, named with the number of cores that the game may use, so
// that a run held to fewer cores (taskset) can stand beside the whole one.
// torvane-figures large: the frames of the map, still, dragged and pinched, and of a car in focus, in a window of a
// large phone's pixels.
#include <sched.h>

#include "driver/monkey.h"
#include "figures/measures.h"
#include "map/cars/map_car.h"
#include "map/town/map_manager.h"
#include "platform/scene3d/scene_renderer.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

constexpr double kSecondsInEachView = 5;
constexpr int kDrawnInputs = 200, kTourInputs = 1500;
constexpr int kHoursInADay = 24, kInputsAnHour = 150;
constexpr glm::ivec2 kLargePhone{1080, 1920};
// It would end the game that is being measured.
const std::vector<std::string> kSpared{"account-delete"};

// The CPU time of a frame summed over every thread, software GL's included, that each main view may cost at most, at
// rest: half of what each cost when every frame was drawn whole, and 8 ms for the town.
double CpuGoalMilliseconds(UIManager::View view) {
    using enum UIManager::View;
    switch (view) {
        case Missions:
            return 2.5;
        case Bartering:
            return 3.9;
        case Garage:
            return 3.2;
        case Auctions:
            return 3;
        case Shop:
            return 2.6;
        case Museum:
            return 7.8;
        case Map:
            return 8;
    }
    return 0;
}

int CoresAllowed() {
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
}

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }
    double Lap() {
        const double lap = Milliseconds();
        start = Clock::now();
        return lap;
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

class Figures {
public:
    // Only the main views, or only the large window.
    explicit Figures(bool large)
        : game({.windowSize = large ? kLargePhone : glm::ivec2(540, 960)}),
          cores(fmt::format(" ({} cores)", CoresAllowed())) {
        if (large) {
            MeasureLargeWindow();
            return;
        }
        game.Start();
        game.Draw();
        game.Quit();
        MeasureLoading();
        MeasureViews();
    }

    Figures(double bareMilliseconds, double bareMegabytes, double firstFrameMilliseconds) {
        AtMost("first frame", firstFrameMilliseconds, 2 * bareMilliseconds, "ms");
        // So that loading is measured as it is after the game's start, with GL up.
        game.Start();
        game.Draw();
        game.Quit();
        MeasureLoading();
        MeasureViews();
        MeasureOpenings();
        Monkey(game, {.restarts = false, .spared = kSpared, .trace = [this](const std::string&) { game.Draw(); }})
            .Play(kTourInputs);
        AtMost("memory above the bare window, after a tour", ResidentMegabytes() - bareMegabytes, 80, "MB");
        MeasureADay();
    }

    bool AllMet() const { return allMet; }

private:
    // The virtual clock skips the fixed waits, and leaves the work.
    void MeasureLoading() {
        const Stopwatch watch;
        StartFrom(game, StartingSave::Advanced);
        game.Draw();
        AtMost("loading the game scenes", watch.Milliseconds(), 500, "ms");
    }

    void MeasureViews() {
        using enum UIManager::View;
        for (const UIManager::View view : {Missions, Bartering, Garage, Auctions, Shop, Museum, Map}) {
            const std::string name = NameOf(view) + cores;
            const double slowest = SlowestFrameOf([&] {
                UIManager::Instance().SetView(view, "Bench");
                game.Wait(1);
            });
            const SceneRenderer::Work before = SceneRenderer::WorkDone();
            const BenchResult result = game.Bench(kSecondsInEachView);
            const SceneRenderer::Work after = SceneRenderer::WorkDone();
            AtMost(name + ": slowest frame while opening", slowest, 50, "ms");
            AtMost(name + ": 99 % of frames", result.frameP99Ms, 16.7, "ms");
            AtMost(name + ": logic", result.logicMs, 1, "ms");
            AtMost(name + ": CPU a frame, all threads", result.cpuMs, CpuGoalMilliseconds(view), "ms");
            // Counts that the machine's load leaves alone, for comparing two builds on a busy machine.
            const double frames = static_cast<double>(result.frames);
            if (after.draws > before.draws) {
                Count(name + ": 3D draws a frame", static_cast<double>(after.draws - before.draws) / frames);
                Count(name + ": 3D triangles a frame",
                      static_cast<double>(after.triangles - before.triangles) / frames);
                Count(name + ": 3D state changes a frame",
                      static_cast<double>(after.stateChanges - before.stateChanges) / frames);
            }
        }
    }

    void MeasureLargeWindow() {
        StartFrom(game, StartingSave::Advanced);
        UIManager::Instance().SetView(UIManager::View::Map, "Bench");
        game.Wait(2);
        const std::string size = fmt::format(" at {}x{}{}", kLargePhone.x, kLargePhone.y, cores);
        AtMost("Map" + size + ": 99 % of frames", game.Bench(kSecondsInEachView).frameP99Ms, 16.7, "ms");
        const Vec2 middle = Vec2(kLargePhone) / 2.0f;
        // Back and forth across a third of the screen, a step a frame.
        AtMost("Map" + size + ", dragged: 99 % of frames", SlowFramesWhile([&](int frame) {
                   if (frame == 0) game.Press(middle);
                   const float phase = static_cast<float>(frame % 120) / 120;
                   game.Move(middle + Vec2(0, kLargePhone.y / 3.0f * (phase < 0.5f ? phase : 1 - phase)));
               }),
               16.7, "ms");
        game.Release();
        AtMost("Map" + size + ", pinched: 99 % of frames",
               SlowFramesWhile([&](int frame) { game.Pinch(frame % 120 < 60 ? 1.01f : 1 / 1.01f); }), 16.7, "ms");
        game.Wait(2);
        MapManager& map = MapManager::Instance();
        if (map.mapCars.empty()) throw std::runtime_error("no car drives on the map");
        map.TryBuyCar(map.mapCars.front());
        game.WaitUntil([&] { return map.isFocusedOnCar && !map.isInTransition; }, "the flight to a car");
        AtMost("A car in focus" + size + ": 99 % of frames", game.Bench(kSecondsInEachView).frameP99Ms, 16.7, "ms");
    }

    // The 99th percentile of the frames, each drawn to the end, of `frames` seconds of input; each input runs a frame.
    double SlowFramesWhile(const std::function<void(int)>& input) {
        std::vector<double> times;
        Owner drawing;
        game.frameRan.Subscribe(drawing, [&] { game.Draw(); });
        for (int frame = 0; frame < kSecondsInEachView * 60; ++frame) {
            Stopwatch watch;
            input(frame);
            times.push_back(watch.Milliseconds());
        }
        std::ranges::sort(times);
        return times[times.size() * 99 / 100];
    }

    void MeasureOpenings() {
        const double slowest =
            SlowestFrameOf([this] { Monkey(game, {.restarts = false, .spared = kSpared}).Play(kDrawnInputs); });
        AtMost("slowest frame of random play", slowest, 50, "ms");
    }

    // A spell of play in every hour. The first half fills the caches.
    void MeasureADay() {
        Monkey monkey(game, {.seed = 2, .restarts = false, .spared = kSpared});
        Owner counting;
        double frames = 0, megabytesAtNoon = 0;
        game.frameRan.Subscribe(counting, [&] { ++frames; });
        const Stopwatch watch;
        for (int hour = 0; hour < kHoursInADay; ++hour) {
            if (hour == kHoursInADay / 2) megabytesAtNoon = ResidentMegabytes();
            monkey.Play(kInputsAnHour);
            game.Away(3600);
        }
        const double speed = frames / 60 / (watch.Milliseconds() / 1000);
        Report("random play without drawing", speed, ">=", 100, "x real time", speed >= 100);
        AtMost("growth over the second half of a day", ResidentMegabytes() - megabytesAtNoon, 2, "MB");
    }

    double SlowestFrameOf(const std::function<void()>& play) {
        Owner drawing;
        Stopwatch watch;
        double slowest = 0;
        game.frameRan.Subscribe(drawing, [&] {
            game.Draw();
            slowest = std::max(slowest, watch.Lap());
        });
        play();
        return slowest;
    }

    void AtMost(const std::string& what, double value, double goal, const char* unit) {
        Report(what, value, "<=", goal, unit, value <= goal);
    }

    void Count(const std::string& what, double value) { fmt::print("{:<56}{:9.0f}\n", what, value); }

    void Report(const std::string& what, double value, const char* relation, double goal, const char* unit, bool met) {
        fmt::print("{:<56}{:9.2f} {} {:6.1f} {:<12}{}\n", what, value, relation, goal, unit, met ? "" : "MISSED");
        std::fflush(stdout);
        allMet &= met;
    }

    GameDriver game;
    std::string cores;
    bool allMet = true;
};

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) try {
    using namespace torvane;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "first-frame") {
        GameDriver game;
        game.Start();
        game.Draw();
        fmt::print("{:.2f}\n", MillisecondsSinceLaunch(arguments[1]));
        return EXIT_SUCCESS;
    }
    if (arguments.size() == 1 && (arguments[0] == "views" || arguments[0] == "large")) {
        return Figures(arguments[0] == "large").AllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (arguments.size() != 3) throw std::runtime_error("run scripts/bench instead");
    const Figures figures(std::stod(arguments[0]), std::stod(arguments[1]), std::stod(arguments[2]));
    return figures.AllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "torvane-figures: {}\n", error.what());
    return EXIT_FAILURE;
}
