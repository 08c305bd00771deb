#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/collection/CheckStage.h"
#include "game/core/window/UIObject.h"

#include <vector>

namespace Game {
class StageData;
}

namespace Game::UI {

// Base of the check screens: a drag that starts on the object's picture turns the model root
// about the vertical axis and tilts the target within limits; a selector shows model versions.
class CheckUI : public UIObject {
public:
    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::ui::RawImage> targetImage;
    std::vector<engine::Ref<engine::GameObject>> btnFrameList;
    engine::Ref<engine::ui::Button> closeBtn; // closes the screen where it has one
    float rotateSpeed = 100.0f;
    float yMinLimit = -40.0f;
    float yMaxLimit = 40.0f;
    std::vector<engine::Ref<engine::GameObject>> modelObjects;
    std::vector<const StageData*> modelStages;
    engine::Ref<CheckStage> stage; // the box and set screens' own stage and camera
    int shownIndex = -1;
    engine::Vector2 lastPointerPosition{0.0f};
    float pitch = 0.0f;
    bool isDragging = false;

    // The drag turn, once per frame.
    void OnUpdate() override;
    // Selects version k: frames follow, and each model shows the parts that version holds.
    void ShowModel(int k);

protected:
    void Awake() override;
    // Destroys the instances the window made, then its stage.
    void DestroyModelObjects();
    void OnUIDestroy() override;

private:
    bool PointerOverTarget(const engine::Vector2& position) const;
    void Turn(const engine::Vector2& delta);
};

} // namespace Game::UI
