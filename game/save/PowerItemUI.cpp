/*
 * Shows the icon at the same screen point through the UI camera, then flies it to the slider and
 * destroys its object when the flight ends.
 */
#include "game/save/PowerItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameHost.h"
#include "game/core/TrackedInstances.h"
#include "game/core/audio/SoundEffectManager.h"

namespace Game {

void PowerItemUI::Init(engine::Transform* luckyBarSlider) {
    if (GameHost* host = GameHost::Get()) uiCamera_ = host->UICamera();
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("icon_appear");
    engine::Camera* world = engine::Camera::main();
    if (world && uiCamera_) {
        // The same point of the screen, seen by the UI camera.
        const engine::Vector3 screen = world->WorldToScreenPoint(transform()->position());
        transform()->SetPosition(uiCamera_->ScreenToWorldPoint(screen));
    }
    if (!luckyBarSlider) return;
    // The target is the slider's position at this call, and OnFlyEnd follows about 0.6 s later:
    // 0.1 s of delay plus 0.5 s of flight.
    engine::tween::Move(transform(), luckyBarSlider->position(), 0.5f)->SetDelay(0.1f).OnComplete([this] {
        OnFlyEnd();
    });
}

void PowerItemUI::OnFlyEnd() { TrackedInstances::Destroy(gameObject()); }

} // namespace Game
