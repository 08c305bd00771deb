#pragma once

#include <string>
#include <vector>

namespace Game {

// Calls made on modules that still stand in for their subsystem, in call order
// ("PlayerMgr.Init"). Each stand-in records its boot-time calls here.
class PlaceholderCalls {
public:
    static void Record(std::string call) { calls().push_back(std::move(call)); }
    static std::vector<std::string>& calls() {
        static std::vector<std::string> list;
        return list;
    }
};

} // namespace Game
