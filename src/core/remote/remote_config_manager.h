// Holds the remotely tunable values, and takes in the replies that RemoteConfigFetcher brings. Created after the
// fetcher in the first scene, and kept for the whole run.
#pragma once

#include "core/remote/parameters.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

class RemoteConfigManager : public Component, public Singleton<RemoteConfigManager> {
public:
    // Replaces the parameters and passes them on. A reply that cannot be read changes nothing; a value outside the
    // range in which the game works is refused alone, and the one in force kept. Both are reported as warnings.
    bool ApplyReply(std::string_view text);

    Parameters parameters;  // The defaults until a reply has arrived.

    // The clients, the market and the harbour take their own values from the record on this.
    Event<const Parameters&> configRefreshed;

private:
    void Awake() override;
};

}  // namespace torvane
