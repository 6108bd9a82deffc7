#pragma once

#include "engine/Notification.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Component;

// A component class's operations that can be called by name: timed calls and notifications both
// look them up here. Each class fills its table once.
class OperationTable {
public:
    using Call = std::function<void(Component&, const Notification*)>;

    template <class T>
    void add(std::string name, void (T::*operation)()) {
        calls_[std::move(name)] = [operation](Component& c, const Notification*) {
            (static_cast<T&>(c).*operation)();
        };
    }

    template <class T>
    void add(std::string name, void (T::*operation)(const Notification&)) {
        calls_[std::move(name)] = [operation](Component& c, const Notification* n) {
            static const Notification empty;
            (static_cast<T&>(c).*operation)(n ? *n : empty);
        };
    }

    const Call* find(std::string_view name) const {
        auto found = calls_.find(name);
        return found == calls_.end() ? nullptr : &found->second;
    }

private:
    // Looked up by string_view without making a string each time.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, Call, NameHash, std::equal_to<>> calls_;
};

} // namespace engine
