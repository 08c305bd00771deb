/*
 * Binds a loopback TCP socket without ever calling listen, which makes the system refuse
 * connections to its port while the socket keeps the port taken.
 */
#include "tests/apps/ClosedPort.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Game::Testing {

ClosedPort::ClosedPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays zero, so the system picks a free one; getsockname then reads which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The destructor does not run when a constructor throws.
        if (socket_ >= 0) ::close(socket_);
        throw std::runtime_error("cannot hold a port of 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() { ::close(socket_); }

std::string ClosedPort::Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

} // namespace Game::Testing
