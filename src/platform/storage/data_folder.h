// The folder that holds one installation's files, claimed for as long as this object lives so that two copies of the
// game never save over each other. The game owns one.
#pragma once

#include <filesystem>

namespace torvane {

class DataFolder {
public:
    // The game's folder under the user's XDG data folder.
    static std::filesystem::path DefaultPath();

    // Creates the folder when it is missing. Throws std::runtime_error, with a line fit to show the player, when it
    // cannot be written or another copy of the game is using it.
    explicit DataFolder(std::filesystem::path folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    // A file's path as a player reads it, with the home folder as "~".
    static std::string ShownPath(const std::filesystem::path& file);

private:
    std::filesystem::path path;
    int lockFile = -1;
};

}  // namespace torvane
