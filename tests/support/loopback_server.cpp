/*
 * Serves HTTP from a thread of its own on a free loopback port. Answer fills a table of replies by
 * path, the GET handler looks its reply up there and notes the request's headers, and Requests
 * hands those notes to the test. Both tables are shared between threads under the one mutex in
 * State.
 */
#include "support/loopback_server.h"

#include <mutex>
#include <thread>

#include <httplib.h>

namespace torvane {

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, std::vector<RequestHeaders>> requests;

    Reply ReplyTo(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        // Noted before the lookup, so a request that ends in a 404 is counted too. Where a header
        // is repeated, the map keeps its first value.
        requests[request.path].emplace_back(request.headers.begin(), request.headers.end());
        return replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    }
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    // An idle connection would hold up the server's end for seconds.
    state->server.set_keep_alive_max_count(1);
    state->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = state->ReplyTo(request);
        // The mutex is free again by now and the reply is a copy, so a slow path does not hold up
        // Answer or Requests.
        std::this_thread::sleep_for(reply.delay);
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        response.set_content(reply.body, "text/plain");
    });
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("cannot listen on the loopback address");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    state->server.stop();
    // The thread uses the server inside State, so it must have ended before State is destroyed.
    state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = std::move(reply);
}

std::vector<LoopbackServer::RequestHeaders> LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(state->mutex);
    return state->requests[path];
}

}  // namespace torvane
