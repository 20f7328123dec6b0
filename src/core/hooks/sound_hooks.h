// How the rules make themselves heard. AudioManager implements it.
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
