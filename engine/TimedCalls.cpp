/*
 * Holds named calls in a heap whose front is the one due soonest. Scheduling pushes, cancelling
 * erases and rebuilds, and a pass pops what is due, finds the name among the target's operations
 * and runs it guarded. The growing order number both breaks ties and tells a pass which calls were
 * made while it ran.
 */
#include "engine/TimedCalls.hpp"

#include "engine/Component.hpp"
#include "engine/Guard.hpp"
#include "engine/Log.hpp"

#include <algorithm>

namespace engine {

// Standard heaps keep the greatest element in front, so ordering by "later" puts the earliest
// there; two calls due at 2.0 run in the order they were scheduled.
bool TimedCalls::later(const Call& a, const Call& b) {
    return a.dueAt != b.dueAt ? a.dueAt > b.dueAt : a.order > b.order;
}

void TimedCalls::schedule(Component& target, std::string_view name, double dueAt) {
    heap_.push_back(Call{dueAt, nextOrder_++, Ref<Component>(target), &target, std::string(name)});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void TimedCalls::cancel(const Component& target) {
    std::erase_if(heap_, [&](const Call& c) { return c.targetAddress == &target; });
    std::make_heap(heap_.begin(), heap_.end(), later);
}

void TimedCalls::cancel(const Component& target, std::string_view name) {
    std::erase_if(heap_,
                  [&](const Call& c) { return c.targetAddress == &target && c.name == name; });
    std::make_heap(heap_.begin(), heap_.end(), later);
}

bool TimedCalls::pending(const Component& target, std::string_view name) const {
    return std::any_of(heap_.begin(), heap_.end(), [&](const Call& c) {
        return c.targetAddress == &target && c.name == name && c.target;
    });
}

void TimedCalls::runDue(double now) {
    const std::uint64_t passBegan = nextOrder_;
    std::vector<Call> deferred;
    while (!heap_.empty() && heap_.front().dueAt <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        // Taken out before it runs, since the operation may schedule or cancel and so change the
        // heap.
        Call call = std::move(heap_.back());
        heap_.pop_back();
        if (call.order >= passBegan) {
            deferred.push_back(std::move(call)); // scheduled by a call of this pass: next frame
            continue;
        }
        Component* target = call.target.get();
        if (!target) {
            continue;
        }
        const OperationTable::Call* operation = target->operations().find(call.name);
        if (!operation) {
            log_.warning("Invoke: " + std::string(target->typeName()) +
                         " has no operation named \"" + call.name + "\"");
            continue;
        }
        guarded(log_, call.name, [&] { (*operation)(*target, nullptr); });
    }
    // Put back only after the loop: a call already due would otherwise be popped again at once,
    // without end.
    for (Call& call : deferred) {
        heap_.push_back(std::move(call));
        std::push_heap(heap_.begin(), heap_.end(), later);
    }
}

} // namespace engine
