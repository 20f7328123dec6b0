// A list of handlers, each ending with its owner. Handlers may subscribe, unsubscribe and destroy the event while it
// is being raised; one that is added meanwhile hears only later raises.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/owner.h"

namespace torvane {

struct Subscriber {
    Life life;
    bool subscribed = true;
    bool once = false;

    bool IsListening() const { return subscribed && life->alive; }
};

// One handler's place in an event. Dropping it does not unsubscribe.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Subscriber> subscriber) : subscriber(std::move(subscriber)) {}

    void Cancel() const {
        if (const auto locked = subscriber.lock()) locked->subscribed = false;
    }

private:
    std::weak_ptr<Subscriber> subscriber;
};

// The half of Event that is the same for all argument types.
class EventBase {
public:
    EventBase() = default;
    // A copied record starts without listeners.
    EventBase(const EventBase& /*other*/) {}
    EventBase& operator=(const EventBase& /*other*/) { return *this; }
    ~EventBase() { Clear(); }

    // Removes every handler of that owner.
    void Unsubscribe(const Owner& owner);
    void Clear();
    bool HasSubscribers() const;

protected:
    Subscription Add(std::shared_ptr<Subscriber> subscriber, const Owner& owner, bool once);
    void ForEachListener(const std::function<void(Subscriber&)>& call) const;

private:
    std::vector<std::shared_ptr<Subscriber>> subscribers;
};

template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(const Owner& owner, Handler handler) { return Add(Wrap(std::move(handler)), owner, false); }
    // For the next raise only.
    Subscription SubscribeOnce(const Owner& owner, Handler handler) {
        return Add(Wrap(std::move(handler)), owner, true);
    }

    void Raise(Args... args) const {
        ForEachListener([&](Subscriber& subscriber) { static_cast<Entry&>(subscriber).handler(args...); });
    }

private:
    struct Entry : Subscriber {
        Handler handler;
    };

    static std::shared_ptr<Subscriber> Wrap(Handler handler) {
        return std::make_shared<Entry>(Entry{{}, std::move(handler)});
    }
};

extern template class Event<>;

}  // namespace torvane
