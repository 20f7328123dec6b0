/*
 * Wraps dlopen and dlsym, keeping the latest failure as text for the caller or the log.
 */
#include "platform/host/shared_library.h"

#include <dlfcn.h>

#include "platform/runtime/log.h"

namespace torvane {

SharedLibrary::SharedLibrary(const char* name) : handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle) problem = dlerror();
}

void* SharedLibrary::Symbol(const char* symbol) {
    // Keeps the loading problem, which a failed look-up would otherwise replace.
    if (!handle) return nullptr;
    void* found = dlsym(handle, symbol);
    if (!found) problem = std::string(symbol) + " is missing";
    return found;
}

void SharedLibrary::WarnUnusable(const char* unusable) const {
    LogWarning("{}: {}", unusable, problem);
}

}  // namespace torvane
