#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

// The engine's modules beyond the core (renderer, input, audio, tweens, platform services), one of
// each type, owned here so that they die with the engine.
class Services {
public:
    template <class T>
    T& set(std::shared_ptr<T> service) {
        T& ref = *service;
        services_[std::type_index(typeid(T))] = std::move(service);
        return ref;
    }
    template <class T>
    T* get() const {
        auto found = services_.find(std::type_index(typeid(T)));
        return found == services_.end() ? nullptr : static_cast<T*>(found->second.get());
    }
    template <class T>
    void remove() {
        services_.erase(std::type_index(typeid(T)));
    }
    void clear() { services_.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

} // namespace engine
