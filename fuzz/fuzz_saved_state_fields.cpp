// The ball game's saved state as the game reads it: a record that decodes is either refused as
// not ours or gives a record whose fields survive being written and read again.
#include "ballgame/SavedStateFile.hpp"
#include "platform/NrbfRecord.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = platform::nrbf::decode(std::span<const std::uint8_t>(data, size));
    if (!record) {
        return 0;
    }
    std::string error;
    const auto datos = ballgame::SavedStateFile::fromRecord(*record, &error);
    if (!datos) {
        if (error.empty()) {
            std::abort(); // a refusal always says why
        }
        return 0;
    }
    const auto bytes = platform::nrbf::encode(ballgame::SavedStateFile::toRecord(*datos));
    const auto again = platform::nrbf::decode(bytes);
    if (!again) {
        std::abort();
    }
    const auto back = ballgame::SavedStateFile::fromRecord(*again);
    if (!back || !(*back == *datos)) {
        std::abort();
    }
    return 0;
}
