/*
 * Starts a child program with its standard output and error sent to two files beside the data
 * folder, and lets tests wait for text in them. The waits poll by rereading the whole output file,
 * so no pipe can fill up and block the child. The wait status is shared by the methods: negative
 * means the child has not been reaped yet, and once it is set no method signals or waits on that
 * process id again.
 */
#include "tests/apps/GameProcess.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Game::Testing {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int ExitCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Follows the shell's convention, so a child ended by SIGKILL (9) gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

GameProcess::GameProcess(const std::string& folder, const std::vector<std::string>& arguments,
                         const std::string& program)
    : outPath_(folder + ".out"), errPath_(folder + ".err") {
    std::vector<std::string> words = {program, "--data", folder};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers refer to the strings inside `words`, so `words` must be complete before this
    // loop and stay unchanged until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int failed = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // A throw here skips the destructor, so nothing tries to kill or reap a child that never
    // existed.
    if (failed != 0) throw std::runtime_error("cannot start " + words[0]);
}

GameProcess::~GameProcess() {
    if (status_ < 0) {
        Kill();
        Wait();
    }
}

int GameProcess::Wait() {
    if (status_ < 0) ::waitpid(pid_, &status_, 0);
    return ExitCode(status_);
}

void GameProcess::Kill() {
    // After reaping, the system may give the id to another process, hence the check.
    if (status_ < 0) ::kill(pid_, SIGKILL);
}

bool GameProcess::WaitForOutput(const std::string& text, double seconds) {
    return WaitFor([&](const std::string& out) { return out.find(text) != std::string::npos; }, seconds);
}

bool GameProcess::WaitForLines(int lines, double seconds) {
    return WaitFor([&](const std::string& out) { return std::count(out.begin(), out.end(), '\n') >= lines; }, seconds);
}

bool GameProcess::WaitFor(const std::function<bool(const std::string&)>& seen, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!seen(out())) {
        // The child may write its last output between the test of the loop and its end, so the
        // output is read once more before answering.
        if (status_ >= 0 || ::waitpid(pid_, &status_, WNOHANG) == pid_ || std::chrono::steady_clock::now() > end)
            return seen(out());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string GameProcess::out() const { return ReadFile(outPath_); }
std::string GameProcess::err() const { return ReadFile(errPath_); }

int GameProcess::Run(const std::string& folder, const std::vector<std::string>& arguments, std::string* out,
                     std::string* err) {
    GameProcess game(folder, arguments);
    const int code = game.Wait();
    if (out) *out = game.out();
    if (err) *err = game.err();
    return code;
}

} // namespace Game::Testing
