// Strict reading of the game's own data files. An error names the file and the entry, and stops the start.
#pragma once

#include "platform/json/json.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/registry.h"

namespace torvane {

// Reads an asset such as "config/cars.json". Throws JsonError.
template <class T>
T LoadAsset(std::string_view name) {
    try {
        const std::optional<std::string> text = ReadAsset(name);
        if (!text) throw JsonError("the file is missing");
        T record{};
        ReadJson(*text, record, JsonMode::Strict);
        return record;
    } catch (const JsonError& error) {
        throw JsonError("assets/" + std::string(name) + ": " + error.what());
    }
}

// The running game's copy of a configuration record, read on first use from the asset that T::kFile names. It may be
// changed, as the remote configuration does. Ask for it when a manager is created, so that an error shows at once.
template <class T>
T& Config() {
    T* loaded = FindService<T>();
    return loaded ? *loaded : Provide<T>(std::make_shared<T>(LoadAsset<T>(T::kFile)));
}

}  // namespace torvane
