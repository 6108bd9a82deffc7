/*
 * Queues each event as a finished line for a worker thread, which appends it to the file. Failures
 * come back through an atomic flag that the calling thread reads and logs.
 */
#include "platform/AnalyticsFile.hpp"

#include "engine/Log.hpp"

#include <fstream>
#include <future>

namespace platform {

AnalyticsFile::AnalyticsFile(std::filesystem::path file, engine::Log& log,
                             const std::string& uploadEndpoint)
    : file_(std::move(file)), log_(log) {
    if (!uploadEndpoint.empty()) {
        log_.info("analytics: events are kept in " + file_.string() +
                  "; this build uploads nothing to " + uploadEndpoint);
    }
}

void AnalyticsFile::logEvent(std::string_view name,
                             const std::vector<AnalyticsParameter>& parameters) {
    reportFailure();
    // The line is built before posting, so it carries the time of the event, not of the write.
    worker_.post([this, line = jsonLine(name, parameters, now())] {
        // A directory error is ignored here, since the file then fails to open and the check below
        // catches it.
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        std::ofstream out(file_, std::ios::app | std::ios::binary);
        out << line << '\n';
        out.flush();
        if (!out) {
            writeFailed_ = true;
        }
    });
}

void AnalyticsFile::flush() {
    std::promise<void> written;
    std::future<void> done = written.get_future();
    // Capturing the local promise by reference works because this call waits until the job has set
    // it.
    worker_.post([&written] { written.set_value(); });
    done.wait();
    reportFailure();
}

// Worker threads do not write to the log; the main thread says it, once, at the next call.
void AnalyticsFile::reportFailure() {
    if (writeFailed_ && !failureReported_) {
        failureReported_ = true;
        log_.warning("analytics: cannot write " + file_.string() + "; events are dropped");
    }
}

} // namespace platform
