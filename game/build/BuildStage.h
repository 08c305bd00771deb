#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/SavedField.h"
#include "engine/math/Vector.h"
#include "game/build/Bricks.h"
#include "game/build/StageBrickInfo.h"

#include <vector>

namespace BE {

// One build step of a model template: turns its placeholders into bricks, lists them as
// records, knows its weight and centre, and shows itself open or closed.
class BuildStage : public engine::MonoBehaviour {
public:
    static constexpr float kOpenScale = 0.95f;
    static constexpr float kOutlineWidth = 5.0f;

    float height = 0.0f; // camera height; 0 or less: centre height - 1
    int dialogueID = 0;
    int guideID = 0;
    engine::Vector3 rot{0.0f}; // view euler angles
    bool isNoBase = false;
    engine::Vector3 camRot{0.0f};

    std::vector<Game::StageBrickInfo> buildDataList;
    bool isClosed = false;
    float centreHeight = 0.0f;
    int stepId = 0;
    engine::Vector3 centre{0.0f};
    int Weight = 0;

    // Replaces each placeholder by its brick asset (a missing row is skipped) and adds up the weight.
    void Init(int id);
    // Rebuilds the records of the step's bricks in hierarchy order.
    void InitData();
    // Centre and centre height of the bricks' model points in `reference`'s space (zero without bricks).
    void InitPos(const engine::Transform* reference);
    float GetHeight() const { return centreHeight; }
    engine::Vector3 CenterPos() const { return centre; }
    int BrickCount() const { return static_cast<int>(buildDataList.size()); }
    // Shows the step's bricks again at the open scale, ringed in red over everything in front.
    void Open();
    // Gives every renderer the closed material and switches the ring off; true only the first time.
    bool Close();
    void ShowTransMat() {}

    static void DeclareSavedFields(engine::SavedFieldList<BuildStage>& fields) {
        fields.Add("height", &BuildStage::height).Add("dialogueID", &BuildStage::dialogueID);
        fields.Add("guideID", &BuildStage::guideID).Add("rot", &BuildStage::rot);
        fields.Add("isNoBase", &BuildStage::isNoBase).Add("camRot", &BuildStage::camRot);
    }

private:
    void PlaceBrick(const Game::Bricks& placeholder);
};

} // namespace BE
