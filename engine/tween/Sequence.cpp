/*
 * Plays tweens and callbacks from one timeline, kept in parts_ sorted by start time. Adding a part
 * goes through adoptable(), which claims it, and place(), which files it and stretches the
 * duration. render() seeks each started part to its local time and fires callbacks once per loop;
 * rewindPose() undoes this for another pass.
 */
#include "engine/tween/Sequence.hpp"

#include "engine/Log.hpp"

#include <algorithm>

namespace engine::tween {

// Has side effects on success: the part is marked as nested, so a second sequence will refuse it.
// Call it before span(), since it may change the loop count.
bool Sequence::adoptable(const std::shared_ptr<Tween>& part) {
    auto refuse = [&](const char* why) {
        if (log_) {
            log_->warning(std::string("tween sequence: ") + why);
        }
        return false;
    };
    if (!part) {
        return refuse("cannot add a tween that is over");
    }
    if (part.get() == this) {
        return refuse("cannot add a sequence to itself");
    }
    if (part->nested_) {
        return refuse("the tween already belongs to a sequence");
    }
    if (part->options.loops < 0) {
        // Only the logging is wanted here; the result is ignored and the part is accepted with one
        // loop.
        refuse("a part cannot loop forever; it plays once");
        part->options.loops = 1;
    }
    part->nested_ = true;
    return true;
}

void Sequence::place(Part part) {
    const double end = part.start + (part.tween ? part.tween->span() : 0);
    setDuration(std::max(duration(), end));
    // upper_bound files a part after those with the same start, so callbacks at one moment fire in
    // the order they were added.
    auto after = std::upper_bound(parts_.begin(), parts_.end(), part.start,
                                  [](double at, const Part& p) { return at < p.start; });
    parts_.insert(after, std::move(part));
}

void Sequence::append(std::shared_ptr<Tween> part) {
    if (!adoptable(part)) {
        return;
    }
    // Append A (2 s), join B (3 s), append C: A and B start at 0, the cursor moves from 2 to 3,
    // and C starts at 3.
    lastStart_ = cursor_;
    cursor_ += part->span();
    place({lastStart_, std::move(part), {}});
}

void Sequence::join(std::shared_ptr<Tween> part) {
    if (!adoptable(part)) {
        return;
    }
    cursor_ = std::max(cursor_, lastStart_ + part->span());
    place({lastStart_, std::move(part), {}});
}

void Sequence::insert(double at, std::shared_ptr<Tween> part) {
    if (!adoptable(part)) {
        return;
    }
    // Leaves cursor_ and lastStart_ alone, so later appends and joins are unaffected, though the
    // duration may grow.
    place({std::max(0.0, at), std::move(part), {}});
}

void Sequence::appendInterval(double seconds) {
    cursor_ += std::max(0.0, seconds);
    // No part marks the pause, so the duration is stretched here. lastStart_ stays, so a join
    // after it still starts with the last appended part.
    setDuration(std::max(duration(), cursor_));
}

void Sequence::appendCallback(std::function<void()> callback) {
    place({cursor_, nullptr, std::move(callback)});
}

void Sequence::insertCallback(double at, std::function<void()> callback) {
    place({std::max(0.0, at), nullptr, std::move(callback)});
}

void Sequence::render(double loopTime, int loop) {
    if (loop != renderedLoop_) {
        rewindPose();
        // Must follow rewindPose(), which sets renderedLoop_ to 0.
        renderedLoop_ = loop;
    }
    // By index: a callback may add parts.
    for (std::size_t i = 0; i < parts_.size() && !dropped(); ++i) {
        if (parts_[i].start > loopTime + kTimeSlack) {
            break;
        }
        // Holds its own reference, because code run by the tween may add parts and move the
        // vector's storage.
        if (std::shared_ptr<Tween> tween = parts_[i].tween) {
            tween->seek(loopTime - parts_[i].start);
        } else if (!parts_[i].fired) {
            // Set before the call, so a nested render cannot fire it again. The callback is copied
            // out because adding parts may reallocate parts_.
            parts_[i].fired = true;
            std::function<void()> callback = parts_[i].callback;
            call(callback, "tween sequence callback");
        }
    }
}

void Sequence::rewindPose() {
    // Latest first, so each object ends at the start of its earliest part.
    for (std::size_t i = parts_.size(); i-- > 0;) {
        if (parts_[i].tween) {
            parts_[i].tween->rewind();
        } else {
            parts_[i].fired = false;
        }
    }
    renderedLoop_ = 0;
}

bool Sequence::involves(const Object& object) const {
    if (dropped()) {
        return false;
    }
    return belongsTo(object) || std::any_of(parts_.begin(), parts_.end(), [&](const Part& p) {
               return p.tween && p.tween->involves(object);
           });
}

void Sequence::stopInvolving(const Object& object, bool complete) {
    // If the sequence itself belongs to the object it stops whole; otherwise only the parts
    // involving the object are stopped.
    if (belongsTo(object)) {
        stop(complete);
        return;
    }
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (std::shared_ptr<Tween> tween = parts_[i].tween) {
            tween->stopInvolving(object, complete);
        }
    }
}

// Checks itself first, then searches parts in start order, descending into nested sequences.
Tween* Sequence::find(TweenId id) {
    if (Tween* self = Tween::find(id)) {
        return self;
    }
    for (const Part& part : parts_) {
        if (Tween* found = part.tween ? part.tween->find(id) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine::tween
