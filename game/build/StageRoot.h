#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/SavedField.h"

namespace Game {

// Marks one part of a model template, numbered from 1.
class StageRoot : public engine::MonoBehaviour {
public:
    int stageID = 0;
    engine::Ref<engine::GameObject> uiRoot;
    engine::Ref<engine::GameObject> heroRoot;
    float curScale = 1.0f;

    static void DeclareSavedFields(engine::SavedFieldList<StageRoot>& fields) {
        fields.Add("stageID", &StageRoot::stageID).Add("uiRoot", &StageRoot::uiRoot);
        fields.Add("heroRoot", &StageRoot::heroRoot).Add("curScale", &StageRoot::curScale);
    }
};

} // namespace Game
