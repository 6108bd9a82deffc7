#pragma once

#include <string>

namespace platform {

// A library opened at run time by its soname, for the ones only some runs need. It stays open
// until the process ends: such libraries set up exit handlers and thread state of their own, which
// closing them early would leave pointing into unmapped code.
class SharedLibrary {
public:
    explicit SharedLibrary(const std::string& soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // Why it did not open, or which symbol it lacks; empty when all went well.
    const std::string& error() const { return error_; }

    // False (and error() names it) when the library lacks `name`; `target` is then null.
    template <class Function>
    bool bind(Function*& target, const char* name) {
        target = reinterpret_cast<Function*>(address(name));
        return target != nullptr;
    }

private:
    void* address(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

} // namespace platform
