/*
 * Delivers a named notification synchronously, by looking up the operation of that name in each
 * matching observer's table. Observers stand in one vector in order of registration; removal only
 * marks an entry, and marked or dead entries are erased once no delivery is running. An operation
 * may therefore add or remove observers, or post again, while the loop goes on by index.
 */
#include "engine/NotificationHub.hpp"

#include "engine/Component.hpp"
#include "engine/Guard.hpp"
#include "engine/Log.hpp"

#include <algorithm>

namespace engine {

void NotificationHub::addObserver(Component& observer, std::string_view name) {
    for (const Observer& o : observers_) {
        // Registering twice has no effect. The check for a live component matters because a new
        // one can be built at the address of a dead one, whose old entry must not block it.
        if (!o.removed && o.address == &observer && o.name == name && o.component) {
            return;
        }
    }
    observers_.push_back(Observer{Ref<Component>(observer), &observer, std::string(name)});
}

void NotificationHub::removeObserver(const Component& observer, std::string_view name) {
    for (Observer& o : observers_) {
        if (o.address == &observer && o.name == name) {
            o.removed = true;
        }
    }
    dropDead();
}

void NotificationHub::removeObserver(const Component& observer) {
    for (Observer& o : observers_) {
        if (o.address == &observer) {
            o.removed = true;
        }
    }
    dropDead();
}

void NotificationHub::post(std::string_view name, Component* sender, std::any data) {
    Notification notification{std::string(name), sender, std::move(data)};
    // Indexes stay valid: nothing is erased while a delivery runs, and additions go to the end.
    const std::size_t count = observers_.size();
    ++delivering_;
    for (std::size_t i = 0; i < count; ++i) {
        if (observers_[i].removed || observers_[i].name != name) {
            continue;
        }
        Component* target = observers_[i].component.get();
        if (!target) {
            observers_[i].removed = true;
            continue;
        }
        const OperationTable::Call* operation = target->operations().find(name);
        if (!operation) {
            log_.warning("notification \"" + std::string(name) + "\": " +
                         std::string(target->typeName()) + " has no operation of that name");
            continue;
        }
        guarded(log_, notification.name, [&] { (*operation)(*target, &notification); });
    }
    --delivering_;
    dropDead();
}

std::size_t NotificationHub::observerCount(std::string_view name) const {
    return static_cast<std::size_t>(
        std::count_if(observers_.begin(), observers_.end(), [&](const Observer& o) {
            return !o.removed && o.name == name && o.component;
        }));
}

void NotificationHub::dropDead() {
    // A post from within an operation raises the depth to 2; its end brings it back to 1 and
    // erases nothing, so the outer loop's indexes hold until the depth is 0.
    if (delivering_ > 0) {
        return;
    }
    std::erase_if(observers_, [](const Observer& o) { return o.removed || !o.component; });
}

} // namespace engine
