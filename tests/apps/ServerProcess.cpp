/*
 * Runs the server through GameProcess and learns its port from a file that the server writes when
 * ready.
 */
#include "tests/apps/ServerProcess.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Game::Testing {

namespace {

// Removing a port file left by an earlier server keeps WaitForOrigin from reading an old port. It
// runs while `ready_` is initialised, before `process_` starts the server.
std::string RemovedFile(const std::string& path) {
    std::filesystem::remove(path);
    return path;
}

} // namespace

ServerProcess::ServerProcess(const std::string& folder, const std::vector<std::string>& arguments)
    : ready_(RemovedFile(folder + ".port")), process_(folder, Arguments(ready_, arguments), BRICKYARD_SERVER_PATH) {}

std::vector<std::string> ServerProcess::Arguments(const std::string& readyFile, std::vector<std::string> extra) {
    std::vector<std::string> words{"--port", "0", "--ready-file", readyFile};
    words.insert(words.end(), extra.begin(), extra.end());
    return words;
}

std::string ServerProcess::WaitForOrigin() {
    // 600 tries of 50 ms give the server about 30 seconds.
    for (int attempt = 0; attempt < 600; ++attempt) {
        std::ifstream file(ready_);
        int port = 0;
        if (file >> port && port > 0) return "http://127.0.0.1:" + std::to_string(port);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
}

} // namespace Game::Testing
