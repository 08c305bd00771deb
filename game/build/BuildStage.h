#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/SavedField.h"
#include "engine/math/Vector.h"

namespace BE {

// One build step of a model template: the per-step values set in the template.
class BuildStage : public engine::MonoBehaviour {
public:
    float height = 0.0f; // camera height; 0 or less: centre height - 1
    int dialogueID = 0;
    int guideID = 0;
    engine::Vector3 rot{0.0f}; // view euler angles
    bool isNoBase = false;
    engine::Vector3 camRot{0.0f};

    static void DeclareSavedFields(engine::SavedFieldList<BuildStage>& fields) {
        fields.Add("height", &BuildStage::height).Add("dialogueID", &BuildStage::dialogueID);
        fields.Add("guideID", &BuildStage::guideID).Add("rot", &BuildStage::rot);
        fields.Add("isNoBase", &BuildStage::isNoBase).Add("camRot", &BuildStage::camRot);
    }
};

} // namespace BE
