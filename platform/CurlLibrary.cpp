#include "platform/CurlLibrary.hpp"

#include "platform/SharedLibrary.hpp"

#include <map>
#include <memory>
#include <mutex>

namespace platform {

namespace {

struct Opened {
    std::unique_ptr<SharedLibrary> library;
    // Null when the library is unusable.
    std::unique_ptr<CurlLibrary> functions;
};

// Why `library` cannot serve; empty when every function is there.
std::string bindAll(SharedLibrary& library, CurlLibrary& f) {
    const bool all = library.bind(f.global_init, "curl_global_init") &&
                     library.bind(f.easy_init, "curl_easy_init") &&
                     library.bind(f.easy_setopt, "curl_easy_setopt") &&
                     library.bind(f.easy_perform, "curl_easy_perform") &&
                     library.bind(f.easy_getinfo, "curl_easy_getinfo") &&
                     library.bind(f.easy_cleanup, "curl_easy_cleanup") &&
                     library.bind(f.easy_strerror, "curl_easy_strerror") &&
                     library.bind(f.slist_append, "curl_slist_append") &&
                     library.bind(f.slist_free_all, "curl_slist_free_all") &&
                     library.bind(f.version, "curl_version");
    return all ? std::string() : library.error();
}

Opened openNow(const std::string& soname, std::string& note) {
    Opened opened{std::make_unique<SharedLibrary>(soname), std::make_unique<CurlLibrary>()};
    std::string problem = bindAll(*opened.library, *opened.functions);
    if (problem.empty() && opened.functions->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        problem = "curl_global_init failed";
    }
    if (!problem.empty()) {
        opened.functions.reset();
        note = "network: libcurl (" + soname + ") is not usable: " + problem +
               "; no network requests are made";
    } else {
        note = "network: " + std::string(opened.functions->version()) + " loaded from " + soname;
    }
    return opened;
}

} // namespace

const std::string& CurlLibrary::defaultSoname() {
    static const std::string soname = PARTYGAME_CURL_SONAME;
    return soname;
}

CurlLibrary::Opening CurlLibrary::open(const std::string& soname) {
    static std::mutex mutex;
    static std::map<std::string, Opened> opened;
    std::lock_guard lock(mutex);
    Opening result;
    auto found = opened.find(soname);
    if (found == opened.end()) {
        found = opened.emplace(soname, openNow(soname, result.note)).first;
    }
    result.library = found->second.functions.get();
    return result;
}

} // namespace platform
