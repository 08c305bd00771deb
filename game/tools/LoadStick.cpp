#include "game/tools/LoadStick.h"

#include "engine/core/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "game/build/StageRoot.h"
#include "game/tables/TableMgr.h"
#include "game/tools/BrickPlaceholders.h"
#include "game/tools/ToolModules.h"

namespace Game {

void LoadStick::Load() {
    if (!TableMgr::Instance()) {
        ToolModules::Boot();
        ToolModules::LoadTables();
    }
    if (!modelRoot) return;
    int pieces = 0;
    for (StageRoot* stage : modelRoot->GetComponentsInChildren<StageRoot>(true)) {
        for (Bricks* placeholder : stage->GetComponentsInChildren<Bricks>(true)) {
            ++pieces;
            BE::Building* brick = BrickPlaceholders::BrickFor(*placeholder);
            if (!brick) continue;
            engine::Material* material = BrickPlaceholders::TableMaterial(placeholder->matID);
            auto* renderer = brick->GetComponentInChildren<engine::MeshRenderer>(true);
            if (!material || !renderer) continue;
            renderer->SetSharedMaterial(material);
            if (placeholder->stickerMat) renderer->sharedMaterials.push_back(placeholder->stickerMat);
        }
    }
    engine::Debug::Log("加载完毕  片数： " + std::to_string(pieces));
}

} // namespace Game
