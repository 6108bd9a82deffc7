#pragma once

#include "engine/Ref.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Log;

// Operations invoked by name after a delay. The name is looked up when the call falls due; calls
// of a destroyed component are dropped, calls of an inactive one still run.
class TimedCalls {
public:
    explicit TimedCalls(Log& log) : log_(log) {}

    void schedule(Component& target, std::string_view name, double dueAt);
    void cancel(const Component& target);
    void cancel(const Component& target, std::string_view name);
    bool pending(const Component& target, std::string_view name) const;
    std::size_t size() const { return heap_.size(); }

    // Runs, in due-time order, every call due by `now` that was scheduled before this pass began.
    void runDue(double now);

private:
    struct Call {
        double dueAt;
        std::uint64_t order;
        Ref<Component> target;
        const Component* targetAddress;
        std::string name;
    };
    static bool later(const Call& a, const Call& b);

    Log& log_;
    std::vector<Call> heap_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace engine
