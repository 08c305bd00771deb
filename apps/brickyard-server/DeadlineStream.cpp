/*
 * Polls the socket before each recv or send, so a silent peer holds a worker only for a bounded
 * wait. StartRequest has to run before the reads of each request, because it resets the byte count
 * and sets the deadline that reads are held to; writes are bound by the I/O time-out alone.
 */
#include "apps/brickyard-server/DeadlineStream.h"

#include <algorithm>
#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace server {
namespace {

void AddressOf(const sockaddr_in& address, std::string& ip, int& port) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    ip = text;
    // The port arrives in network byte order: bytes 1F 90 become 8080.
    port = ntohs(address.sin_port);
}

} // namespace

void DeadlineStream::StartRequest(Clock::time_point deadline) {
    requestBytes_ = 0;
    deadline_ = deadline;
}

bool DeadlineStream::WaitFor(short events, bool untilDeadline) const {
    auto wait = ioTimeout_;
    if (untilDeadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        // The shorter limit wins: with a 2000 ms time-out and 300 ms left, the wait is 300 ms.
        wait = std::min(wait, left);
    }
    // A passed deadline must stop here, since poll takes a negative time-out as no limit.
    if (wait.count() <= 0) return false;
    pollfd watched{socket_, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, static_cast<int>(wait.count()));
    } while (ready < 0 && errno == EINTR);
    // A hang-up or error counts as ready, so that the recv or send that follows reports it.
    return ready > 0 && (watched.revents & (events | POLLHUP | POLLERR)) != 0;
}

bool DeadlineStream::is_readable() const { return WaitFor(POLLIN, true); }

bool DeadlineStream::is_writable() const { return WaitFor(POLLOUT, false); }

ssize_t DeadlineStream::read(char* ptr, size_t size) {
    if (requestBytes_ >= maxRequestBytes_ || !is_readable()) return -1;
    // Never reads past the allowance: with 90 of 100 bytes used, a 64-byte buffer gets at most 10.
    const std::size_t wanted = std::min(size, maxRequestBytes_ - requestBytes_);
    ssize_t got = 0;
    do {
        got = ::recv(socket_, ptr, wanted, 0);
    } while (got < 0 && errno == EINTR);
    if (got > 0) requestBytes_ += static_cast<std::size_t>(got);
    return got;
}

ssize_t DeadlineStream::write(const char* ptr, size_t size) {
    if (!is_writable()) return -1;
    ssize_t sent = 0;
    do {
        // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE, which would by
        // default end the process.
        sent = ::send(socket_, ptr, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressOf(address, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressOf(address, ip, port);
}

} // namespace server
