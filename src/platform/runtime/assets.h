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

}  // namespace torvane
