/*
 * Update stores the first touch, and the GUI pass registered in Awake draws the texture there; the
 * last position is kept after the finger lifts.
 */
#include "game/core/effects/FingerPointer.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GUI.h"
#include "engine/ui/Input.h"

void FingerPointer::Awake() {
    engine::GUI::AddPass(this, [this] { OnGUI(); });
}

void FingerPointer::Update() {
    if (engine::Input::touchCount() < 1) return;
    pointer_ = engine::Input::GetTouch(0).position;
    if (engine::Camera* camera = engine::Camera::main())
        transform()->SetPosition(camera->ScreenToWorldPoint(engine::Vector3(pointer_, 0.0f)));
}

void FingerPointer::OnGUI() {
    // Touch y counts up from the bottom and GUI y down from the top: on a 1080-pixel screen, y
    // 1000 gives top 80.
    const float top = static_cast<float>(engine::Screen::height()) - pointer_.y;
    engine::GUI::DrawTexture(engine::Rect(pointer_.x, top, size, size), pointerTexture.get());
}
