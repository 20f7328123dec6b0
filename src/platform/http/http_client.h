// GET requests over http and https, without threads: transfers move on at the start of every frame. The game owns one
// as a service.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/owner.h"

namespace torvane {

struct HttpResponse {
    std::string error;  // Empty on success. A status of 400 or more is an error too.
    int status = 0;
    std::map<std::string, std::string, std::less<>> headers;  // Names in lower case.
    std::string body;

    bool Ok() const { return error.empty(); }
    // Empty when there is no such header.
    std::string Header(std::string_view lowerCaseName) const;
};

struct HttpOptions {
    std::vector<std::string> headers;  // "Name: value".
    std::chrono::milliseconds timeout{15'000};
    std::size_t maxBodyBytes = 4 << 20;
};

class HttpClient : private Owner {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& Instance();

    // A run on a virtual clock would outrun any server, so it lets each frame wait up to `waitPerFrame` for transfers.
    explicit HttpClient(std::chrono::milliseconds waitPerFrame = {});
    ~HttpClient() override;

    // Answers once, on a later frame. When the owner ends first, the transfer is dropped and nothing is called.
    void Get(const Owner& owner, const std::string& url, Callback done, const HttpOptions& options = {});

    // Requests for that very address are answered from within the process, which keeps a scripted run repeatable.
    void AnswerLocally(const std::string& url, std::function<HttpResponse()> answer) {
        localAnswers[url] = std::move(answer);
    }

    std::size_t PendingRequests() const { return transfers.size(); }

private:
    struct Transfer;

    void Poll();
    void MoveTransfersOn();

    // Made with the first transfer.
    void* multi = nullptr;
    std::chrono::milliseconds waitPerFrame;
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::map<std::string, std::function<HttpResponse()>> localAnswers;
};

}  // namespace torvane
