// A system library that the game loads when it first needs it, rather than before its first frame, as linking it would.
// Its functions are looked up by name; a library or function that is missing leaves the caller to do without.
#pragma once

#include <optional>
#include <string>

namespace torvane {

class SharedLibrary {
public:
    // Never unloaded: libraries with global state cannot always be unloaded safely. Loads nothing when `name` is
    // missing; Problem() says why.
    explicit SharedLibrary(const char* name);

    bool IsLoaded() const { return handle != nullptr; }
    const std::string& Problem() const { return problem; }

    // Sets `function`, or leaves it null and notes the problem. Also finds the functions of the libraries that this
    // one brings.
    template <typename Function>
    bool Find(Function& function, const char* symbol) {
        function = reinterpret_cast<Function>(Symbol(symbol));
        return function != nullptr;
    }

    // The table of functions `Table`, loaded the first time it is asked for and kept for the rest of the run. The
    // table names its library in `kLibrary`, says in `kUnusable` what the game does without it, and fills itself in
    // `bool FindIn(SharedLibrary&)`. Null when the library or one of the functions is missing, which is said once.
    template <typename Table>
    static const Table* LoadOnce() {
        static const std::optional<Table> table = []() -> std::optional<Table> {
            SharedLibrary library(Table::kLibrary);
            Table found;
            if (found.FindIn(library)) return found;
            library.WarnUnusable(Table::kUnusable);
            return std::nullopt;
        }();
        return table ? &*table : nullptr;
    }

private:
    void* Symbol(const char* symbol);
    void WarnUnusable(const char* unusable) const;

    void* handle = nullptr;
    std::string problem;
};

}  // namespace torvane
