#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "game/build/Building.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_node;
}

namespace Game {

class ModelSet;

// Tool scene component: imports one instruction file (LXFML) into the model hierarchy under
// `tileRoot` (groups, parts, steps, bricks), and converts the bricks to placeholders on request.
class LoadXML : public engine::MonoBehaviour {
public:
    std::string configFilename = "/test.lxfml";
    // When set, the file read instead of the instruction folder's configFilename.
    std::string filePath;
    engine::Ref<engine::Transform> tileRoot;
    int stageBrickCount = 30;
    std::vector<std::string> designIdList;
    std::vector<int> matIdList;
    std::map<std::string, std::vector<engine::Ref<BE::Building>>> bricksByRef; // none: a dropped duplicate
    std::map<std::string, engine::Vector3> cameraAngles;
    std::vector<engine::Ref<BE::Building>> placedBricks;
    int groupCount = 0;
    int stageCount = 1;
    int stepCount = 0;

    // The instruction folder: current directory + "/StudioMod/InGame/".
    static std::string InstructionFolder();
    // The file the import reads.
    std::string SourceFile() const;

    // Imports the file under the tile root. False (with one error line) when the file is missing
    // or a fault in it ended the import; what was built until then stays.
    bool Load();
    // Replaces every brick below this object by a "Buildings/Bricks" placeholder and renumbers
    // the parts across the groups (parts of skipped groups repeat the number before them).
    void Drawing();
    // True once the import that ran before the first frame completed.
    bool loaded() const { return loaded_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ReadDocument(const pugi::xml_node& root);
    void ReadBricks(const pugi::xml_node& bricks);
    void ReadPart(const pugi::xml_node& part, const std::string& refId);
    BE::Building* MakeBrick(const std::string& designId);
    void PlaceBrick(BE::Building& brick, const pugi::xml_node& part);
    // Whether a kept brick of the same design has its reference point where this one has.
    bool IsDuplicate(const BE::Building& brick) const;
    // Files a kept brick's reference point for IsDuplicate.
    void IndexKept(const BE::Building& brick);
    void ReadMaterial(const pugi::xml_node& part, BE::Building* brick, const std::string& designId);
    void ReadCameras(const pugi::xml_node& cameras);
    void ReadInstruction(const pugi::xml_node& instruction);
    void MakeStagesAndSteps(const pugi::xml_node& element, engine::Transform& parent);
    engine::Transform* MakeGroup(int number);
    engine::Transform* MakeStage(engine::Transform& parent);
    void MakeStep(const pugi::xml_node& step, engine::Transform& stage, int& number);
    void SplitLongStage(engine::Transform& stage, engine::Transform& parent);
    void LogSummary() const;

    ModelSet* modelSet_ = nullptr;
    bool loaded_ = false;
    // Reference points of kept bricks by design id and coarse cell, so a duplicate search looks at neighbours only.
    std::unordered_map<std::string, std::vector<engine::Vector3>> keptPoints_;
    std::map<std::string, int> unknownDesigns_;
    std::map<int, int> unknownMaterials_;
};

} // namespace Game
