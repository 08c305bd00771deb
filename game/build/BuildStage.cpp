/*
 * Turns the placeholders of one build step into template bricks and drives how that step looks.
 * Init must run first, because InitData lists the bricks that Init placed, and InitPos averages
 * the records that InitData made. Open rings the step being built, and Close later gives it the
 * closed material. The bricks stay owned by the scene hierarchy; the records point at them and
 * hold their pose, kind and sticker for whoever rebuilds the step elsewhere.
 */
#include "game/build/BuildStage.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/HighlightEffect.h"
#include "game/build/BrickFactory.h"
#include "game/build/Bricks.h"
#include "game/build/Building.h"
#include "game/content/ResourceMgr.h"
#include "game/tables/TableMgr.h"

namespace BE {

void BuildStage::Init(int id) {
    stepId = id;
    for (Game::Bricks* placeholder : gameObject()->GetComponentsInChildren<Game::Bricks>(true))
        PlaceBrick(*placeholder);
}

// Works through early returns: without a table row or an instance the step gains neither a brick
// nor weight.
void BuildStage::PlaceBrick(const Game::Bricks& placeholder) {
    const Game::BrickKind kind = placeholder.Kind();
    const Game::Bricks_TableItem* row = Game::BrickFactory::FindBrick(kind.designId);
    if (!row) return;
    engine::GameObject* instance = Game::BrickFactory::InstantiateInPlaceOf(*row, *placeholder.transform());
    if (!instance) return;
    // Big bricks add no weight, so they do not bring the end of a brick group closer.
    if (row->big == 0) Weight += row->weight;
    if (auto* brick = instance->GetComponent<Building>()) {
        brick->SetKind(kind);
        brick->stickerMat = placeholder.stickerMat;
        if (brick->boxRoot) brick->boxRoot->SetActive(false);
    }
    // Template bricks are fixed scenery; with a body left on, physics could move them away from
    // the pose that InitData records.
    if (auto* body = instance->GetComponent<engine::Rigidbody>()) engine::Object::DestroyImmediate(body);
    if (!Game::BrickFactory::ApplyMaterial(*instance, kind.matId)) return;
    Game::BrickFactory::SetRendererLayer(*instance, engine::LayerMask::NameToLayer("UI"));
}

void BuildStage::InitData() {
    // Cleared first, so calling this again replaces the records instead of doubling them.
    buildDataList.clear();
    for (Building* brick : gameObject()->GetComponentsInChildren<Building>(true)) {
        Game::StageBrickInfo record;
        record.brickObject = brick->gameObject();
        record.designID = brick->BricksID;
        record.matID = brick->matID;
        // A copy for the record, so changing the record's material leaves the brick's own one
        // alone.
        if (brick->stickerMat) record.stickerMat = std::make_shared<engine::Material>(*brick->stickerMat);
        record.stepId = stepId;
        record.localEuler = brick->transform()->localEulerAngles();
        record.localPos = brick->transform()->localPosition();
        buildDataList.push_back(std::move(record));
    }
}

// The result depends on how the step is turned at the time of the call, so any rotation must be
// set first. Points (2, 1, 4) and (4, 3, 0) sum to (6, 4, 4), which gives centre (3, 0, 2) and
// centre height 2.
void BuildStage::InitPos(const engine::Transform* reference) {
    centre = engine::Vector3(0.0f);
    centreHeight = 0.0f;
    if (buildDataList.empty() || !reference) return;
    engine::Vector3 sum(0.0f);
    for (const Game::StageBrickInfo& record : buildDataList) {
        if (!record.brickObject) continue;
        const auto* brick = record.brickObject->GetComponent<Building>();
        // The model point is preferred over the brick's own origin, which need not lie in the
        // middle of its mesh.
        const engine::Transform* point =
            brick && brick->modelPoint ? brick->modelPoint->transform() : record.brickObject->transform();
        sum += reference->InverseTransformPoint(point->position());
    }
    const float count = static_cast<float>(buildDataList.size());
    centre = engine::Vector3(sum.x / count, 0.0f, sum.z / count);
    centreHeight = sum.y / count;
}

void BuildStage::Open() {
    for (const Game::StageBrickInfo& record : buildDataList)
        if (record.brickObject) record.brickObject->SetActive(false);
    for (const Game::StageBrickInfo& record : buildDataList) {
        if (!record.brickObject) continue;
        record.brickObject->SetActive(true);
        // Set, not multiplied, so opening a step again leaves it at the same size.
        record.brickObject->transform()->SetLocalScale(engine::Vector3(kOpenScale));
    }
    auto* outline = gameObject()->GetComponent<engine::HighlightEffect>();
    // A step can be opened more than once while browsing, so an outline from an earlier call is
    // reused.
    if (!outline) outline = gameObject()->AddComponent<engine::HighlightEffect>();
    // The ring is drawn by the cameras that draw the step's bricks.
    gameObject()->layer = engine::LayerMask::NameToLayer("UI");
    outline->highlighted = true;
    outline->outlineQuality = engine::HighlightQuality::Fastest;
    outline->combineMeshes = false;
    outline->outlineChildren = true;
    outline->outlineWidth = kOutlineWidth;
    outline->widthInPixels = true;
    outline->outlineColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    outline->alwaysOnTop = true;
    outline->SetEnabled(true);
}

bool BuildStage::Close() {
    // The caller queues the step for baking when this returns true; a second true would queue its
    // renderers twice.
    if (isClosed) return false;
    isClosed = true;
    Game::ResourceMgr* resources = Game::ResourceMgr::Instance();
    engine::Material* closed = resources ? resources->LoadAsset<engine::Material>("Materials/CloseMat") : nullptr;
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        // Every slot gets the same material, stickers included, which is why a closed step can be
        // baked whatever its slot count.
        for (auto& slot : renderer->sharedMaterials) slot = closed;
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        renderer->receiveShadows = false;
    }
    if (auto* outline = gameObject()->GetComponent<engine::HighlightEffect>()) {
        outline->highlighted = false;
        outline->SetEnabled(false);
    }
    return true;
}

} // namespace BE
