#pragma once

#include <curl/curl.h>
#include <string>

namespace platform {

// The libcurl functions the fetcher calls, from the library opened when the first request is
// made: runs that never go to the network (offline, or before their first fetch) neither load
// libcurl nor its TLS, Kerberos and LDAP libraries.
struct CurlLibrary {
    // The soname the build found libcurl under.
    static const std::string& defaultSoname();

    struct Opening {
        // Null when it cannot be opened, lacks a function or fails to initialise.
        const CurlLibrary* library = nullptr;
        // For the log, on the call that opened it only: which libcurl loaded, or why none did.
        std::string note;
    };
    // Opened and initialised (curl_global_init) on the first call for `soname` in the process,
    // from any thread, and kept until the process ends; later calls get the same.
    static Opening open(const std::string& soname);

    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL* curl, CURLoption option, ...) = nullptr;
    CURLcode (*easy_perform)(CURL* curl) = nullptr;
    CURLcode (*easy_getinfo)(CURL* curl, CURLINFO info, ...) = nullptr;
    void (*easy_cleanup)(CURL* curl) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;
    curl_slist* (*slist_append)(curl_slist* list, const char* text) = nullptr;
    void (*slist_free_all)(curl_slist* list) = nullptr;
    char* (*version)() = nullptr;
};

} // namespace platform
