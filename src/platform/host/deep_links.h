// The addresses that open the game. The running game owns it.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/runtime/registry.h"

namespace torvane {

class DeepLinks {
public:
    static DeepLinks& Instance() { return PerGame<DeepLinks>(); }

    // Held while nobody listens.
    void Deliver(const std::string& url) { activated.HasSubscribers() ? activated.Raise(url) : held.push_back(url); }

    // Hears those that were held at once.
    void Listen(const Owner& owner, Event<const std::string&>::Handler handler) {
        activated.Subscribe(owner, std::move(handler));
        for (const std::string& url : std::exchange(held, {})) Deliver(url);
    }

private:
    Event<const std::string&> activated;
    std::vector<std::string> held;
};

}  // namespace torvane
