#pragma once

#include <string>

namespace Game::Testing {

// A port of 127.0.0.1 held bound but not listening, so that every connection to it is refused
// and no other program gets it while this lives.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    // "http://127.0.0.1:<port>".
    std::string Origin() const;

private:
    int socket_ = -1;
    int port_ = 0;
};

} // namespace Game::Testing
