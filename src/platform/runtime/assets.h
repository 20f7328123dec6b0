// Where the game's own files are: beside the program in a build, under ../share/torvane once installed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

const std::filesystem::path& AssetRoot();

// The content of an asset such as "config/cars.json". Nothing when it is missing or the name leads out of the assets.
std::optional<std::string> ReadAsset(std::string_view name);
// The content of any file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace torvane
