// The four ways to find something in the running game by its type:
//
//   Singleton<T>   a manager or window of which there is one:     InventoryManager::Instance()
//   Service<T>()   a platform interface, provided at start-up:     Service<LocalStore>()
//   PerGame<T>()   state that would otherwise be a static:         PerGame<PopupQueue>()
//   Hooks<T>()     a call up into a higher folder, or into nothing: Hooks<CareerHooks>().ReportProgress(...)
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/runtime/owner.h"

namespace torvane {

// The table behind them. The runtime owns it.
class Registry {
public:
    static Registry& Current();

    template <class Key>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    void* Find(std::size_t slot) const;
    void* Require(std::size_t slot, const std::type_info& type) const;
    // Refers to an object until `life`, when given, ends.
    void Refer(std::size_t slot, void* object, Life life = nullptr);
    // Keeps an object until the game ends; the last one added goes first.
    void Own(std::size_t slot, std::shared_ptr<void> object);
    void Clear();

private:
    struct Entry {
        void* object = nullptr;
        Life life;
    };
    static std::size_t NewSlot();

    std::vector<Entry> entries;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> owned;
};

// class GarageWindow : public Window, public Singleton<GarageWindow>. The first one created is the instance.
template <class T>
class Singleton {
public:
    // For callers that cannot exist without it.
    static T& Instance() { return *Cast(Registry::Current().Require(Slot(), typeid(T))); }
    // Null while there is none.
    static T* Find() { return Cast(Registry::Current().Find(Slot())); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() : registry(Registry::Current()) {
        if (!registry.Find(Slot())) registry.Refer(Slot(), this);
    }
    ~Singleton() {
        if (registry.Find(Slot()) == this) registry.Refer(Slot(), nullptr);
    }

private:
    static std::size_t Slot() { return Registry::SlotOf<Singleton>(); }
    static T* Cast(void* object) { return static_cast<T*>(static_cast<Singleton*>(object)); }

    Registry& registry;
};

// Provide<Backend>(std::make_unique<LocalBackend>(path)): the game owns it from then on.
template <class T>
T& Provide(std::type_identity_t<std::shared_ptr<T>> service) {
    T& provided = *service;
    Registry::Current().Own(Registry::SlotOf<T>(), std::move(service));
    return provided;
}

template <class T>
T* FindService() {
    return static_cast<T*>(Registry::Current().Find(Registry::SlotOf<T>()));
}

template <class T>
T& Service() {
    return *static_cast<T*>(Registry::Current().Require(Registry::SlotOf<T>(), typeid(T)));
}

// Made on first use.
template <class T>
T& PerGame() {
    T* existing = FindService<T>();
    return existing ? *existing : Provide<T>(std::make_shared<T>());
}

// A hooks interface gives every method a default that does nothing, which answers until something is connected.
template <class T>
T& Hooks() {
    static T unconnected;
    T* connected = FindService<T>();
    return connected ? *connected : unconnected;
}

// Connected for as long as the implementation, which is an Owner, lives.
template <class T, class Implementation>
void ConnectHooks(Implementation& implementation) {
    Registry::Current().Refer(Registry::SlotOf<T>(), static_cast<T*>(&implementation), implementation.GetLife());
}

}  // namespace torvane
