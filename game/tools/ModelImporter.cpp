/*
 * Turns instruction files into template files without a running game. ImportAll boots the tool
 * modules to read the model paths from the Model table, shuts them down, and then calls Import for
 * each path that passes the name check. Import builds a temporary scene, steps the engine once to
 * load the file and once more to let replaced bricks go, and saves the model object. The scene's
 * destructor removes the objects and shuts the tool modules down on each way out.
 */
#include "game/tools/ModelImporter.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateFile.h"
#include "engine/core/Transform.h"
#include "engine/text/Json.h"
#include "game/build/GroupRoot.h"
#include "game/build/ModelInfo.h"
#include "game/build/ModelSet.h"
#include "game/tables/TableMgr.h"
#include "game/tools/LoadXML.h"
#include "game/tools/ToolModules.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Game {

namespace {

namespace fs = std::filesystem;

// A model path from the tables: relative, made of plain names only.
bool IsPlainRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    for (char c : path) {
        // Dots, backslashes and colons fail here, so "../Car" and "Car.json" are refused. The cast
        // is needed because isalnum is undefined for negative char values.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/')) return false;
    }
    // A trailing slash, as in "Sets/", gives an empty last part, which would leave the model
    // without a name.
    for (const auto& part : fs::path(path)) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

// A file that cannot be opened counts as having no options and logs nothing; one that is not a
// JSON object is logged and then treated the same way.
engine::Json ReadOptionsFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Json::object();
    std::ostringstream text;
    text << in.rdbuf();
    auto form = engine::ParseJson(text.str());
    if (!form || !form.Value().is_object()) {
        engine::Debug::LogError(file.string() + ": not a JSON object");
        return engine::Json::object();
    }
    return form.Value();
}

// A missing entry or a "skipGroups" that is not an array gives default options. Elements that are
// not integers are dropped: [2, "x", 5] yields 2 and 5.
ModelImporter::Options OptionsOf(const engine::Json& all, const std::string& name) {
    ModelImporter::Options options;
    const engine::Json* entry = engine::FindMember(all, name);
    const engine::Json* groups = entry ? engine::FindMember(*entry, "skipGroups") : nullptr;
    if (groups && groups->is_array()) {
        for (const engine::Json& group : *groups) {
            if (group.is_number_integer()) options.skipGroups.push_back(group.get<int>());
        }
    }
    return options;
}

// Number 2 looks for "Group2"; a number without such a group, or whose object has no GroupRoot, is
// passed over silently.
void MarkSkippedGroups(engine::Transform& tileRoot, const ModelImporter::Options& options) {
    for (int number : options.skipGroups) {
        engine::Transform* group = tileRoot.Find("Group" + std::to_string(number));
        if (auto* root = group ? group->GetComponent<GroupRoot>() : nullptr) root->isSkip = true;
    }
}

// The tool scene: the import component, the model root (ModelInfo) and the tile root (ModelSet).
struct ToolScene {
    explicit ToolScene(const std::string& name) {
        holder = engine::GameObject::Create("LoadXML");
        model = engine::GameObject::Create(name, holder->transform());
        model->AddComponent<ModelInfo>();
        tile = engine::GameObject::Create("ModelSet", model->transform());
        tile->AddComponent<ModelSet>();
    }
    // Immediate destruction, so the scene objects are gone before the modules are shut down.
    ~ToolScene() {
        engine::Object::DestroyImmediate(holder);
        ToolModules::Shutdown();
    }
    // A copy would destroy the same holder twice.
    ToolScene(const ToolScene&) = delete;
    ToolScene& operator=(const ToolScene&) = delete;

    engine::GameObject* holder;
    engine::GameObject* model;
    engine::GameObject* tile;
};

} // namespace

bool ModelImporter::Import(const std::string& file, const std::string& outFolder, const Options& options) {
    const std::string name = fs::path(file).stem().string();
    // With the error code, a file system fault makes the test false instead of throwing.
    std::error_code error;
    if (!fs::is_regular_file(file, error) || name.empty()) {
        engine::Debug::LogError(file + ": cannot read the file");
        return false;
    }
    ToolScene scene(name);
    auto* loader = scene.holder->AddComponent<LoadXML>();
    loader->filePath = file;
    loader->tileRoot = scene.tile->transform();
    // The bricks are made and replaced under an inactive tile root: they never enter the physics world.
    scene.tile->SetActive(false);
    engine::Engine::Step(1); // the import runs before the component's first frame
    if (!loader->loaded()) return false;
    // The groups exist only after the load, and their marks must be set before Drawing converts
    // the bricks.
    MarkSkippedGroups(*scene.tile->transform(), options);
    loader->Drawing();
    engine::Engine::Step(1); // the replaced bricks go at the end of the frame
    // Switched back on before saving, so the template is not written with an inactive tile root.
    scene.tile->SetActive(true);
    const auto saved = engine::TemplateFile::Save(*scene.model, (fs::path(outFolder) / (name + ".json")).string());
    if (!saved) engine::Debug::LogError(saved.Error());
    return saved.IsOk();
}

int ModelImporter::ImportAll() {
    const fs::path content = engine::Resources::contentDirectory();
    ToolModules::Boot();
    ToolModules::LoadTables();
    std::vector<std::string> paths;
    // The paths are copied because the rows belong to the table manager, which the Shutdown below
    // clears.
    for (const Model_TableItem* row : TableMgr::Instance()->modelTable.Items()) paths.push_back(row->model);
    ToolModules::Shutdown();
    const engine::Json options = ReadOptionsFile(content / "Models" / "import.json");
    int failures = 0;
    for (const std::string& path : paths) {
        if (!IsPlainRelativePath(path)) {
            engine::Debug::LogError("model path \"" + path + "\" is not a plain relative path");
            ++failures;
            continue;
        }
        const fs::path model(path);
        const std::string name = model.filename().string();
        // The path "Sets/Car" reads "Models/Car.lxfml" and writes "Resources/Sets/Car.json".
        // Source and options go by the last name alone, so two paths ending in "Car" share both.
        const fs::path source = content / "Models" / (name + ".lxfml");
        const fs::path folder = content / "Resources" / model.parent_path();
        if (!Import(source.string(), folder.string(), OptionsOf(options, name))) ++failures;
    }
    return failures;
}

} // namespace Game
