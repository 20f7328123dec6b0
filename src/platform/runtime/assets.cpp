/*
 * Finds the asset folder from the program's own location, so the working directory does not
 * matter, and reads whole files into strings.
 */
#include "platform/runtime/assets.h"

#include <fstream>
#include <sstream>

namespace torvane {

namespace fs = std::filesystem;

const fs::path& AssetRoot() {
    // Worked out on the first call and then kept.
    static const fs::path root = [] {
        std::error_code ignored;
        const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        const fs::path beside = programFolder / "assets";
        // Without an assets folder beside it, a program in /usr/bin uses /usr/share/torvane.
        return fs::is_directory(beside, ignored) ? beside : programFolder.parent_path() / "share" / "torvane";
    }();
    return root;
}

std::optional<std::string> ReadAsset(std::string_view name) {
    // An absolute name would replace the root when joined to it. Two dots are refused anywhere,
    // even within a file name.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return std::nullopt;
    return ReadWholeFile(AssetRoot() / name);
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    // An empty file inserts nothing and sets the stream's fail bit, yet the result is still an
    // empty string, not nullopt.
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace torvane
