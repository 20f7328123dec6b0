/*
 * Puts a random number after a name, and takes off a suffix of exactly that form.
 */
#include "core/profile/dealership_name.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/runtime/random.h"

namespace torvane {
namespace {

constexpr std::string_view kNumberSign = " #";
constexpr std::size_t kNumberDigits = 8;
// Numbers from here on have eight digits without padding, as kNumberDigits expects.
constexpr int kLowestNumber = 10'000'000;
constexpr int kNumberEnd = 99'999'999;

}  // namespace

std::string WithNameNumber(std::string_view name) {
    return fmt::format("{}{}{}", name, kNumberSign, Rng().Range(kLowestNumber, kNumberEnd));
}

// "Ace #12345678" gives "Ace", while "Ace #7" stays whole because its ending is too short. The
// result is a view into the caller's text, which must outlive it.
std::string_view WithoutNameNumber(std::string_view name) {
    const std::size_t at = name.rfind(kNumberSign);
    if (at == std::string_view::npos || name.size() - at != kNumberSign.size() + kNumberDigits) return name;
    const std::string_view digits = name.substr(at + kNumberSign.size());
    return std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; }) ? name.substr(0, at)
                                                                                                : name;
}

}  // namespace torvane
