#pragma once

#include "platform/UrlOpener.hpp"

#include <vector>

namespace platform {

// The fake for tests: keeps every address it is asked to open and starts nothing; refuses the
// same addresses as the real one.
class RecordingUrlOpener final : public UrlOpener {
public:
    explicit RecordingUrlOpener(engine::Log& log) : UrlOpener(log, true) {}

    bool open(const std::string& url) override;

    std::vector<std::string> opened;
};

} // namespace platform
