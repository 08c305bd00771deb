#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/Event.h"
#include "game/core/IModule.h"

#include <string>

namespace Game {

// Takes the invite code of a link that opens the game and hands it to the native install-referrer
// class; at start it also connects to the store's install-referrer service. A code is stored only
// when it is 1 to 32 letters, digits, '-' or '_'.
class AndroidDeepLink : public engine::MonoBehaviour, public IModule {
public:
    static constexpr const char* inviteCodeKey = "kminvitecode";
    static constexpr const char* referrerClass = "com.kelmora.fenbrask.InstallReferrerHelper";
    static constexpr const char* referrerApiClass = "com.kelmora.referrer.InstallReferrerApiHelper";
    static constexpr std::size_t maxInviteCodeLength = 32;

    static AndroidDeepLink* Instance() { return instance_.get(); }

    // Saves the link's invite code as the install referrer; links without one only log.
    void ProcessDeepLink(const std::string& link);
    void StartReferrerConnection();
    // The stored install referrer; empty on failure.
    std::string GetInstallReferrer();
    // Whether a code may be stored.
    static bool IsValidInviteCode(const std::string& code);

    void ClearSingleton() override;
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<AndroidDeepLink> instance_;
    engine::Event<const std::string&>::HandlerId linkHandler_ = 0;
};

} // namespace Game
