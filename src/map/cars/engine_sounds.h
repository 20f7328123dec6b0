// One engine for each car style, heard while a car of that style is in focus. A child of the MapManager.
#pragma once

#include <array>

#include "core/cars/car_data.h"
#include "platform/runtime/node.h"

namespace torvane {

class EngineSound;

class EngineSounds : public Component {
public:
    EngineSound& OfStyle(CarData::Style style) const { return *engineSounds.at(static_cast<size_t>(style)); }
    void TemporaryMute(bool enabled);
    void SaveDataOnSoundEnabledChanged(float volume);

private:
    void Awake() override;

    std::array<EngineSound*, CarData::kStyleCount> engineSounds{};
};

}  // namespace torvane
