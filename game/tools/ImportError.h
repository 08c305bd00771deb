#pragma once

#include <stdexcept>

namespace Game {

// A fault in an instruction file that ends its import.
class ImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Game
