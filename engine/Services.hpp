#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// The engine's modules beyond the core (renderer, input, audio, tweens, platform services), one of
// each type, owned here so that they die with the engine. They die in the reverse order of their
// creation, so a service made later may use one made before it until its last moment; a service
// set again counts as made anew.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services() { clear(); }

    template <class T>
    T& set(std::shared_ptr<T> service) {
        T& ref = *service;
        const std::type_index type(typeid(T));
        // The one replaced goes first, while everything it may use is still there.
        auto replaced = take(type);
        replaced.reset();
        owned_.emplace_back(type, std::move(service));
        lookup_[type] = &ref;
        return ref;
    }
    template <class T>
    T* get() const {
        auto found = lookup_.find(std::type_index(typeid(T)));
        return found == lookup_.end() ? nullptr : static_cast<T*>(found->second);
    }
    template <class T>
    void remove() {
        take(std::type_index(typeid(T))).reset();
    }
    void clear() {
        while (!owned_.empty()) {
            // Out of the lists before it dies: what it asks for while dying is what remains.
            std::shared_ptr<void> last = std::move(owned_.back().second);
            lookup_.erase(owned_.back().first);
            owned_.pop_back();
            last.reset();
        }
    }

private:
    std::shared_ptr<void> take(std::type_index type) {
        std::shared_ptr<void> taken;
        for (auto it = owned_.begin(); it != owned_.end(); ++it) {
            if (it->first == type) {
                taken = std::move(it->second);
                owned_.erase(it);
                break;
            }
        }
        lookup_.erase(type);
        return taken;
    }

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> owned_;
    std::unordered_map<std::type_index, void*> lookup_;
};

} // namespace engine
