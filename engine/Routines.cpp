/*
 * Owns the coroutine frames of started routines and resumes them as their waits end. start() runs
 * a routine at once up to its first wait; resume() then either finishes it or files what it waits
 * for, and resumeDue() and resumeEndOfFrame() pick filed entries up again. Finished entries stay
 * in the list, marked stopped, until compact() removes them, so entry pointers held during a pass
 * remain valid.
 */
#include "engine/Routines.hpp"

#include "engine/Component.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"

#include <algorithm>

namespace engine {

Routines::~Routines() {
    for (Entry& entry : entries_) {
        if (entry.handle) {
            entry.handle.destroy();
        }
    }
}

RoutineId Routines::start(Component& owner, Routine routine, const Time& time) {
    Routine::Handle handle = routine.release();
    if (!handle) {
        return 0;
    }
    Entry& entry = entries_.emplace_back(Entry{nextId_++, Ref<Component>(owner), &owner, handle});
    RoutineId id = entry.id;
    resume(entry, time);
    // A start from inside a running routine must not compact, as outer calls still hold entries.
    if (runningStack_.empty()) {
        compact();
    }
    return id;
}

void Routines::stop(RoutineId id) {
    Entry* entry = findEntry(id);
    if (!entry || entry->stopped) {
        return;
    }
    // A frame may not be destroyed while it executes. If A starts B and B stops A, A is only
    // marked here, and resume() destroys it once control returns there.
    if (std::find(runningStack_.begin(), runningStack_.end(), id) != runningStack_.end()) {
        entry->stopped = true; // destroyed once it suspends
        return;
    }
    finish(*entry);
}

void Routines::stopOwnedBy(const Component& owner) {
    for (Entry& entry : entries_) {
        // Compares addresses because the owner reference may already read null.
        if (entry.ownerAddress == &owner && !entry.stopped) {
            stop(entry.id);
        }
    }
}

bool Routines::running(RoutineId id) const {
    const Entry* entry = findEntry(id);
    return entry && !entry->stopped;
}

std::size_t Routines::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool Routines::resume(Entry& entry, const Time& time) {
    if (!entry.owner) {
        finish(entry);
        return false;
    }
    runningStack_.push_back(entry.id);
    entry.handle.resume();
    runningStack_.pop_back();

    // An exception that escaped the coroutine was kept in its promise; it is logged here and ends
    // this routine alone.
    if (auto error = entry.handle.promise().error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        log_.error("routine stopped by an error: " + what);
        finish(entry);
        return false;
    }
    if (entry.stopped || entry.handle.done()) {
        finish(entry);
        return false;
    }
    file(entry, time);
    return true;
}

// Moves the wait from the promise into the entry. With game time 10 and a wait of 1.5 seconds,
// resumeAt is 11.5.
void Routines::file(Entry& entry, const Time& time) {
    RoutineWait& wait = entry.handle.promise().wait;
    entry.waiting = wait.kind;
    entry.resumeAt = time.time + wait.seconds;
    entry.frame = time.frameCount;
    entry.awaited = wait.routine;
    // Cleared so that an old wait cannot be read again at the next suspension.
    wait = {};
}

// Clearing the handle lets this run twice, or before the destructor, without destroying a frame
// twice.
void Routines::finish(Entry& entry) {
    if (entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
    entry.stopped = true;
}

void Routines::compact() {
    // A stopped entry that still has a handle is executing and must stay.
    entries_.remove_if([](const Entry& e) { return e.stopped && !e.handle; });
}

void Routines::resumeDue(const Time& time) {
    // Only routines filed before this pass: a wait always spans at least one frame.
    std::vector<Entry*> due;
    for (Entry& entry : entries_) {
        if (entry.stopped || entry.frame >= time.frameCount) {
            continue;
        }
        switch (entry.waiting) {
        case RoutineWait::Kind::Seconds:
            if (time.time >= entry.resumeAt) {
                due.push_back(&entry);
            }
            break;
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::None:
            due.push_back(&entry);
            break;
        case RoutineWait::Kind::Routine:
            // An id no longer in the list also counts as finished. This is tested before the pass
            // resumes anything, so a routine awaiting one that ends in this pass goes on in a
            // later pass.
            if (!running(entry.awaited)) {
                due.push_back(&entry);
            }
            break;
        case RoutineWait::Kind::EndOfFrame:
            break;
        }
    }
    for (Entry* entry : due) {
        // A routine resumed earlier in this loop may have stopped this one.
        if (!entry->stopped) {
            resume(*entry, time);
        }
    }
    compact();
}

void Routines::resumeEndOfFrame(const Time& time) {
    std::vector<Entry*> due;
    for (Entry& entry : entries_) {
        // No frame test here: a wait filed in frame 7 ends in frame 7. One filed during this pass
        // is not in due and waits for the next call.
        if (!entry.stopped && entry.waiting == RoutineWait::Kind::EndOfFrame) {
            due.push_back(&entry);
        }
    }
    for (Entry* entry : due) {
        if (!entry->stopped) {
            resume(*entry, time);
        }
    }
    compact();
}

Routines::Entry* Routines::findEntry(RoutineId id) {
    for (Entry& entry : entries_) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

const Routines::Entry* Routines::findEntry(RoutineId id) const {
    for (const Entry& entry : entries_) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace engine
