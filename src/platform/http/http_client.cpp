/*
 * Fetches addresses with libcurl's multi interface, within the frames of the game. A request gets
 * a local answer, is refused for its address, or becomes a transfer in a list. The start of a
 * frame drops the transfers whose owner has ended, lets libcurl work on the rest, and calls back
 * for those that finished. The easy handle is what ties a message from libcurl to its transfer.
 */
#include "platform/http/http_client.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/http/curl_library.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;
constexpr const char* kProtocols = "http,https";

bool StartsWithInAnyCase(std::string_view text, std::string_view prefix) {
    // Only `text` is put in lower case, so `prefix` must be given that way.
    return text.size() >= prefix.size() && std::ranges::equal(text.substr(0, prefix.size()), prefix, {}, [](char c) {
               return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
           });
}

// The library would guess a scheme for an address that has none.
bool IsWebAddress(const std::string& url) {
    const bool hasScheme = StartsWithInAnyCase(url, "http://") || StartsWithInAnyCase(url, "https://");
    // c_str() ends at a zero byte for libcurl, which would then fetch a shorter address than the
    // one given.
    return hasScheme && url.find('\0') == std::string::npos;
}

}  // namespace

struct HttpClient::Transfer {
    CURLM* multi;
    Life life;
    Callback done;
    std::size_t maxBodyBytes;
    CURL* easy = Curl().easy_init();
    curl_slist* requestHeaders = nullptr;
    HttpResponse response;

    // libcurl wants an easy handle taken off the multi handle before its cleanup, and does not
    // copy the header list, so the list goes last.
    ~Transfer() {
        Curl().multi_remove_handle(multi, easy);
        Curl().easy_cleanup(easy);
        Curl().slist_free_all(requestHeaders);
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes libcurl end the transfer with CURLE_WRITE_ERROR,
        // which Finish() reports as a reply that is too long. With a limit of 10 and 8 bytes held,
        // 2 more fit, while 3 are refused whole.
        if (transfer.response.body.size() + count > transfer.maxBodyBytes) return 0;
        transfer.response.body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode result) {
        long status = 0;
        Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // -1 asks for the headers of the last request, so those of redirects are left out. A name
        // that comes twice keeps its last value.
        for (curl_header* header = nullptr; (header = Curl().easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            std::string name = header->name;
            std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
            response.headers[name] = header->value;
        }

        if (result == CURLE_WRITE_ERROR) {
            response.error = fmt::format("The reply is longer than {} bytes", maxBodyBytes);
        } else if (result != CURLE_OK) {
            response.error = Curl().easy_strerror(result);
        } else if (status >= kFirstErrorStatus) {
            response.error = fmt::format("HTTP status {}", status);
        }
        // A failed transfer may leave half a body. A status such as 404 is an error too, but its
        // body is complete and is kept.
        if (result != CURLE_OK) response.body.clear();
    }
};

std::string HttpResponse::Header(std::string_view lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? std::string() : found->second;
}

HttpClient& HttpClient::Instance() {
    return Service<HttpClient>();
}

HttpClient::HttpClient(std::chrono::milliseconds waitPerFrame) : waitPerFrame(waitPerFrame) {
    Runtime::Current().frameStarted.Subscribe(*this, [this] { Poll(); });
}

HttpClient::~HttpClient() {
    // The transfers take themselves off the multi handle, so they must go while it still exists.
    transfers.clear();
    if (multi) Curl().multi_cleanup(multi);
}

void HttpClient::Get(const Owner& owner, const std::string& url, Callback done, const HttpOptions& options) {
    // Looked up before the address is checked, so a local answer may stand for one that would be
    // refused below.
    if (const auto local = localAnswers.find(url); local != localAnswers.end()) {
        owner.After(0, [done = std::move(done), answer = local->second] { done(answer()); });
        return;
    }
    if (!IsWebAddress(url)) {
        owner.After(0, [done = std::move(done)] { done({.error = "Only http and https addresses are fetched"}); });
        return;
    }

    // Loading the library and setting up TLS take milliseconds, which the first frame need not wait for.
    if (!multi) multi = Curl().multi_init();
    // Each transfer has its own allocation, since libcurl keeps a pointer to it and the vector
    // moves its elements as it grows.
    Transfer& transfer =
        *transfers.emplace_back(new Transfer{multi, owner.GetLife(), std::move(done), options.maxBodyBytes});
    for (const std::string& header : options.headers) {
        transfer.requestHeaders = Curl().slist_append(transfer.requestHeaders, header.c_str());
    }
    CURL* easy = transfer.easy;
    Curl().easy_setopt(easy, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.requestHeaders);
    Curl().easy_setopt(easy, CURLOPT_USERAGENT, "Torvane");
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    // Without this, dropping a transfer stalls the frame until its name look-up has given up.
    Curl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    Curl().multi_add_handle(multi, easy);
}

void HttpClient::MoveTransfersOn() {
    using namespace std::chrono;
    // With a wait of zero, transfers are moved on once and the loop returns. With 50 ms it
    // performs and polls by turns until none is running or less than a millisecond is left.
    const auto deadline = steady_clock::now() + waitPerFrame;
    for (int running = 0; Curl().multi_perform(multi, &running) == CURLM_OK && running > 0;) {
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) return;
        Curl().multi_poll(multi, nullptr, 0, static_cast<int>(left), nullptr);
    }
}

void HttpClient::Poll() {
    std::erase_if(transfers, [](const auto& transfer) { return !transfer->life->alive; });
    if (transfers.empty()) return;
    MoveTransfersOn();

    // Taken off the list before anybody is called, since an answer may lead to a new request.
    std::vector<std::unique_ptr<Transfer>> finished;
    int queued = 0;
    while (const CURLMsg* message = Curl().multi_info_read(multi, &queued)) {
        const auto found = std::ranges::find(transfers, message->easy_handle, &Transfer::easy);
        (*found)->Finish(message->data.result);
        finished.push_back(std::move(*found));
        transfers.erase(found);
    }
    for (const auto& transfer : finished) {
        // Asked again, since a callback earlier in this loop may have ended this owner.
        if (transfer->life->alive) transfer->done(transfer->response);
    }
}

}  // namespace torvane
