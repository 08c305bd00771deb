/*
 * Replaces the library's handling of an accepted socket with a loop that holds each request to a
 * deadline and a size. A pool worker runs process_and_close_socket, which reads through one
 * DeadlineStream for the whole connection and waits in NextRequestComes between requests.
 */
#include "apps/brickyard-server/GuardedHttpServer.h"

#include "apps/brickyard-server/DeadlineStream.h"
#include "apps/brickyard-server/StampedThreadPool.h"

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

constexpr std::chrono::milliseconds kStopCheck{100};

} // namespace

GuardedHttpServer::GuardedHttpServer(ConnectionLimits limits) : limits_(limits) {
    // The library takes ownership of the pool and deletes it.
    new_task_queue = [workers = limits.workers] { return new StampedThreadPool(workers); };
    set_keep_alive_max_count(limits.maxRequestsPerConnection);
    set_payload_max_length(limits.maxBodyBytes);
}

bool GuardedHttpServer::NextRequestComes(socket_t sock) const {
    // Waits in short steps so that a stopped server is noticed soon: 1000 ms of keep-alive makes
    // ten polls of 100 ms.
    for (auto waited = std::chrono::milliseconds(0); waited < limits_.keepAliveTimeout; waited += kStopCheck) {
        if (svr_sock_ == INVALID_SOCKET) return false;
        pollfd watched{sock, POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(kStopCheck.count()));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
    return false;
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    DeadlineStream stream(sock, limits_.ioTimeout, limits_.maxBodyBytes + limits_.maxHeadBytes);
    // The first request counts from the connection's acceptance (a connection that waited for a
    // worker that long still gets one read time), later ones from their first byte.
    auto deadline = std::max(StampedThreadPool::HandedInAt() + limits_.requestTimeout,
                             DeadlineStream::Clock::now() + limits_.ioTimeout);
    bool served = false;
    for (std::size_t left = limits_.maxRequestsPerConnection; left > 0; --left) {
        // Skipped for the first request, which keeps the deadline set above.
        if (left < limits_.maxRequestsPerConnection) {
            if (!NextRequestComes(sock)) break;
            deadline = DeadlineStream::Clock::now() + limits_.requestTimeout;
        }
        stream.StartRequest(deadline);
        bool closed = false;
        // On the last permitted request, left is 1, which tells the library to close the
        // connection after answering.
        served = process_request(stream, left == 1, closed, nullptr);
        if (!served || closed) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

} // namespace server
