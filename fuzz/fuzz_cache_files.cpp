// The remote configuration's cache files: the input is cut at the first two NUL bytes into the
// fetched document, the active one and the last-fetch information.
#include "platform/RemoteConfigCache.hpp"

#include <fstream>
#include <unistd.h>

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path made = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("partygame-fuzz-cache-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"fetched.json", "active.json", "last-fetch.json"}) {
        const std::size_t cut = rest.find('\0');
        std::ofstream(folder() / name, std::ios::binary | std::ios::trunc) << rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    (void)platform::RemoteConfigCache(folder()).load();
    return 0;
}
