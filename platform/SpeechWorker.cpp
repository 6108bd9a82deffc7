/*
 * Runs speech synthesis on a thread of its own. The constructor launches the thread, which starts
 * the library, reads the voices and then fulfils a promise that startup() waits on. After that,
 * jobs travel from submit() through queue_ to run(), and their outcomes through finished_ to
 * collect(), both containers guarded by mutex_. Each job carries the generation current when it
 * was queued, and raising generation_ or setting quitting_ makes a running synthesis stop at its
 * next block of samples.
 */
#include "platform/SpeechWorker.hpp"

#include "engine/Limits.hpp"

#include <algorithm>
#include <future>
#include <utility>

namespace platform {

namespace {

constexpr std::size_t kMostSamples =
    engine::limits::kClipSeconds * static_cast<std::size_t>(EspeakLibrary::kSampleRate);

} // namespace

// Without a library no thread is started and startedFuture_ stays invalid, so startup() answers at
// once.
SpeechWorker::SpeechWorker(std::unique_ptr<EspeakLibrary> library, std::filesystem::path dataFolder)
    : library_(std::move(library)), dataFolder_(std::move(dataFolder)) {
    if (!library_) {
        startup_ = {EspeakLibrary::Startup::Broken, "speech: espeak-ng is held elsewhere",
                    engine::LogLevel::Error};
        return;
    }
    std::promise<void> started;
    // Taken before the promise moves into the lambda; afterwards `started` here is an empty shell.
    startedFuture_ = started.get_future();
    // The thread owns the promise: it may still be inside set_value when a wait returns.
    thread_ = std::thread([this, started = std::move(started)]() mutable {
        startup_ = library_->start(dataFolder_);
        // `this->` is needed because the captured promise hides the method of the same name.
        if (this->started()) {
            voices_ = library_->voices();
        }
        // Publishes startup_ and voices_: both are complete by now and not written again, so the
        // main thread may read them without the mutex once its wait returns.
        started.set_value();
        if (this->started()) {
            run();
        }
    });
}

const EspeakLibrary::StartResult& SpeechWorker::startup() const {
    // wait() rather than get(), which would invalidate the future; later calls return immediately.
    if (startedFuture_.valid()) {
        startedFuture_.wait();
    }
    return startup_;
}

bool SpeechWorker::ready() const {
    return startup().state == EspeakLibrary::Startup::Ready;
}

const std::vector<SpeechVoice>& SpeechWorker::voices() const {
    startup();
    return voices_;
}

SpeechWorker::~SpeechWorker() {
    quit();
}

void SpeechWorker::submit(SpeechRequest request) {
    if (!ready() || quitting_) {
        return;
    }
    {
        // The generation is read under the lock cancelAll() takes, so a job is either cleared by a
        // cancel or stamped with the number that follows it.
        std::lock_guard lock(mutex_);
        queue_.push_back(Job{generation_, std::move(request)});
    }
    wake_.notify_one();
}

void SpeechWorker::cancelAll() {
    std::lock_guard lock(mutex_);
    ++generation_;
    queue_.clear();
    finished_.clear();
}

std::vector<SpeechOutcome> SpeechWorker::collect() {
    std::vector<SpeechOutcome> outcomes;
    std::lock_guard lock(mutex_);
    outcomes.swap(finished_);
    return outcomes;
}

// May be called again, as the destructor does: the second call finds no joinable thread. Setting
// the flag under the mutex keeps run() from missing the wake-up between testing its condition and
// falling asleep.
void SpeechWorker::quit() {
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool SpeechWorker::wanted(std::uint64_t generation) const {
    return !quitting_ && generation == generation_;
}

void SpeechWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quitting_ || !queue_.empty(); });
            if (quitting_) {
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
            synthesising_ = true;
        }
        // Runs unlocked, so submit(), cancelAll() and collect() are not held up by it.
        SpeechOutcome outcome = synthesise(job);
        std::lock_guard lock(mutex_);
        synthesising_ = false;
        // Asked again under the lock: a cancel during synthesis raised the generation, say from 3
        // to 4, and the outcome of job 3 is dropped here. A cancel that comes later clears it from
        // finished_.
        if (wanted(job.generation)) {
            finished_.push_back(std::move(outcome));
        }
    }
}

SpeechOutcome SpeechWorker::synthesise(const Job& job) {
    const SpeechRequest& request = job.request;
    SpeechOutcome outcome{SpeechOutcome::Kind::Spoken, request.voice, request.volume, {}};
    if (!library_->setVoice(request.voice)) {
        outcome.kind = SpeechOutcome::Kind::VoiceFailed;
        return outcome;
    }
    library_->setProsody(request.prosody);
    const auto result =
        library_->synthesize(request.text, [&](std::span<const std::int16_t> samples) {
            if (!wanted(job.generation)) {
                return false;
            }
            // A clip longer than the limit is not worth its memory: the rest is not spoken.
            const std::size_t room = kMostSamples - std::min(kMostSamples, outcome.samples.size());
            // With room for 100 more samples, a block of 256 gives its first 100 and ends the
            // synthesis; a block of exactly 100 fits and lets it go on. The min() above keeps the
            // unsigned subtraction from wrapping.
            const std::size_t taken = std::min(room, samples.size());
            outcome.samples.insert(outcome.samples.end(), samples.begin(),
                                   samples.begin() + static_cast<std::ptrdiff_t>(taken));
            return taken == samples.size();
        });
    if (result == EspeakLibrary::Synthesis::CutShort) {
        ++cutShort_;
    } else if (result == EspeakLibrary::Synthesis::Refused) {
        outcome.kind = SpeechOutcome::Kind::TextRefused;
    }
    return outcome;
}

} // namespace platform
