#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace Game {

// Sample component that logs a device in to the login service (build setting
// "loginSampleUrl") and keeps the returned id and token in LoginSampleConfig.
class Login : public engine::MonoBehaviour {
public:
    static constexpr int kTimeout = 10;

    static Login* Instance() { return instance_.get(); }

    void CheckLoginGame(const std::string& deviceId, const std::string& gameId, const std::string& productIds);
    engine::Routine CheckLogin(std::string deviceId, std::string gameId, std::string productIds);
    // Seconds since 1970-01-01 UTC, rounded to the nearest second.
    static std::string GetTimeStamp();

    // The address of the login service: serviceUrl when set, else the build setting.
    static std::string ServiceUrl();
    static inline std::string serviceUrl;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CheckLoginRoutine();

    std::string m_deviceId;
    std::string m_gameId;
    std::string m_productid;
    static inline engine::Ref<Login> instance_;
};

} // namespace Game
