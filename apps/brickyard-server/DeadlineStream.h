#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace server {

// One accepted connection as the HTTP library reads and writes it, with limits of its own: each
// read or write waits at most the read time-out, a request must arrive whole before its
// deadline, and a request (head and body, chunked or not) may be at most `maxRequestBytes`
// long. A read past a limit fails, which ends the request.
class DeadlineStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    DeadlineStream(int socket, std::chrono::milliseconds ioTimeout, std::size_t maxRequestBytes)
        : socket_(socket), ioTimeout_(ioTimeout), maxRequestBytes_(maxRequestBytes) {}

    // A new request begins: its bytes count from 0 and it must be read by `deadline`.
    void StartRequest(Clock::time_point deadline);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    // Waits until the socket is ready for `events` (poll flags), for the time-out or until the deadline.
    bool WaitFor(short events, bool untilDeadline) const;

    int socket_;
    std::chrono::milliseconds ioTimeout_;
    std::size_t maxRequestBytes_;
    std::size_t requestBytes_ = 0;
    Clock::time_point deadline_ = Clock::time_point::max();
};

} // namespace server
