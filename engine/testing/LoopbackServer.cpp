/*
 * Accepts connections on one thread and gives each its own thread, where httplib's parser and
 * response writer run over a ConnectionStream. httplib then calls the route registered in the Impl
 * constructor, so Answer records the request, looks up its handler, waits if told to, and fills
 * the response or drops the connection. Answer reaches its stream through the thread-local
 * currentStream. One mutex guards handlers, recorded requests, open descriptors and the thread
 * list, and it is not held while a handler runs.
 */
#include "engine/testing/LoopbackServer.h"

#include "engine/text/TextSplit.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace engine::testing {
namespace {

// Bounds each single wait for a socket to become readable or writable, so a silent peer cannot
// hold its connection thread, and with it a joining Stop, in one wait forever.
constexpr int kIoWaitMilliseconds = 5000;

// The casts matter because std::tolower is undefined for negative char values, which bytes above
// 127 give where char is signed.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Header lines of a raw request head, in their order.
HttpHeaders HeadersOfHead(std::string_view head) {
    HttpHeaders headers;
    // Starting at the first newline skips the request line. Each pass reads the line after
    // `start`; the last line has no newline, so `end` is npos, the line runs to the end of the
    // head and the loop stops.
    std::size_t start = head.find('\n');
    while (start != std::string_view::npos && start + 1 < head.size()) {
        const std::size_t end = head.find('\n', start + 1);
        std::string_view line = head.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        const std::size_t colon = line.find(':');
        if (Trim(line).empty()) break;
        if (colon != std::string_view::npos) {
            headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
        }
        start = end;
    }
    return headers;
}

// False on a timeout, on a poll error, and when only other flags such as a hang-up were raised.
bool WaitFor(int fd, short events) {
    pollfd entry{fd, events, 0};
    return ::poll(&entry, 1, kIoWaitMilliseconds) > 0 && (entry.revents & events) != 0;
}

// One accepted connection as an httplib stream; keeps the bytes it read so that the
// request head can be read back with its header order.
class ConnectionStream : public httplib::Stream {
public:
    explicit ConnectionStream(int fd) : fd_(fd) {}

    bool is_readable() const override { return WaitFor(fd_, POLLIN); }
    bool is_writable() const override { return !dropped_ && WaitFor(fd_, POLLOUT); }

    // A peer that closed its side gives 0 from recv, which is passed on as the end of the stream.
    // The limit is checked before appending, so the kept bytes may pass it by one read: with
    // 65,535 kept, a read of 4,096 is still stored whole.
    ssize_t read(char* ptr, size_t size) override {
        if (!is_readable()) return -1;
        const ssize_t count = ::recv(fd_, ptr, size, 0);
        if (count > 0 && received_.size() < kHeadLimit) received_.append(ptr, static_cast<std::size_t>(count));
        return count;
    }

    // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE could
    // end the whole process. Fewer bytes than asked may be sent, and the count tells the caller.
    ssize_t write(const char* ptr, size_t size) override {
        if (dropped_ || !WaitFor(fd_, POLLOUT)) return -1;
        return ::send(fd_, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 0;
    }
    socket_t socket() const override { return fd_; }

    // The view points into received_, so it holds only until the next read appends to it. Without
    // a blank line yet, find gives npos and everything read so far is returned.
    std::string_view head() const {
        std::string_view bytes(received_);
        return bytes.substr(0, bytes.find("\r\n\r\n"));
    }

    // From here on write fails, so the response httplib still tries to send never leaves. The
    // descriptor is only shut down; ServeConnection closes it.
    void Drop() {
        dropped_ = true;
        ::shutdown(fd_, SHUT_RDWR);
    }

private:
    static constexpr std::size_t kHeadLimit = 64 * 1024;
    int fd_;
    std::string received_;
    bool dropped_ = false;
};

// httplib hands a route only the request and response, so this is how Answer finds the connection.
// Thread-local storage suffices because a connection is served from start to end on one thread.
thread_local ConnectionStream* currentStream = nullptr;

// httplib's request parser and response writer, driven by our own connections.
class StreamServer : public httplib::Server {
public:
    // Exposes httplib's protected process_request. The `true` asks for the connection to be closed
    // after this request, which gives one request per connection.
    bool Serve(httplib::Stream& stream) {
        bool closed = false;
        return process_request(stream, true, closed, nullptr);
    }
};

} // namespace

// An absent header and one sent without a value both give an empty string; HasHeader tells them
// apart.
std::string LoopbackRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    return {};
}

bool LoopbackRequest::HasHeader(std::string_view name) const {
    return std::ranges::any_of(headers, [&](const auto& header) { return SameName(header.first, name); });
}

class LoopbackServer::Impl {
public:
    // The address keeps port 0, so the system picks a free port and getsockname reads it back. A
    // failure closes the descriptor here, since the destructor does not run when a constructor
    // throws. The accept thread starts last, once the routes it depends on are in place.
    Impl() {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listenFd_, SOMAXCONN) != 0 ||
            ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (listenFd_ >= 0) ::close(listenFd_);
            throw std::runtime_error("loopback server: cannot listen");
        }
        port_ = ntohs(address.sin_port);
        const auto route = [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        };
        server_.Get(".*", route).Post(".*", route).Put(".*", route).Patch(".*", route).Delete(".*", route);
        server_.Options(".*", route);
        server_.set_payload_max_length(std::numeric_limits<std::size_t>::max());
        acceptThread_ = std::thread([this] { AcceptLoop(); });
    }

    ~Impl() { Stop(); }

    int port() const { return port_; }

    // Replaces an earlier handler for the same path; requests that already copied the old one
    // finish with it.
    void SetHandler(std::string path, Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_[std::move(path)] = std::move(handler);
    }

    std::vector<LoopbackRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    std::size_t RequestCount() const {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }

    // The order matters. The flag is set under the mutex, so AcceptLoop has either listed a
    // connection, which is shut down here, or sees the flag and closes it. Shutting the listening
    // socket wakes accept4, and joining that thread first means that no connection thread can be
    // added after the list is taken. A later call returns at once.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            stopping_ = true;
            // Shutdown wakes a thread blocked on the socket but leaves the descriptor number taken
            // until its owning thread closes it.
            for (int fd : openConnections_) ::shutdown(fd, SHUT_RDWR);
        }
        wake_.notify_all();
        ::shutdown(listenFd_, SHUT_RDWR);
        acceptThread_.join();
        ::close(listenFd_);
        // The threads are joined without the mutex, because each one needs it to remove its
        // descriptor before it ends.
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            threads.swap(connectionThreads_);
        }
        for (auto& thread : threads) thread.join();
    }

private:
    void AcceptLoop() {
        while (true) {
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            std::lock_guard lock(mutex_);
            // Checked before the result of accept4, since the shutdown in Stop makes that call
            // fail and the loop must then end, not retry.
            if (stopping_) {
                if (fd >= 0) ::close(fd);
                return;
            }
            if (fd < 0) continue;
            openConnections_.insert(fd);
            connectionThreads_.emplace_back([this, fd] { ServeConnection(fd); });
        }
    }

    void ServeConnection(int fd) {
        ConnectionStream stream(fd);
        currentStream = &stream;
        server_.Serve(stream);
        currentStream = nullptr;
        {
            std::lock_guard lock(mutex_);
            // Removed before the close below: once closed, the number may be reused, and Stop must
            // not shut down someone else's descriptor.
            openConnections_.erase(fd);
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    // The request is recorded before its handler runs, so it shows in Requests even while its
    // answer is delayed or when it is dropped. The delay comes after the handler, and a stop
    // during it drops the connection instead of answering.
    void Answer(const httplib::Request& raw, httplib::Response& response) {
        LoopbackRequest request = Record(raw);
        const LoopbackReply reply = ReplyFor(request);
        if (reply.delaySeconds > 0.0) WaitUnlessStopping(reply.delaySeconds);
        if (reply.dropConnection || stopping_) {
            currentStream->Drop();
            return;
        }
        response.status = reply.status;
        std::string contentType = "text/plain";
        for (const auto& [name, value] : reply.headers) {
            // set_content takes the content type itself, so it is held back from the other
            // headers; if several are given, the last one counts.
            if (SameName(name, "Content-Type")) {
                contentType = value;
            } else {
                response.set_header(name, value);
            }
        }
        response.set_content(reply.body, contentType);
    }

    // Splits the target as sent: "/a?b=1" gives path "/a" and query "b=1". Headers come from the
    // stream's raw bytes because httplib's own header map does not keep the order they were sent
    // in.
    LoopbackRequest Record(const httplib::Request& raw) {
        LoopbackRequest request;
        request.method = raw.method;
        const std::size_t question = raw.target.find('?');
        request.path = raw.target.substr(0, question);
        if (question != std::string::npos) request.query = raw.target.substr(question + 1);
        request.headers = HeadersOfHead(currentStream->head());
        request.body = raw.body;
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        return request;
    }

    // The handler is copied out and called without the mutex, so it may itself call SetHandler or
    // Requests, and a slow one does not block other connections. Handlers can therefore run on
    // several threads at once.
    LoopbackReply ReplyFor(const LoopbackRequest& request) {
        Handler handler;
        {
            std::lock_guard lock(mutex_);
            auto found = handlers_.find(request.path);
            if (found == handlers_.end()) return LoopbackReply{404, "", {}, 0.0, false};
            handler = found->second;
        }
        return handler(request);
    }

    void WaitUnlessStopping(double seconds) {
        std::unique_lock lock(mutex_);
        // The predicate ignores spurious wake-ups and ends the wait at once if stopping had
        // already begun.
        wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_.load(); });
    }

    StreamServer server_;
    int listenFd_ = -1;
    int port_ = 0;
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    // Written under the mutex, but atomic because Answer reads it without the lock.
    std::atomic<bool> stopping_ = false;
    std::map<std::string, Handler> handlers_;
    std::vector<LoopbackRequest> requests_;
    std::set<int> openConnections_;
    std::vector<std::thread> connectionThreads_;
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, as unique_ptr needs for deleting it.
LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::port() const { return impl_->port(); }

// The path is appended as it stands, so it must bring its own leading slash.
std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port()) + std::string(path);
}

void LoopbackServer::SetReply(std::string path, LoopbackReply reply) {
    // A fixed reply is a handler that ignores the request and returns a copy each time.
    impl_->SetHandler(std::move(path), [reply = std::move(reply)](const LoopbackRequest&) { return reply; });
}

void LoopbackServer::SetHandler(std::string path, Handler handler) {
    impl_->SetHandler(std::move(path), std::move(handler));
}

std::vector<LoopbackRequest> LoopbackServer::Requests() const { return impl_->Requests(); }

std::size_t LoopbackServer::RequestCount() const { return impl_->RequestCount(); }

void LoopbackServer::Stop() { impl_->Stop(); }

} // namespace engine::testing
