#pragma once

#include "engine/core/GameObject.h"
#include "game/content/BrickMeshBuilder.h"

#include <string>

namespace Game {

class TableMgr;

// The brick assets of the Bricks table (one template per row's path), the templates of the
// model hierarchy ("Buildings/Bricks", "Prefabs/Buildings/GroupRoot", "Prefabs/Buildings/StageRoot",
// "Prefabs/Buildings/StepRoot") and the bag and tray icon of the build scene.
class BrickTemplates {
public:
    static constexpr float kStudSize = 1.0f;    // a stud pitch in model space
    static constexpr float kPlateSize = 0.4f;   // a plate height in model space
    static constexpr float kBoxOverlap = 0.05f; // a contact box reaches this far above and below the brick
    static constexpr float kBoxInset = 0.1f;    // and is this much narrower, so side neighbours do not touch

    // Registers each row's brick shape and its template, then the hierarchy templates.
    static void RegisterAll(TableMgr& tables);
    // Builds the brick asset of a design under `root`: a kinematic body, goCenter/mesh (mesh, renderer,
    // convex mesh collider), modelPoint, boxRoot/box (trigger contact box), pushEff, correctEff and
    // the "correctpoint" animator state.
    static void BuildBrick(engine::GameObject& root, const std::string& designId, const BrickShape& shape);
    // The sticker material of a printed design (its id carries a print code after the mould number,
    // "3068bp01"); empty for a plain design, which has none.
    static std::string StickerPath(const std::string& designId);
};

} // namespace Game
