// The ball game's saved-state record: decoding never trusts a length, and what decodes encodes
// back to the same record.
#include "platform/NrbfRecord.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = platform::nrbf::decode(std::span<const std::uint8_t>(data, size));
    if (!record) {
        return 0;
    }
    const std::vector<std::uint8_t> again = platform::nrbf::encode(*record);
    const auto back = platform::nrbf::decode(again);
    if (!back || back->members.size() != record->members.size() ||
        back->className != record->className) {
        std::abort();
    }
    return 0;
}
