#pragma once

#include "engine/audio/AudioDevice.hpp"

#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace engine::audio {

// A device opened on a worker thread, so that the thread making it (the main one) never waits
// while the system's sound servers and drivers are probed. Until the device is open, what is
// asked for is kept: when it opens, looping sounds (music) start from their beginning, and sounds
// played once start if they were asked for at most kLateSeconds before, else they are dropped:
// heard later they would be out of time. A sound paused meanwhile starts when it is resumed.
// Main thread only, like every device: the worker opens the device and, once this object has
// gone, closes it; in between only the main thread touches it (handed over and back under a
// lock).
class AsyncAudioDevice final : public AudioDevice {
public:
    using Opener = std::function<std::shared_ptr<AudioDevice>()>;
    // Seconds on a steady clock.
    using Clock = std::function<double()>;

    enum class Ending {
        // The destructor waits until the worker has opened and closed the device.
        Wait,
        // The destructor returns at once; the worker finishes opening, closes the device and
        // ends on its own, counted among the LingeringWorkers meanwhile.
        InBackground,
    };

    static constexpr double kLateSeconds = 0.25;

    // `open` runs on the worker; a null or failed device leaves the sounds silent. `onWorkerEnd`
    // runs last on the worker, after the device has been closed there.
    explicit AsyncAudioDevice(Opener open, Clock clock = steadySeconds,
                              Ending ending = Ending::Wait, std::function<void()> onWorkerEnd = {});
    ~AsyncAudioDevice() override;
    AsyncAudioDevice(const AsyncAudioDevice&) = delete;
    AsyncAudioDevice& operator=(const AsyncAudioDevice&) = delete;

    Voice play(const ClipPtr& clip, float volume, PlayMode mode) override;
    void stop(Voice voice) override;
    void pause(Voice voice) override;
    void resume(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    bool isLive(Voice voice) const override;
    double position(Voice voice) const override;

    // The opened device, taking it over (and starting what waited) when the worker is done; null
    // while it is still opening.
    AudioDevice* opened() const;

    static double steadySeconds();

private:
    struct Waiting {
        ClipPtr clip;
        float volume;
        PlayMode mode;
        bool paused;
        double askedAt;
    };
    struct Worker;

    void start(std::uint64_t id, const Waiting& waiting) const;
    // The opened device's voice for `voice`, if it was started there.
    Voice inner(Voice voice) const;

    Clock clock_;
    std::shared_ptr<Worker> worker_;
    std::thread thread_;
    Ending ending_;
    mutable std::shared_ptr<AudioDevice> device_;
    // Asked for before the device opened, or paused until then and not resumed yet.
    mutable std::map<std::uint64_t, Waiting> waiting_;
    mutable std::map<std::uint64_t, Voice> started_;
    std::uint64_t nextId_ = 1;
};

} // namespace engine::audio
