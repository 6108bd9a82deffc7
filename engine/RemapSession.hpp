#pragma once

#include "engine/Object.hpp"

#include <unordered_map>
#include <unordered_set>

namespace engine::detail {

class RefBase;

// Open while a subtree is copied: every reference copied meanwhile is recorded, and at the end
// those that point into the original subtree are pointed at the matching copies.
class RemapSession {
public:
    RemapSession();
    ~RemapSession();
    RemapSession(const RemapSession&) = delete;
    RemapSession& operator=(const RemapSession&) = delete;

    static RemapSession* current();

    void track(RefBase* ref) { refs_.insert(ref); }
    void untrack(RefBase* ref) { refs_.erase(ref); }
    void map(const Object* original, Object* copy) { copies_[original] = copy; }
    void apply();

private:
    RemapSession* previous_;
    std::unordered_set<RefBase*> refs_;
    std::unordered_map<const Object*, Object*> copies_;
};

} // namespace engine::detail
