// The service that pushes messages to this device. The game owns one as a service.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/event.h"
#include "platform/services/backend/push_message.h"

namespace torvane {

class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    // Messages wait until this is called, so subscribe first.
    virtual void StartListening() = 0;
    // Answers on a later frame, with the empty text when there is no token to be had.
    virtual void GetToken(const Owner& owner, std::function<void(const std::string& token)> done) = 0;

    Event<> tokenReceived;
    Event<const PushMessage&> messageReceived;
};

}  // namespace torvane
