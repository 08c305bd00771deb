#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SavedField.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "game/build/Bricks.h"

#include <string>

namespace BE {

// A brick object: its design and material ids and the parts of its asset (visible renderers,
// reference point, contact boxes, landing animator and effects).
class Building : public engine::MonoBehaviour {
public:
    bool OnceLanded = true;
    bool Landed = false;
    std::string BricksID; // design id
    int matID = 0;
    engine::Ref<engine::GameObject> goCenter;   // holds the visible renderers
    engine::Ref<engine::GameObject> modelPoint; // grab and centre point
    engine::Ref<engine::GameObject> boxRoot;    // holds the contact boxes
    engine::Ref<engine::Animator> buildAnim;    // plays "correctpoint" on landing
    engine::Ref<engine::GameObject> pushEff;
    engine::Ref<engine::GameObject> correctEff;
    float moveSpeed = 0.3f;
    engine::Ref<engine::Material> stickerMat;
    bool Large = false;
    engine::Ref<Game::Bricks> bricks; // placeholder this brick was made from (authoring tools)
    engine::Vector2 tilePos{0.0f};    // town-builder kit: tile (column, row)
    engine::Vector2 tileSize{1.0f};   // town-builder kit: footprint in tiles
    int Type = 0;                     // town-builder kit: building type number
    int Level = 1;                    // drawing depth level; building level in the kit

    static void DeclareSavedFields(engine::SavedFieldList<Building>& fields) {
        fields.Add("OnceLanded", &Building::OnceLanded).Add("Landed", &Building::Landed);
        fields.Add("BricksID", &Building::BricksID).Add("matID", &Building::matID);
        fields.Add("goCenter", &Building::goCenter).Add("modelPoint", &Building::modelPoint);
        fields.Add("boxRoot", &Building::boxRoot).Add("buildAnim", &Building::buildAnim);
        fields.Add("pushEff", &Building::pushEff).Add("correctEff", &Building::correctEff);
        fields.Add("moveSpeed", &Building::moveSpeed).Add("stickerMat", &Building::stickerMat);
        fields.Add("Large", &Building::Large).Add("bricks", &Building::bricks);
    }
};

} // namespace BE
