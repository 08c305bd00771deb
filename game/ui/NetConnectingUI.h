#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// Shown while a server request runs; its tip appears only once the request has
// taken longer than duration (counted in 0.1 s steps of real time).
class NetConnectingUI : public UIObject {
public:
    float duration = 0.3f;
    engine::Ref<engine::GameObject> tipsRoot;

    void OnCreate(const std::any& param) override;
    void OnUIDestroy() override;
    void CloseClock();
    static void BuildTemplate(engine::GameObject& root);

private:
    engine::Routine Clock();
    engine::Coroutine clock_;
};

} // namespace Game::UI
