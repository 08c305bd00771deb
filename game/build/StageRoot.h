#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/SavedField.h"
#include "engine/math/Vector.h"
#include "engine/render/VirtualCamera.h"

#include <vector>

namespace BE {
class Building;
}

namespace Game {

// One part of a model template, numbered from 1; can instance its own bricks for a show.
class StageRoot : public engine::MonoBehaviour {
public:
    int stageID = 0;
    engine::Ref<engine::GameObject> uiRoot;
    engine::Ref<engine::GameObject> heroRoot;
    float curScale = 1.0f;
    engine::Ref<engine::VirtualCamera> stageCamera; // the part's camera rig; live only when a scene sets one
    std::vector<engine::Ref<BE::Building>> bricks;

    // Instances the bricks of every placeholder below (a missing row is skipped) and puts uiRoot at their centre.
    void Init();
    // Mean world position of the instanced bricks; zero without any.
    engine::Vector3 GetUIPos() const;
    // Hides the bricks and shows the hero when `hideBricks`; always shows the part and uiRoot.
    void ShowUI(bool hideBricks);
    void StartStage() {}

    static void DeclareSavedFields(engine::SavedFieldList<StageRoot>& fields) {
        fields.Add("stageID", &StageRoot::stageID).Add("uiRoot", &StageRoot::uiRoot);
        fields.Add("heroRoot", &StageRoot::heroRoot).Add("curScale", &StageRoot::curScale);
    }
};

} // namespace Game
