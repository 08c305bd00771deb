#pragma once

#include <stdexcept>
#include <string>

namespace Game {

// A fault that ends the read of a table; its text is appended to the read's message.
class TableError : public std::runtime_error {
public:
    explicit TableError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Game
