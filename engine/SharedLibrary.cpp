#include "engine/SharedLibrary.hpp"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const std::string& soname) {
    // Bound at once, so that a library too old for a symbol fails here, not in the middle of use.
    handle_ = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : soname + ": cannot be opened";
    }
}

void* SharedLibrary::address(const char* name) {
    if (!handle_) {
        return nullptr;
    }
    dlerror();
    void* found = dlsym(handle_, name);
    if (!found && error_.empty()) {
        error_ = std::string("no ") + name + " in the library";
    }
    return found;
}

} // namespace engine
