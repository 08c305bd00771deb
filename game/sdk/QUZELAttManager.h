#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/sdk/TrackingAuthStatus.h"

#include <functional>

namespace Game {

// The app-tracking permission request: one pending completion handler, answered by the native
// side (only the other mobile platform asks the player).
class QUZELAttManager : public engine::MonoBehaviour {
public:
    static constexpr const char* objectName = "QUZELAttManager";
    using Completion = std::function<void(TrackingAuthStatus)>;

    // The component in the scene, else a new persistent object with it.
    static QUZELAttManager* Instance();

    // Stores the handler; throws std::logic_error while another request is pending.
    void StartAuthorization(Completion completion);
    // Answers and clears the pending handler; nothing when none is pending.
    void OnAuthorizationCompleted(TrackingAuthStatus status);
    TrackingAuthStatus GetTrackingAuthorizationStatus() const { return TrackingAuthStatus::NotDetermined; }
    bool pending() const { return static_cast<bool>(completion_); }

    void Awake() override;

private:
    static inline engine::Ref<QUZELAttManager> instance_;
    Completion completion_;
};

} // namespace Game
