#pragma once

#include <string>

namespace Game {

// What the login sample keeps from the login service.
struct LoginSampleConfig {
    static inline std::string scene;
    static inline std::string token;
    static inline std::string userId;
    static inline std::string deviceId;
    static inline std::string gameId;
};

} // namespace Game
