#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/render/TextMesh.h"
#include "game/build/StageBrickInfo.h"

#include <optional>

namespace BE {

class Building;

// One tray icon: the brick model of a kind of the shown step and its placed/total counter.
class TilesIcon : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Buildings/TilesIcon";

    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::GameObject> okIcon;
    engine::Ref<engine::TextMesh> countTxt;
    float _rotateTime = 0.3f;
    int stageIndex = 0;
    int remaining = 0;
    int total = 0;
    std::optional<Game::StageBrickInfo> BuildData;

    // Takes the target's record and shows its brick model in the icon's pose and colour.
    void Init(const Building& target);
    // One more brick of the kind to place.
    void Add();
    // One brick of the kind placed; the tick shows when none is left.
    void Cost();
    // Nothing left, icon hidden.
    void Close();
    // Turns `target` by `angle` in y over `_rotateTime`.
    engine::Routine RotateRoutine(engine::Ref<engine::Transform> target, float angle);

    // Registers the icon template.
    static void RegisterTemplate();

private:
    void ShowCount();
    // Shrinks and centres the brick model into the icon's cell above the counter.
    void FitModel();
    bool isRotating_ = false;
};

} // namespace BE
