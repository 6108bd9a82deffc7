/*
 * Copies the picture file's bytes during the call, so later changes to the file do not alter the
 * record; a file that cannot be opened gives empty bytes.
 */
#include "platform/RecordingShareSheet.hpp"

#include <fstream>
#include <iterator>

namespace platform {

ShareOutcome RecordingShareSheet::share(const ShareRequest& request) {
    std::ifstream in(request.file, std::ios::binary);
    shares.push_back({request, std::string(std::istreambuf_iterator<char>(in), {})});
    return outcome;
}

} // namespace platform
