#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace PairFlip {

// Writes record files on a thread of its own, so that the frame never waits on the disk. Only the
// latest text per folder is kept: a record that rises in every frame of a count is written as
// often as the disk allows and always ends on the last value. Lives among the engine's services.
class RecordWriter {
public:
    RecordWriter();
    // Writes what is still queued, then stops.
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // "path empty" when `dirPath` is empty or names no folder; otherwise "done": the file will
    // hold `output` and a line break.
    std::string write(const std::string& dirPath, const std::string& output);
    // The first line the folder's record file holds once the queued writes have landed (see
    // RecordFile::read).
    std::string read(const std::string& dirPath);
    // Waits until every queued write has landed.
    void flush();
    // Why writes failed since the last call.
    std::vector<std::string> takeFailures();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // Folder -> text, waiting and being written.
    std::map<std::string, std::string> queued_;
    std::map<std::string, std::string> writing_;
    std::vector<std::string> failures_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace PairFlip
