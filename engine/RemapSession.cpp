/*
 * Redirects references copied along with their targets. Sessions form a per-thread stack through
 * previous_; while one is open, copying or moving a reference records its address, destroying it
 * removes that address, and apply() rewrites those still recorded.
 */
#include "engine/RemapSession.hpp"

#include "engine/Ref.hpp"

namespace engine::detail {

namespace {
thread_local RemapSession* currentSession = nullptr;
}

RemapSession::RemapSession() : previous_(currentSession) {
    currentSession = this;
}

RemapSession::~RemapSession() {
    // Sessions must end in reverse order of opening, or current() would give the wrong one.
    currentSession = previous_;
}

RemapSession* RemapSession::current() {
    return currentSession;
}

void RemapSession::apply() {
    for (RefBase* ref : refs_) {
        Object* target = ref->object();
        if (!target) {
            continue;
        }
        auto found = copies_.find(target);
        if (found != copies_.end()) {
            ref->target_ = found->second;
            ref->anchor_ = found->second->anchor();
        }
    }
    refs_.clear();
}

RefBase::RefBase(const RefBase& other) : anchor_(other.anchor_), target_(other.target_) {
    if (auto* session = RemapSession::current()) {
        session->track(this);
    }
}

// A move copies both members, so the moved-from reference still reads the same target.
RefBase::RefBase(RefBase&& other) noexcept : anchor_(other.anchor_), target_(other.target_) {
    if (auto* session = RemapSession::current()) {
        session->track(this);
    }
}

RefBase::~RefBase() {
    if (auto* session = RemapSession::current()) {
        session->untrack(this);
    }
}

} // namespace engine::detail
