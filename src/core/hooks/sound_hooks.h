// How the rules make themselves heard. GameSound implements it, through the AudioManager.
#pragma once

#include <string_view>

#include "platform/runtime/registry.h"

namespace torvane {

class SoundHooks {
public:
    virtual ~SoundHooks() = default;

    virtual void PlaySound(std::string_view /*clipName*/) {}
};

}  // namespace torvane
