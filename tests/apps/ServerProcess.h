#pragma once

#include "tests/apps/GameProcess.h"

#include <string>
#include <vector>

namespace Game::Testing {

// The development server (apps/brickyard-server) as a child process on a free port.
class ServerProcess {
public:
    // Starts it with `--data folder --port 0` and the extra arguments.
    ServerProcess(const std::string& folder, const std::vector<std::string>& arguments);

    // "http://127.0.0.1:<port>" once the server listens; empty when it did not start in time.
    std::string WaitForOrigin();

private:
    static std::vector<std::string> Arguments(const std::string& readyFile, std::vector<std::string> extra);

    std::string ready_;
    GameProcess process_;
};

} // namespace Game::Testing
