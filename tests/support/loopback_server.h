// A real HTTP server on this machine that answers each path as a test tells it to. Unknown paths get a 404.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace torvane {

class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        std::chrono::milliseconds delay{0};
    };
    using RequestHeaders = std::map<std::string, std::string>;

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;
    void Answer(const std::string& path, Reply reply);
    // One entry for each request for that path so far.
    std::vector<RequestHeaders> Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace torvane
