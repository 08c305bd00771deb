/*
 * Regroups a model's bricks into generated steps on a copy of its template and saves that copy as
 * a new file. Run places the copy, wraps it in a drawing tool scene, lets the generation and the
 * optional split finish, and then converts, tidies and saves. The shared template is the source of
 * the copy and is not edited itself.
 */
#include "game/tools/StepsTool.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TemplateFile.h"
#include "engine/core/Transform.h"
#include "game/build/GroupRoot.h"
#include "game/build/StageRoot.h"
#include "game/content/ResourceMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tools/DrawingToolScene.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace Game {

namespace {

namespace fs = std::filesystem;

// Digits only, so "12" is an id while "", "-5" and "Sets/Car" are not.
bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Parts whose steps all moved to the first part, and groups left without parts.
void DropEmptyParts(engine::GameObject& model) {
    // Parts go before groups: a group that loses its last part here is found empty by the second
    // loop, which relies on the destruction being immediate.
    for (StageRoot* stage : model.GetComponentsInChildren<StageRoot>(true))
        if (stage->GetComponentsInChildren<BE::BuildStage>(true).empty())
            engine::Object::DestroyImmediate(stage->gameObject());
    for (GroupRoot* group : model.GetComponentsInChildren<GroupRoot>(true))
        if (!group->GetComponentInChildren<StageRoot>(true)) engine::Object::DestroyImmediate(group->gameObject());
}

} // namespace

std::string StepsTool::TemplatePath(const std::string& model) {
    // Without a table manager, or for an unknown id, the text comes back unchanged and is then
    // tried as a template path.
    if (!IsNumber(model) || !TableMgr::Instance()) return model;
    const Model_TableItem* row = TableMgr::Instance()->modelTable.GetItemByID(model);
    return row ? row->model : model;
}

engine::GameObject* StepsTool::PlaceModel(const std::string& model) {
    const std::string path = TemplatePath(model);
    const engine::GameObject* source = ResourceMgr::LoadShared<engine::GameObject>(path);
    if (!source) {
        engine::Debug::LogError("no model template " + path);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(source);
    // "Sets/Car" gives "Car", which also becomes the name of the file Run saves.
    copy->name = fs::path(path).filename().string();
    return copy;
}

std::optional<std::string> StepsTool::Run(const std::string& model, const std::string& outFolder, bool split) {
    engine::GameObject* copy = PlaceModel(model);
    if (!copy) return std::nullopt;
    // Kept so that the template is saved at its own position, wherever the copy stands in the tool
    // scene.
    const engine::Vector3 home = copy->transform()->localPosition();
    DrawingToolScene scene = DrawingToolScene::Create(*copy);
    scene.Load();
    scene.HideLaterSteps();
    scene.generator->ResetGenerate();
    // The work runs over several frames; if it does not finish within the limit, no file is
    // written.
    if (!scene.RunUntilDone(kMaxFrames)) return std::nullopt;
    if (split) {
        scene.generator->SplitByVisibility();
        if (!scene.RunUntilDone(kMaxFrames)) return std::nullopt;
    }
    scene.generator->Drawing();
    DropEmptyParts(*copy);
    copy->transform()->SetLocalPosition(home);
    const std::string file = (fs::path(outFolder) / (copy->name + ".json")).string();
    std::error_code error;
    fs::create_directories(outFolder, error);
    const auto saved = engine::TemplateFile::Save(*copy, file);
    if (!saved) {
        engine::Debug::LogError(saved.Error());
        return std::nullopt;
    }
    engine::Debug::Log("steps: " + copy->name + ": " + std::to_string(scene.generator->generatedSteps.size()) +
                       " generated steps -> " + file);
    return file;
}

} // namespace Game
