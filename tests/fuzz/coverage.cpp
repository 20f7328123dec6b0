// Lets libFuzzer see the coverage of code built by GCC, which only offers a call at every basic block. The linker sends
// that call here, since libFuzzer's own version of it refuses to work.
#include <cstdint>

namespace {

__attribute__((section("__libfuzzer_extra_counters"), aligned(64))) std::uint8_t counters[1 << 16];

}  // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming): the name that the linker wraps.
extern "C" __attribute__((no_sanitize("address", "undefined"))) void __wrap___sanitizer_cov_trace_pc() {
    const auto address = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++counters[(address ^ (address >> 16)) % sizeof counters];
}
