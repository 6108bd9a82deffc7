#pragma once

#include "platform/EspeakLibrary.hpp"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

struct SpeechRequest {
    std::string text;
    // A voice identifier, "gmw/en-US".
    std::string voice;
    SpeechProsody prosody;
    // Not used for synthesis: handed back with the samples for playback.
    float volume = 1;
};

struct SpeechOutcome {
    enum class Kind { Spoken, VoiceFailed, TextRefused };
    Kind kind;
    std::string voice;
    float volume;
    // Mono, EspeakLibrary::kSampleRate.
    std::vector<std::int16_t> samples;
};

// The thread that holds espeak-ng for one speech service: it starts the library, synthesises
// requests one after the other in the order given, and keeps the samples for the main thread to
// collect. No call waits for a synthesis.
class SpeechWorker {
public:
    // Starts the library on the thread and returns at once; the outcome is in startup().
    SpeechWorker(std::unique_ptr<EspeakLibrary> library, std::filesystem::path dataFolder);
    ~SpeechWorker();
    SpeechWorker(const SpeechWorker&) = delete;
    SpeechWorker& operator=(const SpeechWorker&) = delete;

    // These three wait for the library's start (milliseconds) the first time. Main thread only.
    const EspeakLibrary::StartResult& startup() const;
    bool ready() const;
    // The installed voices; empty unless ready.
    const std::vector<SpeechVoice>& voices() const;

    // Ignored unless ready, and after quit().
    void submit(SpeechRequest request);
    // Drops what waits and cuts the running synthesis short: nothing submitted before comes back.
    void cancelAll();
    // Outcomes finished since the last call, in the order they were submitted.
    std::vector<SpeechOutcome> collect();
    // Cuts everything short and ends the thread.
    void quit();

    bool synthesising() const { return synthesising_; }
    // Syntheses cancelled while they ran.
    std::size_t cutShort() const { return cutShort_; }

private:
    struct Job {
        std::uint64_t generation;
        SpeechRequest request;
    };

    void run();
    bool started() const { return startup_.state == EspeakLibrary::Startup::Ready; }
    SpeechOutcome synthesise(const Job& job);
    bool wanted(std::uint64_t generation) const;

    std::unique_ptr<EspeakLibrary> library_;
    std::filesystem::path dataFolder_;
    EspeakLibrary::StartResult startup_{EspeakLibrary::Startup::Broken, {}};
    std::vector<SpeechVoice> voices_;
    // Set by the thread once startup_ and voices_ are written.
    std::future<void> startedFuture_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<SpeechOutcome> finished_;
    // Bumped by every cancel; a job of an older generation is no longer wanted.
    std::atomic<std::uint64_t> generation_{0};
    std::atomic<bool> quitting_{false};
    std::atomic<bool> synthesising_{false};
    std::atomic<std::size_t> cutShort_{0};
    std::thread thread_;
};

} // namespace platform
