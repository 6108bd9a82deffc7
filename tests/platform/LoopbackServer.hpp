#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testkit {

// How the server answers GET /config.json.
struct Reply {
    enum class Mode { Whole, Hang, Truncated, Chunked };
    int status = 200;
    std::string body;
    // Sent with the answer; a request whose If-None-Match equals it gets 304.
    std::string etag;
    Mode mode = Mode::Whole;
    // Sent as Location, for redirects.
    std::string location;
    // Sent as Last-Modified; a request whose If-Modified-Since equals it gets 304.
    std::string lastModified;

    Reply withStatus(int s) const { return with(&Reply::status, s); }
    Reply withETag(std::string e) const { return with(&Reply::etag, std::move(e)); }
    Reply as(Mode m) const { return with(&Reply::mode, m); }
    Reply redirectingTo(std::string l) const { return with(&Reply::location, std::move(l)); }
    Reply withLastModified(std::string l) const { return with(&Reply::lastModified, std::move(l)); }

private:
    template <class Field, class Value>
    Reply with(Field Reply::*field, Value value) const {
        Reply copy = *this;
        copy.*field = std::move(value);
        return copy;
    }
};

inline Reply reply(std::string body) {
    Reply r;
    r.body = std::move(body);
    return r;
}

// An HTTP server on 127.0.0.1 inside the test process, on a free port. A hanging answer waits
// until release() (the destructor calls it) or five seconds, so that stopping never waits long.
class LoopbackServer {
public:
    // Answers GET `path`.
    explicit LoopbackServer(std::string path = "/config.json") : path_(std::move(path)) {
        server_.Get(path_, [this](const httplib::Request& request, httplib::Response& response) {
            answer(request, response);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackServer() {
        release();
        for (int i = 0; i < 500 && !server_.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + path_; }

    void serve(Reply reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
    }

    // The If-None-Match header of every request so far ("" when absent).
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return ifNoneMatch_;
    }
    // The most requests that were being answered at one time.
    int mostAtOnce() {
        std::lock_guard lock(mutex_);
        return mostAtOnce_;
    }
    // The If-Modified-Since header of every request so far ("" when absent).
    std::vector<std::string> modifiedSinceRequests() {
        std::lock_guard lock(mutex_);
        return ifModifiedSince_;
    }

private:
    void answer(const httplib::Request& request, httplib::Response& response) {
        struct Answering {
            LoopbackServer& server;
            ~Answering() {
                std::lock_guard lock(server.mutex_);
                --server.atOnce_;
            }
        } answering{*this};
        Reply reply;
        {
            std::unique_lock lock(mutex_);
            mostAtOnce_ = std::max(mostAtOnce_, ++atOnce_);
            ifNoneMatch_.push_back(request.get_header_value("If-None-Match"));
            ifModifiedSince_.push_back(request.get_header_value("If-Modified-Since"));
            reply = reply_;
            if (reply.mode == Reply::Mode::Hang) {
                wake_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
            }
        }
        if ((!reply.etag.empty() && request.get_header_value("If-None-Match") == reply.etag) ||
            (!reply.lastModified.empty() &&
             request.get_header_value("If-Modified-Since") == reply.lastModified)) {
            response.status = 304;
            return;
        }
        response.status = reply.status;
        if (!reply.etag.empty()) {
            response.set_header("ETag", reply.etag);
        }
        if (!reply.location.empty()) {
            response.set_header("Location", reply.location);
        }
        if (!reply.lastModified.empty()) {
            response.set_header("Last-Modified", reply.lastModified);
        }
        const std::string body = reply.body;
        switch (reply.mode) {
        case Reply::Mode::Truncated:
            // Announces the whole length, sends half and closes.
            response.set_content_provider(
                body.size(), "application/json",
                [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write(body.data(), body.size() / 2);
                    return false;
                });
            break;
        case Reply::Mode::Chunked:
            // No length announced: only counting what arrives can bound it.
            response.set_chunked_content_provider(
                "application/json", [body](std::size_t offset, httplib::DataSink& sink) {
                    if (offset >= body.size()) {
                        sink.done();
                    } else {
                        sink.write(body.data() + offset,
                                   std::min<std::size_t>(4096, body.size() - offset));
                    }
                    return true;
                });
            break;
        default:
            response.set_content(body, "application/json");
            break;
        }
    }

    std::string path_;
    httplib::Server server_;
    int port_ = -1;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    int atOnce_ = 0;
    int mostAtOnce_ = 0;
    Reply reply_;
    std::vector<std::string> ifNoneMatch_;
    std::vector<std::string> ifModifiedSince_;
    std::thread thread_;
};

} // namespace testkit
