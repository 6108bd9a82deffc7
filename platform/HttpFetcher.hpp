#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace platform {

struct HttpRequest {
    std::string url;
    // The ETag of the copy already held; the server may answer 304 when it is still current.
    std::string ifNoneMatch;
    std::chrono::milliseconds timeout{5000};
    std::size_t maxBodyBytes = std::size_t{1024} * 1024;
    // The Last-Modified of that copy, for servers that give no ETag.
    std::string ifModifiedSince;
};

struct HttpResponse {
    // A whole answer arrived, whatever its status.
    bool answered = false;
    long status = 0;
    std::string body;
    std::string etag;
    std::string lastModified;
    // Why no whole answer arrived.
    std::string error;
};

// A GET over http or https with libcurl. It blocks, so it is called from a worker thread only.
// TLS peer and host are verified, proxies from the environment are not used, no signals are
// raised, and both the time and the size of the body are bounded.
class HttpFetcher {
public:
    // Initialises libcurl for the process; construct on the main thread.
    HttpFetcher();

    // `cancel`, when raised, ends the transfer early with an error.
    HttpResponse get(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr) const;

    // libcurl initialised.
    static bool available();
};

} // namespace platform
