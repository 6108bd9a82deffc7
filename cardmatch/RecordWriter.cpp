/*
 * Queues record texts under a lock and lets one worker thread write them in batches. A text moves
 * from queued_ to writing_ and is cleared once its write was tried, with failures kept for
 * takeFailures. Since read looks in both maps before the disk, a caller sees its own latest write
 * at once.
 */
#include "cardmatch/RecordWriter.hpp"

#include "cardmatch/RecordFile.hpp"

#include <filesystem>

namespace PairFlip {

RecordWriter::RecordWriter() : thread_([this] { run(); }) {}

RecordWriter::~RecordWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::string RecordWriter::write(const std::string& dirPath, const std::string& output) {
    std::error_code ec;
    if (dirPath.empty() || !std::filesystem::is_directory(dirPath, ec)) {
        return std::string(RecordFile::kPathEmpty);
    }
    {
        std::lock_guard lock(mutex_);
        queued_[dirPath] = output;
    }
    wake_.notify_all();
    return std::string(RecordFile::kDone);
}

std::string RecordWriter::read(const std::string& dirPath) {
    {
        std::lock_guard lock(mutex_);
        // queued_ comes first because its text is newer than the one being written.
        for (const auto* pending : {&queued_, &writing_}) {
            if (auto found = pending->find(dirPath); found != pending->end()) {
                return found->second.substr(0, found->second.find('\n'));
            }
        }
    }
    return RecordFile::read(dirPath);
}

void RecordWriter::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queued_.empty() && writing_.empty(); });
}

std::vector<std::string> RecordWriter::takeFailures() {
    std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void RecordWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        // Checked instead of stopping_, so texts queued before the shutdown are still written.
        if (queued_.empty()) {
            return; // stopping, and nothing left to write
        }
        writing_ = std::exchange(queued_, {});
        lock.unlock();
        std::vector<std::string> failed;
        // Read without the lock, which works because other threads only read writing_ and this
        // thread changes it only while holding the lock.
        for (const auto& [folder, text] : writing_) {
            std::string error;
            if (RecordFile::write(folder, text, &error) == RecordFile::kFailed) {
                failed.push_back(error);
            }
        }
        lock.lock();
        writing_.clear();
        failures_.insert(failures_.end(), failed.begin(), failed.end());
        idle_.notify_all();
    }
}

} // namespace PairFlip
