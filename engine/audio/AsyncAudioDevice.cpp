/*
 * Lets sounds be asked for while the real device is still being opened on a worker thread. Until
 * then, plays are kept in a waiting table under ids of this class; the first call that finds the
 * device open goes through them and maps each started id to the device's own voice. Later calls
 * are forwarded through that map. Only the state shared with the worker is locked, so the tables
 * expect their calls from one thread. On destruction the owner drops its device copy before
 * signalling the worker, which then closes the device.
 */
#include "engine/audio/AsyncAudioDevice.hpp"

#include "engine/LingeringWorkers.hpp"
#include "engine/audio/SilentAudioDevice.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine::audio {

// What the worker and the owner share. The owner takes a copy of the device when it is open and
// drops it when it goes; the worker then holds the last one and closes the device on its thread.
struct AsyncAudioDevice::Worker {
    std::mutex mutex;
    std::condition_variable ownerGone;
    std::shared_ptr<AudioDevice> device;
    bool opened = false;
    bool gone = false;
};

AsyncAudioDevice::AsyncAudioDevice(Opener open, Clock clock, Ending ending,
                                   std::function<void()> onWorkerEnd)
    : clock_(std::move(clock)), worker_(std::make_shared<Worker>()), ending_(ending) {
    const bool counted = ending == Ending::InBackground;
    // Counted before the thread exists, so the count covers the worker from its very start.
    if (counted) {
        LingeringWorkers::started();
    }
    thread_ = std::thread([worker = worker_, open = std::move(open),
                           onWorkerEnd = std::move(onWorkerEnd), counted]() mutable {
        std::shared_ptr<AudioDevice> device = open ? open() : nullptr;
        // With silence in place of a failed opening, an opened device is never null, which the
        // calls below rely on.
        if (!device) {
            device = std::make_shared<SilentAudioDevice>();
        }
        {
            std::unique_lock lock(worker->mutex);
            worker->device = std::move(device);
            worker->opened = true;
            // The flag is tested before sleeping, so an owner that went while the device was still
            // opening is not missed.
            worker->ownerGone.wait(lock, [&] { return worker->gone; });
            device = std::move(worker->device);
        }
        // The owner has dropped its copy: this is the last one, so the device closes here.
        device.reset();
        open = nullptr;
        if (onWorkerEnd) {
            onWorkerEnd();
        }
        worker.reset();
        if (counted) {
            LingeringWorkers::ended();
        }
    });
}

AsyncAudioDevice::~AsyncAudioDevice() {
    // The opened device's own voices go with it; nothing is started on the way out.
    started_.clear();
    waiting_.clear();
    // Must come before the flag is set: once woken, the worker drops its own copy, and that has to
    // be the last one for the device to close on its thread.
    device_.reset();
    {
        const std::lock_guard lock(worker_->mutex);
        worker_->gone = true;
    }
    worker_->ownerGone.notify_all();
    if (ending_ == Ending::Wait) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

double AsyncAudioDevice::steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Null until the worker has opened the device; the waiting table is gone through only on the call
// that first sees it open.
AudioDevice* AsyncAudioDevice::opened() const {
    if (!device_) {
        {
            const std::lock_guard lock(worker_->mutex);
            if (!worker_->opened) {
                return nullptr;
            }
            device_ = worker_->device;
        }
        const double now = clock_();
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            const Waiting& w = it->second;
            // A paused sound stays in the table, and counts as live, until it is resumed or
            // stopped.
            if (w.paused) {
                ++it;
                continue;
            }
            // A loop starts however late it is; a one-off asked for at 3.0 and reached at 3.5
            // starts only if kLateSeconds is at least 0.5.
            if (w.mode == PlayMode::Loop || now - w.askedAt <= kLateSeconds) {
                start(it->first, w);
            }
            it = waiting_.erase(it);
        }
    }
    return device_.get();
}

void AsyncAudioDevice::start(std::uint64_t id, const Waiting& waiting) const {
    // A play the device refuses leaves no entry, so its id then counts as ended.
    if (const Voice voice = device_->play(waiting.clip, waiting.volume, waiting.mode)) {
        started_[id] = voice;
    }
}

// A non-empty result implies that device_ is set, since entries are made only after opening;
// callers use device_ without a check.
Voice AsyncAudioDevice::inner(Voice voice) const {
    auto found = started_.find(voice.id);
    return found == started_.end() ? Voice{} : found->second;
}

Voice AsyncAudioDevice::play(const ClipPtr& clip, float volume, PlayMode mode) {
    if (!clip) {
        return {};
    }
    AudioDevice* device = opened();
    if (device) {
        // Forgets the voices that have ended, so the table stays as small as what plays.
        std::erase_if(started_, [&](const auto& entry) { return !device->isLive(entry.second); });
    }
    // The caller keeps this id for good, whether the sound starts now or waits for the device.
    const std::uint64_t id = nextId_++;
    const Waiting waiting{clip, unitVolume(volume), mode, false, clock_()};
    if (!device) {
        waiting_.emplace(id, waiting);
        return Voice{id};
    }
    start(id, waiting);
    return started_.contains(id) ? Voice{id} : Voice{};
}

void AsyncAudioDevice::stop(Voice voice) {
    // Called for its effect: waiting sounds may move to the started table here, so both are
    // searched afterwards.
    opened();
    waiting_.erase(voice.id);
    if (const Voice v = inner(voice)) {
        device_->stop(v);
        started_.erase(voice.id);
    }
}

void AsyncAudioDevice::pause(Voice voice) {
    opened();
    if (auto found = waiting_.find(voice.id); found != waiting_.end()) {
        found->second.paused = true;
    } else if (const Voice v = inner(voice)) {
        device_->pause(v);
    }
}

void AsyncAudioDevice::resume(Voice voice) {
    AudioDevice* device = opened();
    if (auto found = waiting_.find(voice.id); found != waiting_.end()) {
        found->second.paused = false;
        // Without a device the entry just waits on, no longer paused.
        if (device) {
            // A paused wait ends here: the sound starts now, from its beginning.
            const Waiting w = found->second;
            waiting_.erase(found);
            start(voice.id, w);
        }
    } else if (const Voice v = inner(voice)) {
        device_->resume(v);
    }
}

void AsyncAudioDevice::setVolume(Voice voice, float volume) {
    opened();
    if (auto found = waiting_.find(voice.id); found != waiting_.end()) {
        found->second.volume = unitVolume(volume);
    } else if (const Voice v = inner(voice)) {
        device_->setVolume(v, volume);
    }
}

bool AsyncAudioDevice::isLive(Voice voice) const {
    opened();
    if (waiting_.contains(voice.id)) {
        return true;
    }
    const Voice v = inner(voice);
    return v && device_->isLive(v);
}

double AsyncAudioDevice::position(Voice voice) const {
    opened();
    const Voice v = inner(voice);
    // A sound still waiting has no inner voice and so reports 0.
    return v ? device_->position(v) : 0.0;
}

} // namespace engine::audio
