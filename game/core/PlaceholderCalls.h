#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Game {

// Calls made on modules that still stand in for their subsystem, in call order
// ("TaskMgr.Init"). Each stand-in records its calls here; an observer, when set, sees each
// call just before it is recorded (tests use it to sample the real modules in between).
class PlaceholderCalls {
public:
    using Observer = std::function<void(const std::string&)>;

    static void Record(std::string call) {
        if (observer())
            observer()(call);
        calls().push_back(std::move(call));
    }
    static std::vector<std::string>& calls() {
        static std::vector<std::string> list;
        return list;
    }
    static Observer& observer() {
        static Observer watcher;
        return watcher;
    }
};

} // namespace Game
