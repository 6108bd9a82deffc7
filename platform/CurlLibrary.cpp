/*
 * Opens libcurl at run time, fills a table of function pointers from it and starts it. The
 * engine's open-once helper is given the binding function and supplies the table or the problem,
 * which open() turns into a result and a log line. Callers must check the table pointer for null
 * before using it.
 */
#include "platform/CurlLibrary.hpp"

#include "engine/SharedLibrary.hpp"

namespace platform {

namespace {

// Why `library` cannot serve; empty when every function is there and libcurl has started.
std::string bindAll(engine::SharedLibrary& library, CurlLibrary& f) {
    // The chain stops at the first function that cannot be bound, and libcurl is then not started.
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
    if (!all) {
        return library.error();
    }
    // libcurl's global setup has to precede its other use, so it is part of opening the library.
    return f.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? std::string()
                                                          : "curl_global_init failed";
}

} // namespace

const std::string& CurlLibrary::defaultSoname() {
    // The name comes from a build-time macro.
    static const std::string soname = PARTYGAME_CURL_SONAME;
    return soname;
}

CurlLibrary::Opening CurlLibrary::open(const std::string& soname) {
    const engine::LibraryOpening<CurlLibrary> opening =
        engine::openLibraryOnce<CurlLibrary>(soname, bindAll);
    Opening result;
    result.library = opening.functions;
    // Later calls for the same soname leave the note empty, so the log gets one line however many
    // requests are made.
    if (opening.first) {
        result.note =
            result.library
                ? "network: " + std::string(result.library->version()) + " loaded from " + soname
                : "network: libcurl (" + soname + ") is not usable: " + opening.problem +
                      "; no network requests are made";
    }
    return result;
}

} // namespace platform
