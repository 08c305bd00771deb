/*
 * Gives the check screens their shared drag handling, version selection and cleanup. OnUpdate
 * follows the pointer and passes its movement to Turn, which spins modelRoot and tilts target.
 * ShowModel reads modelObjects and modelStages as parallel lists, so a subclass has to fill both
 * in the same order.
 */
#include "game/collection/CheckUI.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Input.h"
#include "engine/ui/UISystem.h"
#include "game/build/StageRoot.h"
#include "game/collection/CheckStage.h"
#include "game/content/ResourceMgr.h"
#include "game/save/StageData.h"

#include <algorithm>

namespace Game::UI {

void CheckUI::Awake() {
    UIObject::Awake();
    if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
}

bool CheckUI::PointerOverTarget(const engine::Vector2& position) const {
    if (!targetImage) return false;
    const auto hits = engine::ui::UISystem::RaycastAll(position);
    return std::find(hits.begin(), hits.end(), targetImage->gameObject()) != hits.end();
}

void CheckUI::OnUpdate() {
    const engine::Vector2 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        // Reset on each press, so the first movement is measured from the press point and not from
        // where the last drag ended.
        lastPointerPosition = pointer;
        isDragging = PointerOverTarget(pointer);
    }
    if (engine::Input::GetMouseButtonUp(0)) isDragging = false;
    if (!isDragging || !engine::Input::GetMouseButton(0)) return;
    const engine::Vector2 delta = pointer - lastPointerPosition;
    lastPointerPosition = pointer;
    if (delta != engine::Vector2(0.0f)) Turn(delta);
}

void CheckUI::Turn(const engine::Vector2& delta) {
    const float step = rotateSpeed * engine::Time::deltaTime();
    if (modelRoot) {
        // When the tilt or the model has turned the root upside down, the sign flips so the
        // visible side still follows the pointer.
        const float sign = modelRoot->up().y < 0.0f ? -1.0f : 1.0f;
        const engine::Quaternion turn = engine::QuaternionUtil::AngleAxis(sign * delta.x * step, {0.0f, -1.0f, 0.0f});
        modelRoot->SetRotation(turn * modelRoot->rotation());
    }
    // The angle is summed in its own field, so the limits apply to a plain signed number. With
    // speed 100 and a 0.02 s frame the step is 2, so moving 3 units up adds 6 degrees.
    pitch = std::clamp(pitch + delta.y * step, yMinLimit, yMaxLimit);
    if (target) target->SetLocalRotation(engine::QuaternionUtil::Euler(-pitch, target->localEulerAngles().y, 0.0f));
}

void CheckUI::ShowModel(int k) {
    if (k == shownIndex) return;
    shownIndex = k;
    for (std::size_t i = 0; i < btnFrameList.size(); ++i)
        if (btnFrameList[i]) btnFrameList[i]->SetActive(static_cast<int>(i) == k);
    for (std::size_t i = 0; i < modelObjects.size() && i < modelStages.size(); ++i) {
        engine::GameObject* model = modelObjects[i].get();
        const StageData* stage = modelStages[i];
        if (!model || !stage) continue;
        // Take maxPassTimes 2 and stageID 3: versions 0 and 1 show all parts, version 2 only parts
        // with stageID up to 3, and version 3 hides the model. With stageID 0, version 2 is hidden
        // as well.
        const bool hidden = (stage->stageID == 0 && k == stage->maxPassTimes) || stage->maxPassTimes < k;
        model->SetActive(!hidden);
        if (hidden) continue;
        for (StageRoot* part : model->GetComponentsInChildren<StageRoot>(true))
            part->gameObject()->SetActive(k != stage->maxPassTimes || part->stageID <= stage->stageID);
    }
}

void CheckUI::DestroyModelObjects() {
    for (const auto& object : modelObjects)
        if (object && ResourceMgr::Instance()) ResourceMgr::Instance()->DestroyInstance(object.get());
    modelObjects.clear();
    if (stage) engine::Object::Destroy(stage->gameObject());
}

void CheckUI::OnUIDestroy() { DestroyModelObjects(); }

} // namespace Game::UI
