#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>

namespace Game {

// A debug screen with two buttons over the sign-in bridge: login and credential state. Its log
// names the signed-in user by id only.
class QUZELSignInWithAppleTest : public engine::MonoBehaviour {
public:
    static inline std::string lastUserId;

    void Start() override { Open(); }
    void Open();
    void Close();
    void ButtonPress();
    void CredentialButton();
};

} // namespace Game
