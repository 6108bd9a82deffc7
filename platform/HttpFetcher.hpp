#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct CurlLibrary;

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
// raised, and both the time and the size of the body are bounded. libcurl is opened by the first
// request (or availability check), not before; `soname` names it.
class HttpFetcher {
public:
    explicit HttpFetcher(std::string soname = defaultSoname());

    // `cancel`, when raised, ends the transfer early with an error.
    HttpResponse get(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr) const;

    // libcurl opened and initialised; opens it when that has not been tried yet. The call that
    // opens it gets a line for the log in `note` (which libcurl, or why none); the caller logs it
    // where its log lives.
    bool available(std::string* note = nullptr) const;

    static std::string defaultSoname();

    // What goes back to a server in a header must be one plain line of at most 1 KiB. A held
    // ETag or date comes from files anyone can edit; one that is not is never sent.
    static bool headerValueSafe(std::string_view value);

private:
    std::string soname_;
};

} // namespace platform
