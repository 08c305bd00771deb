/*
 * Polls the native message queue every frame for messages addressed to objectName and shows the
 * text of each link callback in a tip window. Messages with another method name are skipped.
 */
#include "game/sdk/QUZELUniversalLinks.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/window/UIMgr.h"
#include "platform/native/NativeMessages.h"

namespace Game {

QUZELUniversalLinks* QUZELUniversalLinks::Instance() {
    if (instance_) return instance_.get();
    if (QUZELUniversalLinks* found = engine::FindObjectOfType<QUZELUniversalLinks>()) return instance_ = found, found;
    engine::GameObject* holder = engine::GameObject::Create(objectName);
    return holder->AddComponent<QUZELUniversalLinks>();
}

void QUZELUniversalLinks::Awake() {
    // Only an empty slot is filled, so a second component leaves the registered one in place.
    if (!instance_) instance_ = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    engine::Debug::Log("QUZELUniversalLinks awake");
}

void QUZELUniversalLinks::InitUniversalLinksController() { engine::Debug::Log("InitUniversalLinksController 111"); }

void QUZELUniversalLinks::HandleQUZELUniversalLinksOpenCallback(const std::string& text) {
    engine::Debug::Log("HandleQUZELUniversalLinksOpenCallback:" + text);
    // The text is logged before this check, so without a window manager the link still leaves a
    // trace but no window opens.
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("GameTipsUI", std::string("shareCallback:") + text);
}

void QUZELUniversalLinks::Update() {
    for (const platform::NativeMessage& message : platform::NativeMessages::Take(objectName))
        if (message.method == "HandleQUZELUniversalLinksOpenCallback")
            HandleQUZELUniversalLinksOpenCallback(message.text);
}

} // namespace Game
