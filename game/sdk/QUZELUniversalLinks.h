#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace Game {

// The maker SDK's universal-link controller: a link opened through the native side shows a tip
// window with the received text.
class QUZELUniversalLinks : public engine::MonoBehaviour {
public:
    static constexpr const char* objectName = "QUZELUniversalLinks";

    // The component in the scene, else a new persistent object with it.
    static QUZELUniversalLinks* Instance();

    // Starts the controller (on this platform it only logs).
    void InitUniversalLinksController();
    // Opens "GameTipsUI" with "shareCallback:" + the link text.
    void HandleQUZELUniversalLinksOpenCallback(const std::string& text);

    void Awake() override;
    void Update() override;

private:
    static inline engine::Ref<QUZELUniversalLinks> instance_;
};

} // namespace Game
