#pragma once

#include "apps/brickyard-server/ConnectionLimits.h"

#include <httplib.h>

namespace server {

// The HTTP server with its connections kept within limits: a bounded pool of workers, and each
// request read within its time and size, chunked bodies included. A client that sends too
// slowly or too much loses its connection and frees its worker, so a few slow clients cannot
// hold the server; a connection that waited for a worker past its deadline has one read time left.
class GuardedHttpServer : public httplib::Server {
public:
    explicit GuardedHttpServer(ConnectionLimits limits);

private:
    // The library's connection loop, with the limits.
    bool process_and_close_socket(socket_t sock) override;
    // Waits for the next request of a kept-alive connection; false when none comes or the server stops.
    bool NextRequestComes(socket_t sock) const;

    ConnectionLimits limits_;
};

} // namespace server
