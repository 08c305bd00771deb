#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace Game {

// The set box prop of the home scene: the set's picture on three faces and its name, theme and
// piece count as 3D labels.
class SetBoxDisplay : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> setFrontImage, setBackImage, setRightImage;
    engine::Ref<engine::TextMesh> setBackName, setFrontName, themeBackName, themeFrontName, themeLeftName,
        picsBackCount, picsFrontCount;

    // Pictures from the "SetIcon" atlas, then the labels; nothing without the Model row.
    void SetBoxInfo(int modelId);
    // The labels only.
    void SetBoxStaticInfo(int modelId);

    // "Buildings/Box/PexoBox{id}".
    static std::string BoxPath(int modelId);
    // Registers the model's box prop template at the path once (a big box brick in one of the
    // table's colours); by default at BoxPath.
    static void EnsureBoxTemplate(int modelId, const std::string& path);
    static void EnsureBoxTemplate(int modelId) { EnsureBoxTemplate(modelId, BoxPath(modelId)); }
};

} // namespace Game
