// The main scene: every feature's managers and windows, and the connections between the folders.
#pragma once

namespace torvane {

class Node;

void BuildMainScene(Node& scene);

}  // namespace torvane
