#pragma once

#include <string>

namespace engine {

// Files only their owner may read and write (mode 0600), for tokens and player data.
class PrivateFile {
public:
    // Creates the file empty with mode 0600 when it does not exist; narrows an existing file to 0600.
    // Failures are left to the caller's open of the file.
    static void Create(const std::string& path);
};

} // namespace engine
