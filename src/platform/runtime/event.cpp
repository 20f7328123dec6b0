/*
 * Ends handlers by a flag rather than by removal, so a raise in progress can skip them; ended
 * entries leave the list at the next Add or Clear.
 */
#include "platform/runtime/event.h"

#include <algorithm>

namespace torvane {

template class Event<>;

Subscription EventBase::Add(std::shared_ptr<Subscriber> subscriber, const Owner& owner, bool once) {
    std::erase_if(subscribers, [](const auto& entry) { return !entry->IsListening(); });
    subscriber->life = owner.GetLife();
    subscriber->once = once;
    return Subscription(subscribers.emplace_back(std::move(subscriber)));
}

void EventBase::Unsubscribe(const Owner& owner) {
    const Life life = owner.GetLife();
    for (const auto& subscriber : subscribers) {
        if (subscriber->life == life) subscriber->subscribed = false;
    }
}

void EventBase::Clear() {
    // A raise in progress walks its own copy of the list, so emptying this one alone would not
    // stop it.
    for (const auto& subscriber : subscribers) subscriber->subscribed = false;
    subscribers.clear();
}

bool EventBase::HasSubscribers() const {
    return std::ranges::any_of(subscribers, &Subscriber::IsListening);
}

void EventBase::ForEachListener(const std::function<void(Subscriber&)>& call) const {
    // A copy, since a handler may change the list or destroy the event.
    const auto listeners = subscribers;
    for (const auto& subscriber : listeners) {
        if (!subscriber->IsListening()) continue;
        // Ended before the call, so that a handler that raises the same event again is not run
        // twice.
        if (subscriber->once) subscriber->subscribed = false;
        call(*subscriber);
    }
}

}  // namespace torvane
