#pragma once

#include "engine/Notification.hpp"
#include "engine/Ref.hpp"

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Log;

// Named notifications: posting calls, there and then, the operation of that name on every observer
// still alive. Observers may come and go during a delivery.
class NotificationHub {
public:
    explicit NotificationHub(Log& log) : log_(log) {}

    void addObserver(Component& observer, std::string_view name);
    void removeObserver(const Component& observer, std::string_view name);
    void removeObserver(const Component& observer);
    void post(std::string_view name, Component* sender = nullptr, std::any data = {});
    std::size_t observerCount(std::string_view name) const;

private:
    struct Observer {
        Ref<Component> component;
        const Component* address;
        std::string name;
        bool removed = false;
    };
    void dropDead();

    Log& log_;
    std::vector<Observer> observers_;
    int delivering_ = 0;
};

} // namespace engine
