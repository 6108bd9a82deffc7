/*
 * Serves reads from a hash map and sends changes to the store through a pending set. A set or
 * remove updates memory first, records the change and then flushes, unless a batch is open. The
 * pending set is emptied when the store accepts it, or when the store is not writable and not
 * waiting for room. After a refusal, failing_ makes further changes wait for the retry interval.
 */
#include "engine/Prefs.hpp"

#include "engine/Log.hpp"
#include "engine/PrefsStore.hpp"

#include <utility>

namespace engine {

// The store is built from the member file_, which is initialized first; the parameter has been
// moved from by then.
Prefs::Prefs(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log), store_(std::make_unique<PrefsStore>(file_, log_)) {
    std::string why;
    const bool read = store_->loadAll(
        [this](std::string key, PrefsValue value) {
            values_.insert_or_assign(std::move(key), std::move(value));
        },
        why);
    if (!read) {
        log_.error("prefs: cannot read " + file_.string() + ": " + why +
                   "; starting from the defaults");
    }
}

Prefs::~Prefs() {
    if (hasPending()) {
        // Calls flush directly, so that this last attempt does not wait for the retry interval.
        flush();
    }
    if (hasPending() &&
        (store_->mode() == PrefsStore::Mode::ReadWrite || store_->waitingForRoom())) {
        log_.error("prefs: " + std::to_string(pending_.size()) + " changes could not be saved in " +
                   file_.string());
    }
}

// Null means either an absent key or a value of another type, so the getters treat both as
// missing.
template <class T>
const T* Prefs::find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Prefs::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value != nullptr ? *value : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

// Copies the hashed entries into an ordered map, which gives the caller sorted keys and a result
// that later changes do not touch.
std::map<std::string, PrefsValue, std::less<>> Prefs::snapshot() const {
    return {values_.begin(), values_.end()};
}

bool Prefs::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::setInt(std::string_view key, int value) {
    change(key, value);
}

void Prefs::setFloat(std::string_view key, float value) {
    change(key, value);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    change(key, std::string(value));
}

void Prefs::remove(std::string_view key) {
    change(key, std::nullopt);
}

void Prefs::removeAll() {
    ++revision_;
    values_.clear();
    // Earlier changes would be wiped by the erase anyway. Later ones are applied after it: in a
    // batch, setting a, removing all and setting b leaves only b.
    pending_.clear();
    pendingRemoveAll_ = true;
    if (batchDepth_ == 0) {
        flush();
    }
}

void Prefs::change(std::string_view key, std::optional<PrefsValue> value) {
    ++revision_;
    if (value) {
        values_.insert_or_assign(std::string(key), *value);
    } else if (const auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
    }
    // A newer change to a key replaces the waiting one, so setting a key three times in a batch
    // writes it once. An empty value stands for a removal.
    pending_.insert_or_assign(std::string(key), std::move(value));
    if (batchDepth_ > 0) {
        return;
    }
    if (failing_) {
        retryPending();
    } else {
        flush();
    }
}

bool Prefs::hasPending() const {
    return pendingRemoveAll_ || !pending_.empty();
}

Prefs::Saving Prefs::saving() const {
    // Asked before the mode, because a store waiting for room is closed or read-only while its
    // changes are still kept for a retry.
    if (store_->waitingForRoom()) {
        return Saving::Retrying;
    }
    switch (store_->mode()) {
    case PrefsStore::Mode::Closed:
        return Saving::MemoryOnly;
    case PrefsStore::Mode::ReadOnly:
        return Saving::ReadOnly;
    case PrefsStore::Mode::ReadWrite:
        break;
    }
    return hasPending() ? Saving::Retrying : Saving::Saved;
}

void Prefs::retryPending() {
    if (!hasPending() || batchDepth_ > 0) {
        return;
    }
    // With an interval of 1000 ms, a call 400 ms after the last attempt returns here and the
    // changes stay pending.
    if (std::chrono::steady_clock::now() - lastAttempt_ < retryInterval_) {
        return;
    }
    flush();
}

void Prefs::flush() {
    if (store_->waitingForRoom()) {
        lastAttempt_ = std::chrono::steady_clock::now();
        // From now on changes wait for the retry interval, as after any refused write.
        failing_ = true;
        if (!store_->reopen()) {
            return;
        }
    }
    if (store_->mode() != PrefsStore::Mode::ReadWrite) {
        // Said once when the store was opened; the values live in memory for this run.
        pending_.clear();
        pendingRemoveAll_ = false;
        return;
    }
    lastAttempt_ = std::chrono::steady_clock::now();
    std::string why;
    int rc = store_->apply(pendingRemoveAll_, pending_, why);
    // Also true for I/O errors. The refused transaction was rolled back, so the whole set can be
    // applied once more.
    if (PrefsStore::isDiskFull(rc)) {
        // The log may hold the space the write needs.
        store_->checkpoint();
        rc = store_->apply(pendingRemoveAll_, pending_, why);
    }
    if (rc == 0) {
        pending_.clear();
        pendingRemoveAll_ = false;
        if (failing_) {
            failing_ = false;
            log_.info("prefs: progress is saved again in " + file_.string());
        }
        return;
    }
    // Only the first of several refusals in a row is logged; the next success resets the flag and
    // reports the recovery.
    if (!failing_) {
        failing_ = true;
        log_.error("prefs: cannot save progress in " + file_.string() + " (" + why +
                   "); it is kept in memory and saved when the disk takes it again");
    }
}

Prefs::Batch::Batch(Prefs& prefs) : prefs_(prefs) {
    ++prefs_.batchDepth_;
}

Prefs::Batch::~Batch() {
    // With two nested batches, the end of the inner one (2 to 1) writes nothing and the end of the
    // outer one (1 to 0) sends everything.
    if (--prefs_.batchDepth_ == 0 && prefs_.hasPending()) {
        if (prefs_.failing_) {
            prefs_.retryPending();
        } else {
            prefs_.flush();
        }
    }
}

} // namespace engine
