#pragma once

#include "apps/brickyard-server/ServerOptions.h"
#include "apps/brickyard-server/ServerSettings.h"

#include <memory>
#include <string>

namespace server {

class RankingService;
class ServerClock;
class ServerStore;

// The development game server: the time endpoint, the game API messages, the inbox and the file
// downloads on 127.0.0.1, with its state in SQLite in the data folder. It serves on a pool of
// threads of its own from Start until Stop (or destruction).
class DevServer {
public:
    DevServer(const ServerOptions& options, const ServerSettings& settings);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds 127.0.0.1:port (0 = a free port) and starts serving; the bound port. Raises
    // std::runtime_error when the port cannot be bound.
    int Start(int port);
    // Stops serving and joins the threads.
    void Stop();

    // "http://127.0.0.1:<port>".
    std::string Origin() const;
    ServerClock& clock();
    ServerStore& store();
    RankingService& ranking();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace server
