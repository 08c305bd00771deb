#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Game::Testing {

// The game program (apps/brickyard), or another program of ours that takes `--data`, run as a
// child process on a data folder, its output kept in files next to that folder.
class GameProcess {
public:
    // Starts the program with `--data folder` and the extra arguments.
    GameProcess(const std::string& folder, const std::vector<std::string>& arguments,
                const std::string& program = BRICKYARD_GAME_PATH);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits for the end; the exit code, or 128 + signal.
    int Wait();
    void Kill();
    // Waits (up to `seconds`) until the output holds `text`; false when the process ended first.
    bool WaitForOutput(const std::string& text, double seconds = 60.0);
    // Waits (up to `seconds`) until the output has `lines` lines; false when the process ended first.
    bool WaitForLines(int lines, double seconds = 60.0);

    std::string out() const;
    std::string err() const;

    // Runs to the end and gives the exit code.
    static int Run(const std::string& folder, const std::vector<std::string>& arguments, std::string* out = nullptr,
                   std::string* err = nullptr);

private:
    bool WaitFor(const std::function<bool(const std::string&)>& seen, double seconds);

    pid_t pid_ = -1;
    int status_ = -1;
    std::string outPath_;
    std::string errPath_;
};

} // namespace Game::Testing
