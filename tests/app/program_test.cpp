// Starts the game's program as a desktop or a terminal does, with a video driver that shows nothing.
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/host/refusal.h"
#include "support/temporary_folder.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kPatience = 60s;

// The program on a data folder, its standard error going to a file.
class Program {
public:
    Program(const fs::path& dataFolder, const fs::path& errors) {
        process = fork();
        if (process != 0) return;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const int output = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(output, STDERR_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        execl(TORVANE_PROGRAM, TORVANE_PROGRAM, "--data-dir", dataFolder.c_str(), nullptr);
        _exit(127);
    }
    ~Program() {
        if (process > 0 && !status) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Signal(int number) const { kill(process, number); }

    // The wait status; nothing when the program still runs after kPatience.
    std::optional<int> Wait() {
        for (auto waited = 0ms; !status && waited < kPatience; waited += 20ms) {
            int result = 0;
            if (waitpid(process, &result, WNOHANG) == process) {
                status = result;
            } else {
                std::this_thread::sleep_for(20ms);
            }
        }
        return status;
    }

private:
    pid_t process = -1;
    std::optional<int> status;
};

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Every way of being told to go ends the game as closing its window does, with the quit save.
TEST(Program, QuitsCleanlyOnEachSignalToStop) {
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(number));
        TemporaryFolder folder;
        Program game(folder / "data", folder / "errors");
        // The signal comes during the start or in the main loop; either way the game quits as told.
        for (auto waited = 0ms; !fs::exists(folder / "data/events.jsonl") && waited < kPatience; waited += 20ms) {
            std::this_thread::sleep_for(20ms);
        }
        std::this_thread::sleep_for(500ms);
        game.Signal(number);
        const std::optional<int> status = game.Wait();
        ASSERT_TRUE(status) << "the game did not quit";
        EXPECT_TRUE(WIFEXITED(*status)) << "ended by the signal";
        EXPECT_EQ(WEXITSTATUS(*status), 0);
    }
}

// A start that cannot be is told in one line, and with the video driver of scripts the program does not wait for
// anyone to close a message box.
TEST(Program, ARefusedStartSaysWhyAndEndsAtOnce) {
    const struct {
        const char* name;
        void (*plant)(const fs::path& data);
    } cases[] = {
        {"a lock that is a folder", [](const fs::path& data) { fs::create_directories(data / "lock"); }},
        {"a store that is a folder", [](const fs::path& data) { fs::create_directories(data / "local.db"); }},
        {"a store that links to nothing",
         [](const fs::path& data) {
             fs::create_directories(data);
             fs::create_symlink(data / "gone/local.db", data / "local.db");
         }},
        {"a data folder that is a file", [](const fs::path& data) { std::ofstream(data) << "x"; }},
        {"a data folder that links to nothing",
         [](const fs::path& data) { fs::create_symlink(data.parent_path() / "gone", data); }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        TemporaryFolder folder;
        plant(folder / "data");
        Program game(folder / "data", folder / "errors");
        const std::optional<int> status = game.Wait();
        ASSERT_TRUE(status) << "the game did not end";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1);
        EXPECT_THAT(Lines(folder / "errors"), testing::ElementsAre(testing::StartsWith("torvane: ")));
    }
}

TEST(Program, ShowsAMessageBoxOnlyWhereSomeoneCanCloseIt) {
    const struct {
        const char *driver, *x11, *wayland;
        bool shown;
    } cases[] = {
        {nullptr, ":0", nullptr, true},
        {"x11", ":1", nullptr, true},
        {nullptr, nullptr, "wayland-0", true},
        {"offscreen", ":0", nullptr, false},
        {"dummy", ":0", "w-0", false},
        {nullptr, nullptr, nullptr, false},
        {nullptr, "", "", false},
    };
    for (const auto& [driver, x11, wayland, shown] : cases) {
        EXPECT_EQ(CanShowMessageBox(driver, x11, wayland), shown)
            << (driver ? driver : "-") << " " << (x11 ? x11 : "-") << " " << (wayland ? wayland : "-");
    }
}

}  // namespace
}  // namespace torvane
