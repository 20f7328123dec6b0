// What the bare window and the game both measure, in the same way.
#pragma once

#include <chrono>
#include <fstream>
#include <string>

namespace torvane {

// Since a moment given as `date +%s%N` prints it, so that loading the program counts too.
inline double MillisecondsSinceLaunch(const std::string& unixNanoseconds) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now - std::chrono::nanoseconds(std::stoll(unixNanoseconds)))
        .count();
}

inline double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

}  // namespace torvane
