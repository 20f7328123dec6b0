/*
 * Maps slots to untyped object pointers, hiding an entry once its optional life has ended; owned
 * objects also sit in a list that Clear empties from the back.
 */
#include "platform/runtime/registry.h"

#include "platform/runtime/log.h"

namespace torvane {

std::size_t Registry::NewSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void* Registry::Find(std::size_t slot) const {
    if (slot >= entries.size()) return nullptr;
    const Entry& entry = entries[slot];
    return !entry.life || entry.life->alive ? entry.object : nullptr;
}

void* Registry::Require(std::size_t slot, const std::type_info& type) const {
    void* object = Find(slot);
    if (!object) Fatal(fmt::format("the running game has no {}", type.name()));
    return object;
}

void Registry::Refer(std::size_t slot, void* object, Life life) {
    if (slot >= entries.size()) entries.resize(slot + 1);
    entries[slot] = {object, std::move(life)};
}

void Registry::Own(std::size_t slot, std::shared_ptr<void> object) {
    Refer(slot, object.get());
    owned.emplace_back(slot, std::move(object));
}

void Registry::Clear() {
    while (!owned.empty()) {
        const auto [slot, object] = std::move(owned.back());
        owned.pop_back();
        // The local still holds the object here, so a destructor that runs at the end of this pass
        // finds its slot already empty.
        Refer(slot, nullptr);
    }
}

}  // namespace torvane
