#pragma once

#include <any>
#include <string>

namespace engine {

class Component;

// What a posted notification hands to each observer.
struct Notification {
    std::string name;
    Component* sender = nullptr;
    std::any data;
};

} // namespace engine
