#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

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

// What opening a library of `Functions` gave.
template <class Functions>
struct LibraryOpening {
    // Null when the library cannot be opened, lacks a function or fails to start.
    const Functions* functions = nullptr;
    // True on the call that opened it (the one to say so in the log).
    bool first = false;
    // Why it cannot serve; empty when it can.
    std::string problem;
};

// `Functions` from the library `soname`, opened on the first call for that soname in the process
// (from any thread) and kept until the process ends; later calls get the same. `bind(library,
// functions)` binds (and starts) them and returns why they cannot serve, empty when they can.
template <class Functions, class Bind>
LibraryOpening<Functions> openLibraryOnce(const std::string& soname, Bind bind) {
    struct Opened {
        std::unique_ptr<SharedLibrary> library;
        std::unique_ptr<Functions> functions;
        std::string problem;
    };
    static std::mutex mutex;
    // Never destroyed: a worker may still call into a library while the process exits.
    static auto& opened = *new std::map<std::string, Opened>();
    std::lock_guard lock(mutex);
    LibraryOpening<Functions> result;
    auto found = opened.find(soname);
    if (found == opened.end()) {
        Opened made{std::make_unique<SharedLibrary>(soname), std::make_unique<Functions>(), {}};
        made.problem = bind(*made.library, *made.functions);
        if (!made.problem.empty()) {
            made.functions.reset();
        }
        found = opened.emplace(soname, std::move(made)).first;
        result.first = true;
    }
    result.functions = found->second.functions.get();
    result.problem = found->second.problem;
    return result;
}

} // namespace engine
