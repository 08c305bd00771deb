/*
 * Binds each component type of the model templates to the text name it is saved under. The names
 * are written out, so renaming a C++ class leaves them unchanged; types from the BE namespace
 * carry it as a prefix, while those from Game stand without one.
 */
#include "game/build/ModelTemplateTypes.h"

#include "engine/core/SavedComponents.h"
#include "game/build/Bricks.h"
#include "game/build/BuildStage.h"
#include "game/build/Building.h"
#include "game/build/BuildingBox.h"
#include "game/build/GroupRoot.h"
#include "game/build/ModelInfo.h"
#include "game/build/ModelSet.h"
#include "game/build/StageRoot.h"

namespace Game {

void ModelTemplateTypes::Register() {
    using engine::SavedComponents;
    SavedComponents::Register<ModelSet>("ModelSet");
    SavedComponents::Register<GroupRoot>("GroupRoot");
    SavedComponents::Register<StageRoot>("StageRoot");
    SavedComponents::Register<BE::BuildStage>("BE.BuildStage");
    SavedComponents::Register<Bricks>("Bricks");
    SavedComponents::Register<ModelInfo>("ModelInfo");
    SavedComponents::Register<BE::Building>("BE.Building");
    SavedComponents::Register<BuildingBox>("BuildingBox");
}

} // namespace Game
