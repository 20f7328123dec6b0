/*
 * Finds, creates and claims the folder for the game's files. The claim is a lock on a file named
 * "lock" inside it, held through an open descriptor from the constructor to the destructor.
 */
#include "platform/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace torvane {

std::filesystem::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "torvane";
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) throw std::runtime_error("there is no home folder to save in; give --data-dir");
    return std::filesystem::path(home) / ".local/share/torvane";
}

std::string DataFolder::ShownPath(const std::filesystem::path& file) {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return file.string();
    const std::filesystem::path inHome = file.lexically_relative(home);
    // With the home /home/user, /home/user/a/b becomes ~/a/b, while /srv/x starts with ".." and is
    // shown in full.
    if (inHome.empty() || *inHome.begin() == "..") return file.string();
    return (std::filesystem::path("~") / inHome).string();
}

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) {
        // Checked apart from the open, which would succeed on an existing lock file even where no
        // new file can be made.
        if (access(path.c_str(), W_OK) == 0)
            lockFile = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFile < 0) error.assign(errno, std::generic_category());
    }
    if (error) {
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", path.string(), error.message()));
    }

    // The system drops the lock when the process ends, so a crash never leaves the folder claimed.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(lockFile);
        throw std::runtime_error(fmt::format("the game is already running on the data folder {}", path.string()));
    }
}

DataFolder::~DataFolder() {
    // This gives up the lock; the file itself stays.
    close(lockFile);
}

}  // namespace torvane
