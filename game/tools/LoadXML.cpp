/*
 * Imports an instruction file into a scene hierarchy of groups, stages, steps and bricks. Awake
 * boots the tool modules and Start loads the tables before it runs Load, which parses the XML,
 * deciphers the root if needed and passes each known section to its reader. ReadBricks creates and
 * poses bricks under tileRoot and files them by refID in bricksByRef; ReadInstruction builds the
 * hierarchy and moves those bricks into its steps, so the Bricks section has to precede
 * BuildingInstruction in the file. A fault raised as ImportError at any depth ends the import in
 * Load. Drawing works on the finished hierarchy.
 */
#include "game/tools/LoadXML.h"

#include "engine/core/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextSplit.h"
#include "game/build/Bricks.h"
#include "game/build/BuildStage.h"
#include "game/build/GroupRoot.h"
#include "game/build/ModelSet.h"
#include "game/build/StageRoot.h"
#include "game/content/ResourceMgr.h"
#include "game/core/cipher/BEUtil.h"
#include "game/tables/TableMgr.h"
#include "game/tools/BrickPlaceholders.h"
#include "game/tools/ImportError.h"
#include "game/tools/LxfmlTransform.h"
#include "game/tools/ToolModules.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace Game {

namespace {

namespace fs = std::filesystem;

constexpr const char* kGroupTemplate = "Prefabs/Buildings/GroupRoot";
constexpr const char* kStageTemplate = "Prefabs/Buildings/StageRoot";
constexpr const char* kStepTemplate = "Prefabs/Buildings/StepRoot";
// The factor is 1.25, so a file offset of 0.8 becomes 1.0 in the model. PlaceBrick applies it to
// translations, not to rotations.
constexpr float kFileToModel = 0.5f / 0.4f;
constexpr float kSameSpot = 1e-10f;
constexpr float kSameSpotDistance = 1e-5f; // the square root of kSameSpot
// Has to stay wider than twice kSameSpotDistance, because NearCells returns just the two end cells
// and would miss any cell between them.
constexpr float kPointCell = 1e-2f;

bool Named(const pugi::xml_node& node, const char* name) {
    return node.type() == pugi::node_element && std::string_view(node.name()) == name;
}

// Instantiates a template under `parent` and names the copy.
engine::GameObject* Place(const std::string& path, engine::Transform& parent, const std::string& name) {
    engine::GameObject* copy = ResourceMgr::InstantiateShared(path, &parent);
    if (!copy) throw ImportError("template " + path + " not found");
    copy->name = name;
    return copy;
}

void Log(const std::string& line) { engine::Debug::Log(line); }

int BrickCount(const engine::Transform& node) {
    return static_cast<int>(node.gameObject()->GetComponentsInChildren<BE::Building>(true).size());
}

// The cells a point within kSameSpotDistance of `value` can lie in, along one axis.
std::vector<long long> NearCells(float value) {
    // A value well inside a cell gives one index, one near a border gives two: 0.025 yields {2},
    // while 0.02 reaches from 0.01999 to 0.02001 and yields {1, 2}.
    const auto low = static_cast<long long>(std::floor((value - kSameSpotDistance) / kPointCell));
    const auto high = static_cast<long long>(std::floor((value + kSameSpotDistance) / kPointCell));
    return low == high ? std::vector<long long>{low} : std::vector<long long>{low, high};
}

std::string CellKey(const std::string& designId, long long x, long long y, long long z) {
    return designId + '|' + std::to_string(x) + ',' + std::to_string(y) + ',' + std::to_string(z);
}

// Uses floor rather than truncation so that cells have equal width on both sides of zero. Design
// "77" at (0.025, 0, -0.004) gives "77|2,0,-1".
std::string CellKey(const std::string& designId, const engine::Vector3& point) {
    const auto cell = [](float value) { return static_cast<long long>(std::floor(value / kPointCell)); };
    return CellKey(designId, cell(point.x), cell(point.y), cell(point.z));
}

// Entries come out in key order because the map is sorted: {5: 2, 7: 1} becomes "5 x2, 7 x1", and
// an empty map gives an empty string.
template <typename Key>
std::string CountList(const std::map<Key, int>& counts) {
    std::string list;
    for (const auto& [key, count] : counts) {
        std::ostringstream item;
        item << key << " x" << count;
        list += (list.empty() ? "" : ", ") + item.str();
    }
    return list;
}

// fmod keeps the sign of its first argument, so negative results need one more turn: -450 leaves
// -90 and becomes 270, while 725 becomes 5.
float WrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// A root holding only text is Base64 cipher text of the root's content.
void DecipherRoot(pugi::xml_node& root) {
    const pugi::xml_node only = root.first_child();
    const bool onlyText =
        only && !only.next_sibling() && (only.type() == pugi::node_pcdata || only.type() == pugi::node_cdata);
    if (!onlyText) return;
    const auto plain = BE::BEUtil::Decrypt(only.value());
    if (!plain) throw ImportError("the enciphered root does not decipher");
    // The cipher text has been read by now, so its node can go; the parsed content takes its place
    // in the same root, and ReadDocument sees no difference from a plain file.
    root.remove_children();
    const pugi::xml_parse_result parsed = root.append_buffer(plain.Value().data(), plain.Value().size());
    if (!parsed) throw ImportError(std::string("the deciphered root does not parse: ") + parsed.description());
}

} // namespace

// Follows the process's working directory, which is read anew at each call.
std::string LoadXML::InstructionFolder() { return fs::current_path().string() + "/StudioMod/InGame/"; }

std::string LoadXML::SourceFile() const {
    if (!filePath.empty()) return filePath;
    return BE::BEUtil::pathForDocumentsFile(InstructionFolder() + configFilename + ".lxfml");
}

void LoadXML::Awake() { ToolModules::Boot(); }

void LoadXML::Start() {
    // The tables have to be in place before Load, since ReadPart and ReadMaterial look up their
    // rows.
    ToolModules::LoadTables();
    if (tileRoot) modelSet_ = tileRoot->GetComponent<ModelSet>();
    loaded_ = Load();
}

bool LoadXML::Load() {
    Log(InstructionFolder());
    const std::string file = SourceFile();
    std::error_code error;
    // With the error_code overload a failed query counts as no file instead of throwing past the
    // catch below.
    if (!fs::is_regular_file(file, error)) return false;
    try {
        if (!tileRoot) throw ImportError("no tile root");
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_file(file.c_str());
        if (!parsed)
            throw ImportError(std::string("not XML: ") + parsed.description() + " at byte " +
                              std::to_string(parsed.offset));
        pugi::xml_node root = document.document_element();
        DecipherRoot(root);
        ReadDocument(root);
    } catch (const ImportError& fault) {
        engine::Debug::LogError(file + ": " + fault.what());
        return false;
    }
    LogSummary();
    return true;
}

void LoadXML::ReadDocument(const pugi::xml_node& root) {
    for (const pugi::xml_node& child : root.children()) {
        if (Named(child, "Bricks"))
            ReadBricks(child);
        else if (Named(child, "Cameras"))
            ReadCameras(child);
        else if (Named(child, "BuildingInstruction"))
            ReadInstruction(child);
    }
}

// stageCount holds the number the next stage will get and starts at 1, so one is taken off: after
// three stages it is 4 and 3 is logged.
void LoadXML::LogSummary() const {
    std::string designs;
    for (const std::string& id : designIdList) designs += id + "\n";
    std::string materials;
    for (int id : matIdList) materials += std::to_string(id) + "|";
    Log(designs);
    Log(materials);
    const auto kept = std::count_if(placedBricks.begin(), placedBricks.end(), [](const auto& brick) { return brick; });
    Log("积木数量：" + std::to_string(kept));
    Log("分步数量：" + std::to_string(stepCount));
    Log("关卡数量：" + std::to_string(stageCount - 1));
    if (!unknownDesigns_.empty()) Log("unknown design ids: " + CountList(unknownDesigns_));
    if (!unknownMaterials_.empty()) Log("unknown material ids: " + CountList(unknownMaterials_));
}

void LoadXML::ReadBricks(const pugi::xml_node& bricks) {
    for (const pugi::xml_node& brick : bricks.children()) {
        if (!Named(brick, "Brick")) continue;
        const std::string refId = brick.attribute("refID").value();
        // pugixml gives an empty string for a missing attribute, so this covers both a missing and
        // an empty designID. The last placed brick is named as a hint to the spot in the file. No
        // bricksByRef entry is made, so steps that refer to this refID pass over it.
        if (std::string_view(brick.attribute("designID").value()).empty()) {
            const std::string near =
                placedBricks.empty() || !placedBricks.back() ? "(none)" : placedBricks.back()->gameObject()->name;
            engine::Debug::LogError("有空件！！！！！！ " + near + " 在这个附近！");
            continue;
        }
        // Creates the entry even when no part yields a brick. If a refID occurs again, its list
        // starts over and steps find the later element's parts.
        bricksByRef[refId].clear();
        for (const pugi::xml_node& part : brick.children()) {
            if (Named(part, "Part")) ReadPart(part, refId);
        }
    }
}

// The design id is listed before the lookup, so unknown designs appear there too. With no table
// row or an empty prefab path, the part still goes to ReadMaterial with a null brick so that its
// material id is recorded; a prefab that yields no brick returns before that.
void LoadXML::ReadPart(const pugi::xml_node& part, const std::string& refId) {
    const std::string designId = part.attribute("designID").value();
    if (std::find(designIdList.begin(), designIdList.end(), designId) == designIdList.end())
        designIdList.push_back(designId);
    Bricks_TableItem* row = TableMgr::Instance()->bricksTable.GetItemByID(designId);
    BE::Building* brick = nullptr;
    if (!row) {
        ++unknownDesigns_[designId];
        Log("没找到件 designID " + designId + " not found");
    } else if (row->prefab.empty()) {
        Log("prefab " + designId + " not found");
    } else if (!(brick = MakeBrick(row->prefab))) {
        Log("没找到预制体 " + row->prefab + " designID " + designId + " not found");
        return;
    }
    if (brick) {
        brick->BricksID = designId;
        // The order matters: IsDuplicate compares positions, so the pose must be set first, and
        // IndexKept must follow the check or the brick would match itself.
        PlaceBrick(*brick, part);
        if (IsDuplicate(*brick)) {
            Log("重复的块 " + designId);
            // The empty slot lets MakeStep report a dropped duplicate when a step refers to it.
            bricksByRef[refId].push_back(nullptr);
        } else {
            IndexKept(*brick);
            placedBricks.push_back(brick);
            bricksByRef[refId].push_back(brick);
        }
    }
    ReadMaterial(part, brick, designId);
}

// Returns null both when the template cannot be instantiated and when the copy has no Building
// component; in the second case the copy is destroyed so that it does not stay under tileRoot.
BE::Building* LoadXML::MakeBrick(const std::string& path) {
    engine::GameObject* copy = ResourceMgr::InstantiateShared(path, tileRoot.get());
    if (!copy) return nullptr;
    auto* brick = copy->GetComponent<BE::Building>();
    if (!brick) ResourceMgr::Instance()->DestroyInstance(copy, true);
    return brick;
}

// The pose is local to tileRoot, the parent given by MakeBrick. Each Bone sets the whole pose, so
// with several the last one counts; with none the brick keeps its template's pose.
void LoadXML::PlaceBrick(BE::Building& brick, const pugi::xml_node& part) {
    for (const pugi::xml_node& bone : part.children()) {
        if (!Named(bone, "Bone")) continue;
        const LxfmlTransform pose = LxfmlTransform::Parse(bone.attribute("transformation").value());
        brick.transform()->SetLocalPosition(pose.translation() * kFileToModel);
        brick.transform()->SetLocalRotation(pose.rotation());
    }
}

// Looks in the cells NearCells gives per axis, at most eight in all, so two points on either side
// of a cell border still meet. Only design id and position count, not rotation. A brick without a
// modelPoint is never a duplicate.
bool LoadXML::IsDuplicate(const BE::Building& brick) const {
    if (!brick.modelPoint) return false;
    const engine::Vector3 point = brick.modelPoint->transform()->position();
    for (long long x : NearCells(point.x))
        for (long long y : NearCells(point.y))
            for (long long z : NearCells(point.z)) {
                const auto cell = keptPoints_.find(CellKey(brick.BricksID, x, y, z));
                if (cell == keptPoints_.end()) continue;
                for (const engine::Vector3& kept : cell->second) {
                    const engine::Vector3 offset = kept - point;
                    // Both sides are squared, which saves a root: an offset of 0.000005 gives
                    // 2.5e-11 and is a duplicate, one of 0.00002 gives 4e-10 and is not.
                    if (glm::dot(offset, offset) < kSameSpot) return true;
                }
            }
    return false;
}

// The point goes into its own cell alone; IsDuplicate does the widening on its side.
void LoadXML::IndexKept(const BE::Building& brick) {
    if (!brick.modelPoint) return;
    const engine::Vector3 point = brick.modelPoint->transform()->position();
    keptPoints_[CellKey(brick.BricksID, point)].push_back(point);
}

// The first item of the comma-separated list counts, so "26,0" gives 26. An item that is no number
// ends the whole import, whereas an id missing from the table is counted and logged and the import
// goes on.
void LoadXML::ReadMaterial(const pugi::xml_node& part, BE::Building* brick, const std::string& designId) {
    const std::string materials = part.attribute("materials").value();
    const std::string first = materials.substr(0, materials.find(','));
    int materialId = 0;
    if (!engine::TryParseInt(first, materialId))
        throw ImportError("materials \"" + materials + "\" does not start with a number");
    if (std::find(matIdList.begin(), matIdList.end(), materialId) == matIdList.end()) matIdList.push_back(materialId);
    Materials_TableItem* row = TableMgr::Instance()->materialsTable.GetItemByID(materialId);
    if (!row) {
        ++unknownMaterials_[materialId];
        Log("没找到材质 matID " + std::to_string(materialId) + " not found");
        return;
    }
    if (!brick) return;
    // Stored before the material and renderer are looked up, so the brick keeps its id even if
    // neither is found.
    brick->matID = materialId;
    auto* material = ResourceMgr::LoadShared<engine::Material>(row->prefab);
    auto* renderer = brick->GetComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer) {
        // The row exists here: ReadPart passes a brick only after finding the row for this
        // designId.
        Log("没找到Mesh " + TableMgr::Instance()->bricksTable.GetItemByID(designId)->prefab + " designID " + designId);
        return;
    }
    if (material) renderer->SetSharedMaterial(material);
}

// Angles are keyed by refID, and a repeated refID overwrites the earlier entry.
void LoadXML::ReadCameras(const pugi::xml_node& cameras) {
    for (const pugi::xml_node& camera : cameras.children()) {
        if (!Named(camera, "Camera")) continue;
        const LxfmlTransform pose = LxfmlTransform::Parse(camera.attribute("transformation").value());
        const engine::Vector3 degrees = engine::QuaternionUtil::EulerAngles(pose.rotation());
        cameraAngles[camera.attribute("refID").value()] =
            engine::Vector3(WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z));
    }
}

// Each SubBuild at the head of a Step becomes a group of its own; the scan of a Step stops at its
// first element of another kind. If a Steps element has no such SubBuild, the whole element
// becomes a single group.
void LoadXML::ReadInstruction(const pugi::xml_node& instruction) {
    for (const pugi::xml_node& steps : instruction.children()) {
        if (!Named(steps, "Steps")) continue;
        bool foundSubBuild = false;
        for (const pugi::xml_node& step : steps.children()) {
            if (!Named(step, "Step")) continue;
            for (const pugi::xml_node& child : step.children()) {
                if (child.type() != pugi::node_element) continue;
                if (!Named(child, "SubBuild")) break;
                foundSubBuild = true;
                MakeStagesAndSteps(child, *MakeGroup(groupCount++));
            }
        }
        if (!foundSubBuild) MakeStagesAndSteps(steps, *MakeGroup(groupCount));
    }
}

engine::Transform* LoadXML::MakeGroup(int number) {
    return Place(kGroupTemplate, *tileRoot, "Group" + std::to_string(number))->transform();
}

// Each SubBuild opens a new stage and restarts the step numbers; a plain Step joins the latest
// stage and continues its numbers. Two plain steps, a step whose SubBuild holds three, then
// another plain one give a first stage with Step0 and Step1 and a second with Step0 to Step3. The
// Step around a SubBuild gets no object itself.
void LoadXML::MakeStagesAndSteps(const pugi::xml_node& element, engine::Transform& parent) {
    std::vector<engine::Ref<engine::Transform>> stages;
    engine::Transform* current = nullptr;
    int number = 0;
    for (const pugi::xml_node& step : element.children()) {
        if (!Named(step, "Step")) continue;
        bool hadSubBuild = false;
        for (const pugi::xml_node& subBuild : step.children()) {
            if (!Named(subBuild, "SubBuild")) continue;
            hadSubBuild = true;
            current = MakeStage(parent);
            stages.push_back(current);
            number = 0;
            for (const pugi::xml_node& inner : subBuild.children()) {
                if (Named(inner, "Step")) MakeStep(inner, *current, number);
            }
        }
        if (hadSubBuild) continue;
        if (!current) {
            current = MakeStage(parent);
            stages.push_back(current);
        }
        MakeStep(step, *current, number);
    }
    // Splitting waits until all steps hold their bricks, as it needs the totals. Stages it adds
    // are not in this list, so they are not split again, and their numbers follow those already
    // given.
    for (const auto& stage : stages) SplitLongStage(*stage, parent);
}

// The name and stageID share one number, and the counter runs on across groups, so a number is not
// reused within an import.
engine::Transform* LoadXML::MakeStage(engine::Transform& parent) {
    engine::GameObject* stage = Place(kStageTemplate, parent, "Stage" + std::to_string(stageCount));
    if (auto* root = stage->GetComponent<StageRoot>()) root->stageID = stageCount;
    ++stageCount;
    return stage->transform();
}

// A rotation needs at least three items, and those after the third are ignored. An item that does
// not parse leaves its angle at 0, so "10,x,30" gives (10, 0, 30). Without a rotation attribute
// the template's rot stays as it is.
void LoadXML::MakeStep(const pugi::xml_node& step, engine::Transform& stage, int& number) {
    engine::GameObject* made = Place(kStepTemplate, stage, "Step" + std::to_string(number));
    const std::string rotation = step.attribute("rotation").value();
    if (!rotation.empty()) {
        const std::vector<std::string> items = engine::SplitToStrings(rotation, ',');
        if (items.size() < 3) throw ImportError("step rotation \"" + rotation + "\" has fewer than three numbers");
        engine::Vector3 angles(0.0f);
        for (int i = 0; i < 3; ++i) {
            double value = 0.0;
            if (engine::TryParseDouble(items[static_cast<std::size_t>(i)], value))
                angles[i] = static_cast<float>(value);
        }
        if (auto* buildStage = made->GetComponent<BE::BuildStage>()) buildStage->rot = angles;
    }
    // Raised before the log lines below, so messages about the object named Step0 say step1.
    ++number;
    ++stepCount;
    for (const pugi::xml_node& child : step.children()) {
        if (child.type() != pugi::node_element) continue;
        auto slots = bricksByRef.find(child.attribute("brickRef").value());
        if (slots == bricksByRef.end()) continue;
        // A brick has one parent, so if several steps refer to the same refID, the last of them
        // ends up with its bricks.
        for (const auto& brick : slots->second) {
            if (brick)
                brick->transform()->SetParent(made->transform(), true);
            else
                Log("有重复的块 step" + std::to_string(number));
        }
    }
    if (!step.first_child()) Log("空的 step" + std::to_string(number));
}

// Moves whole steps into new stages once the running budget is used up; a step is never cut. With
// 90 bricks, stageBrickCount 30 and steps of 20, 20, 20, 20 and 10, there are 3 parts with a
// budget of 30, and the stages end up with 40, 40 and 10.
void LoadXML::SplitLongStage(engine::Transform& stage, engine::Transform& parent) {
    const int bricks = BrickCount(stage);
    // Zero or less turns splitting off and keeps the division below from dividing by zero.
    if (stageBrickCount <= 0) return;
    // Stages of 45 to 60 bricks make two parts whatever stageBrickCount is. At 30, a stage of 44
    // gives 1 and stays whole, 50 gives 2 and 90 gives 3.
    const int parts = bricks >= 45 && bricks <= 60 ? 2 : bricks / stageBrickCount;
    // Collected first, because SetParent below changes the child list this loop walks.
    std::vector<engine::Ref<engine::Transform>> steps;
    for (engine::Transform* child : stage.children()) {
        if (child->GetComponent<BE::BuildStage>()) steps.push_back(child);
    }
    if (parts < 2 || steps.empty()) return;
    int budget = bricks / parts;
    int partsLeft = parts;
    engine::Transform* newStage = nullptr;
    for (const auto& step : steps) {
        // The first part stays in the original stage, as newStage is null until the budget runs
        // out. The partsLeft test caps the total at parts, so the last stage takes whatever
        // remains.
        if (budget <= 0 && partsLeft >= 2) {
            newStage = MakeStage(parent);
            --partsLeft;
            budget = bricks / parts;
        }
        if (newStage) step->SetParent(newStage, true);
        budget -= BrickCount(*step);
    }
}

// Numbering starts at 1 with the first group that is not skipped. Groups of two stages, one
// skipped stage and one stage get 1, 2, 2, 3; skipped stages ahead of all others get 0.
void LoadXML::Drawing() {
    BrickPlaceholders::ToPlaceholders(*gameObject());
    int number = 0;
    for (GroupRoot* group : GetComponentsInChildren<GroupRoot>(true)) {
        for (StageRoot* stage : group->GetComponentsInChildren<StageRoot>(true)) {
            if (!group->isSkip) ++number;
            stage->stageID = number;
        }
    }
}

} // namespace Game
