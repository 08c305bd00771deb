#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Game {

// A log of the game modules' notable calls and reports, one line each in call order
// ("TaskMgr.Init", "AnalyticsMgr.ReportEvent ..."). The lines are kept only while a test records
// (off by default, so a long run keeps nothing); an observer, when set, sees every line as it is
// made (tests sample the modules in between, the game's headless run prints the new ones).
class CallLog {
public:
    using Observer = std::function<void(const std::string&)>;

    // Tells the observer and, while recording, keeps the line.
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
