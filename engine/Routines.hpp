#pragma once

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

#include <list>
#include <vector>

namespace engine {

class Component;
class Log;
struct Time;

// Every running routine, filed by what it waits for. Stopping a routine that is running right now
// (it deactivated its own object) is put off until it next suspends.
class Routines {
public:
    explicit Routines(Log& log) : log_(log) {}
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    RoutineId start(Component& owner, Routine routine, const Time& time);
    void stop(RoutineId id);
    void stopOwnedBy(const Component& owner);
    bool running(RoutineId id) const;
    std::size_t count() const;

    // Resumes those whose seconds have passed, those waiting for a later frame and those whose
    // awaited routine has finished.
    void resumeDue(const Time& time);
    void resumeEndOfFrame(const Time& time);

private:
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        const Component* ownerAddress;
        Routine::Handle handle;
        RoutineWait::Kind waiting = RoutineWait::Kind::None;
        double resumeAt = 0;
        long frame = 0;
        RoutineId awaited = 0;
        bool stopped = false;
    };

    // Runs the routine to its next wait and files it; false once it has finished.
    bool resume(Entry& entry, const Time& time);
    void file(Entry& entry, const Time& time);
    void finish(Entry& entry);
    void compact();
    Entry* findEntry(RoutineId id);
    const Entry* findEntry(RoutineId id) const;

    Log& log_;
    std::list<Entry> entries_;
    std::vector<RoutineId> runningStack_;
    RoutineId nextId_ = 1;
};

} // namespace engine
