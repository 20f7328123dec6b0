// Fetches the promotion feed once, when the build names one, and writes it to the debug log. A component of the main
// scene.
#pragma once

#include "platform/runtime/node.h"

namespace torvane {

class DataGetter : public Component {
public:
    using TextCallback = std::function<void(const std::string&)>;

    void Get(const std::string& uri, TextCallback onError, TextCallback onSuccess);

private:
    void Start() override;
};

}  // namespace torvane
