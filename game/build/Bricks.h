#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SavedField.h"
#include "engine/render/Material.h"
#include "game/build/BrickKind.h"

namespace Game {

// Placeholder of one brick in a model template; the object's name is the brick's design id.
class Bricks : public engine::MonoBehaviour {
public:
    int matID = 0;
    engine::Ref<engine::Material> stickerMat;
    bool isOut = false;

    // The kind the placeholder stands for: its object's name and its material.
    BrickKind Kind() const { return {gameObject()->name, matID}; }

    static void DeclareSavedFields(engine::SavedFieldList<Bricks>& fields) {
        fields.Add("matID", &Bricks::matID).Add("stickerMat", &Bricks::stickerMat).Add("isOut", &Bricks::isOut);
    }
};

} // namespace Game
