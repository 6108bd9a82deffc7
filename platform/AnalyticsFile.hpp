#pragma once

#include "platform/Analytics.hpp"
#include "platform/BackgroundWorker.hpp"

#include <atomic>
#include <filesystem>
#include <string>

namespace engine {
class Log;
}

namespace platform {

// Appends each event as a JSON line to a file (analytics.jsonl in the data folder), on a worker
// thread so that the frame never waits on the disk. Nothing is uploaded: with an upload endpoint
// set, one line says the events stay in the file.
class AnalyticsFile : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    AnalyticsFile(std::filesystem::path file, engine::Log& log,
                  const std::string& uploadEndpoint = {});
    // Writes what is still queued.
    ~AnalyticsFile() override = default;

    void logEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters) override;
    // Waits until every event sent so far is in the file.
    void flush();

    const std::filesystem::path& file() const { return file_; }

private:
    void reportFailure();

    std::filesystem::path file_;
    engine::Log& log_;
    std::atomic<bool> writeFailed_{false};
    bool failureReported_ = false;
    // Last: its thread must stop before the members it uses go.
    BackgroundWorker worker_;
};

} // namespace platform
