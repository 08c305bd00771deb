#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Game {

// Calls made on modules that still stand in for their subsystem, in call order
// ("TaskMgr.Init"). The list is kept only while a test records (off by default, so a long
// run keeps nothing); an observer, when set, sees every call as it is made (tests use it to
// sample the real modules in between, the game's headless run prints the new ones).
class PlaceholderCalls {
public:
    using Observer = std::function<void(const std::string&)>;

    static void Record(std::string call) {
        if (observer()) observer()(call);
        if (recording()) calls().push_back(std::move(call));
    }
    // Empties the list and keeps every later call in it.
    static void StartRecording() {
        calls().clear();
        recording() = true;
    }
    // Empties the list and keeps no later call.
    static void StopRecording() {
        calls().clear();
        recording() = false;
    }
    static std::vector<std::string>& calls() {
        static std::vector<std::string> list;
        return list;
    }
    static Observer& observer() {
        static Observer watcher;
        return watcher;
    }

private:
    static bool& recording() {
        static bool on = false;
        return on;
    }
};

} // namespace Game
