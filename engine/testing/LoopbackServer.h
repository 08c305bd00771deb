#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::testing {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// A request as the loopback server received it; headers in the order they were sent.
struct LoopbackRequest {
    std::string method;
    std::string path;  // without the query
    std::string query; // after "?", empty when none
    HttpHeaders headers;
    std::string body;

    // The value of the first header of that name (any case); empty when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

// What the server answers.
struct LoopbackReply {
    int status = 200;
    std::string body;
    HttpHeaders headers;         // "Content-Type" defaults to text/plain
    double delaySeconds = 0.0;   // wait before answering (cut short by Stop)
    bool dropConnection = false; // close the connection without any answer
};

// An in-process HTTP server on 127.0.0.1 and an ephemeral port, for tests. It serves one
// request per connection on background threads, answers each path with its registered
// reply or handler (404 otherwise) and records every request. Stop (or the destructor)
// ends waiting replies and joins every thread. Form-encoded bodies (the default content
// type of a POST) above 8 KiB are refused with 413 by the request parser.
class LoopbackServer {
public:
    using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" + path.
    std::string Url(std::string_view path = "/") const;

    // For any method on `path` (exact, without query).
    void SetReply(std::string path, LoopbackReply reply);
    void SetHandler(std::string path, Handler handler);

    std::vector<LoopbackRequest> Requests() const;
    std::size_t RequestCount() const;

    void Stop();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine::testing
