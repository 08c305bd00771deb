#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/SavedField.h"
#include "engine/math/Vector.h"

namespace Game {

// Local pose of a model template's root, applied when the model is shown.
class ModelInfo : public engine::MonoBehaviour {
public:
    engine::Vector3 eulerAngles{0.0f};
    engine::Vector3 scale{1.0f};
    engine::Vector3 position{0.0f};
    engine::Vector3 scaleHome{1.0f};
    engine::Vector3 positionHome{0.0f};

    static void DeclareSavedFields(engine::SavedFieldList<ModelInfo>& fields) {
        fields.Add("eulerAngles", &ModelInfo::eulerAngles).Add("scale", &ModelInfo::scale);
        fields.Add("position", &ModelInfo::position).Add("scaleHome", &ModelInfo::scaleHome);
        fields.Add("positionHome", &ModelInfo::positionHome);
    }
};

} // namespace Game
