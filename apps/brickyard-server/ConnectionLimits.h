#pragma once

#include <chrono>
#include <cstddef>

namespace server {

// Limits every connection puts up with.
struct ConnectionLimits {
    // Workers that serve connections; more connections wait for one.
    std::size_t workers = 32;
    // A request (head and body) must arrive whole within this time from its connection's
    // acceptance (or, on a kept-alive connection, from its first byte; or within the I/O time-out
    // of a worker taking it, for a connection that waited longer).
    std::chrono::milliseconds requestTimeout{10'000};
    // Longest wait for the next byte, or for room to write.
    std::chrono::milliseconds ioTimeout{2'000};
    // Longest wait for the next request on a kept-alive connection.
    std::chrono::milliseconds keepAliveTimeout{1'000};
    // Longest body, announced or chunked; the head may add a little more.
    std::size_t maxBodyBytes = 1024 * 1024;
    std::size_t maxHeadBytes = 64 * 1024;
    std::size_t maxRequestsPerConnection = 100'000;
};

} // namespace server
