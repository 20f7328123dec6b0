// A message pushed to the player's device.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace torvane {

struct PushMessage {
    std::string text;
    std::vector<std::pair<std::string, std::string>> data;  // In the sender's order.
};

}  // namespace torvane
