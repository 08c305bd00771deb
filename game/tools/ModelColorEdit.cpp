/*
 * Swaps the placeholders below this object for editable bricks at start, and back again through
 * Drawing. Awake boots the modules and Start loads the tables first, because Load looks up each
 * placeholder's table material.
 */
#include "game/tools/ModelColorEdit.h"

#include "engine/render/MeshRenderer.h"
#include "game/tools/BrickPlaceholders.h"
#include "game/tools/ToolModules.h"

namespace Game {

void ModelColorEdit::Awake() { ToolModules::Boot(); }

void ModelColorEdit::Start() {
    ToolModules::LoadTables();
    Load();
}

void ModelColorEdit::Load() {
    for (Bricks* placeholder : GetComponentsInChildren<Bricks>(true)) {
        BE::Building* brick = BrickPlaceholders::BrickFor(*placeholder);
        if (!brick) continue;
        brick->SetKind(placeholder->Kind());
        brick->stickerMat = placeholder->stickerMat;
        // The brick carries everything the placeholder held, so none is left to be doubled on Drawing.
        engine::Object::Destroy(placeholder->gameObject());
        engine::Material* material = BrickPlaceholders::TableMaterial(placeholder->matID);
        // By now the brick has its kind and sticker and the placeholder is given up, so a missing
        // material just leaves out the appended materials.
        if (!material) continue;
        if (auto* renderer = brick->GetComponentInChildren<engine::MeshRenderer>(true)) {
            renderer->sharedMaterials.push_back(material);
            if (placeholder->stickerMat) renderer->sharedMaterials.push_back(placeholder->stickerMat);
        }
    }
}

void ModelColorEdit::Drawing() { BrickPlaceholders::ToPlaceholders(*gameObject()); }

} // namespace Game
