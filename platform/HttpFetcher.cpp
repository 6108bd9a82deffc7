/*
 * Makes one blocking HTTP GET through a libcurl that is opened at run time by its library name.
 * get() checks the address, adds the conditional headers, sets the options and runs the transfer,
 * while the callbacks collect the body and the cache headers in one Transfer on its stack. Only a
 * completed transfer sets answered and the contents; otherwise the response carries an error text.
 * The HTTP status is not judged: a 404 is an answer like a 200.
 */
#include "platform/HttpFetcher.hpp"

#include "platform/CurlLibrary.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

namespace platform {

namespace {

// What the callbacks share with get(), which passes its address to curl; it must stay in place
// until easy_perform() returns. A null cancel means the transfer cannot be cancelled.
struct Transfer {
    std::string body;
    std::string etag;
    std::string lastModified;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

// Curl treats a return value other than the bytes offered as a failed write. With maxBytes 1000
// and 900 stored, a piece of 100 still fits, while one of 101 sets tooLarge, which later tells
// this case from other write errors.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

std::string_view trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Curl passes one header line per call, with its line end but no terminating zero, so the length
// comes from size * count. The offsets 5 and 14 are the lengths of the two names with their
// colons; trimming then removes the space before the value and the line end after it.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    if (startsWithNoCase(line, "HTTP/")) {
        // A new response (after a redirect) starts its own headers.
        transfer->etag.clear();
        transfer->lastModified.clear();
    } else if (startsWithNoCase(line, "etag:")) {
        transfer->etag = trimmed(line.substr(5));
    } else if (startsWithNoCase(line, "last-modified:")) {
        transfer->lastModified = trimmed(line.substr(14));
    }
    return size * count;
}

// A return of 1 makes curl stop with CURLE_ABORTED_BY_CALLBACK, which get() reports as cancelled.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

// Cleanup goes through the library that made the handle, so it has to stay loaded as long as the
// handle lives.
struct EasyDeleter {
    const CurlLibrary* curl;
    void operator()(CURL* handle) const { curl->easy_cleanup(handle); }
};
struct ListDeleter {
    const CurlLibrary* curl;
    void operator()(curl_slist* list) const { curl->slist_free_all(list); }
};

bool isWebAddress(std::string_view url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

} // namespace

HttpFetcher::HttpFetcher(std::string soname) : soname_(std::move(soname)) {}

std::string HttpFetcher::defaultSoname() {
    return CurlLibrary::defaultSoname();
}

// Keeps a stored value from breaking the header line: CR, LF, tab and other control bytes are
// refused, as is anything over 1024 bytes. The cast matters where char is signed, since a byte
// such as 0xE9 would be negative and count as a control byte.
bool HttpFetcher::headerValueSafe(std::string_view value) {
    constexpr std::size_t kMostBytes = 1024;
    return value.size() <= kMostBytes && std::none_of(value.begin(), value.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7f;
           });
}

bool HttpFetcher::available(std::string* note) const {
    CurlLibrary::Opening opening = CurlLibrary::open(soname_);
    if (note) {
        *note = std::move(opening.note);
    }
    return opening.library != nullptr;
}

HttpResponse HttpFetcher::get(const HttpRequest& request, const std::atomic<bool>* cancel) const {
    HttpResponse response;
    if (!isWebAddress(request.url)) {
        response.error = "not an http or https address";
        return response;
    }
    const CurlLibrary* lib = CurlLibrary::open(soname_).library;
    if (!lib) {
        response.error = "libcurl (" + soname_ + ") could not be loaded";
        return response;
    }
    std::unique_ptr<CURL, EasyDeleter> curl(lib->easy_init(), EasyDeleter{lib});
    if (!curl) {
        response.error = "libcurl could not start a transfer";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = request.maxBodyBytes;
    transfer.cancel = cancel;
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, ListDeleter> headers(nullptr, ListDeleter{lib});
    auto addHeader = [&headers, lib](const std::string& header) {
        // A failed append returns null and leaves the old list intact, still owned by headers. On
        // success the result is normally the same head as before, so ownership is released first;
        // reset() alone would free the list it is about to keep.
        if (curl_slist* list = lib->slist_append(headers.get(), header.c_str())) {
            (void)headers.release();
            headers.reset(list);
        }
    };
    // A value that fails the check is left out, and the request goes ahead without that condition.
    if (!request.ifNoneMatch.empty() && headerValueSafe(request.ifNoneMatch)) {
        addHeader("If-None-Match: " + request.ifNoneMatch);
    }
    if (!request.ifModifiedSince.empty() && headerValueSafe(request.ifModifiedSince)) {
        addHeader("If-Modified-Since: " + request.ifModifiedSince);
    }
    // Curl takes a total timeout of 0 as no limit, so 0 and negative values become 1 ms.
    const long timeoutMs = static_cast<long>(std::max<long long>(1, request.timeout.count()));

    CURL* c = curl.get();
    lib->easy_setopt(c, CURLOPT_URL, request.url.c_str());
    lib->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    // The first address may be http, but a redirect is followed only to https, and at most three
    // in a row.
    lib->easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Keeps curl from using signals for its timeouts, which would affect the whole process when
    // transfers run on other threads.
    lib->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    lib->easy_setopt(c, CURLOPT_PROXY, ""); // "" turns off the proxy variables of the environment
    lib->easy_setopt(c, CURLOPT_NOPROXY, "*");
    lib->easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    lib->easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    lib->easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Stops early when the server announces a larger size; onBody() enforces the limit when no
    // size is announced.
    lib->easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    lib->easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    lib->easy_setopt(c, CURLOPT_USERAGENT, "partygame/" PARTYGAME_VERSION);
    lib->easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    lib->easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    lib->easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    lib->easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    lib->easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    // Progress calls are off by default; without this onProgress() would not run and cancel would
    // have no effect.
    lib->easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    lib->easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    lib->easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    lib->easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    CURLcode rc = lib->easy_perform(c);
    if (rc != CURLE_OK) {
        // Tested first, because a stop by onBody() arrives as a plain write error and would
        // otherwise get curl's general text.
        if (transfer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
            response.error =
                "the body is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
        } else if (rc == CURLE_ABORTED_BY_CALLBACK) {
            response.error = "cancelled";
        } else {
            response.error = lib->easy_strerror(rc);
            // The buffer starts zeroed, so it is added only when curl wrote details into it.
            if (errorText[0] != '\0') {
                response.error += std::string(" (") + errorText + ")";
            }
        }
        return response;
    }
    lib->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    // A 304 to the conditional headers also ends here, with an empty body, so callers need to look
    // at status before using it.
    response.answered = true;
    response.body = std::move(transfer.body);
    response.etag = std::move(transfer.etag);
    response.lastModified = std::move(transfer.lastModified);
    return response;
}

} // namespace platform
