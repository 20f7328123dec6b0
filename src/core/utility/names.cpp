/*
 * Picks a name from one of the two configured lists by a draw of the game's generator.
 */
#include "core/utility/names.h"

#include "core/utility/list_extensions.h"
#include "platform/json/config.h"

namespace torvane {

std::string Utility::GetRandomName(bool isMale) {
    const NamesConfig& names = Config<NamesConfig>();
    return ListExtensions::GetRandom(isMale ? names.maleNames : names.femaleNames);
}

}  // namespace torvane
