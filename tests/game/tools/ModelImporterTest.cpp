/*
 * Runs the model import on a temporary copy of the shipped content and on small LXFML files
 * written by the tests. Tests that call ImportAll first point the engine's content directory at
 * the copy, which leaves the shipped templates as the reference, and TearDown points it back.
 * Tests that call Import pass an input file and an output folder under the harness's data path.
 * The results are compared byte for byte or loaded again and checked through their components.
 */
#include "game/tools/ModelImporter.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateFile.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "game/build/Bricks.h"
#include "game/build/GroupRoot.h"
#include "game/build/ModelInfo.h"
#include "game/build/ModelTemplateTypes.h"
#include "game/build/StageRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Game {
namespace {

namespace fs = std::filesystem;

// Binary mode leaves line endings as they are, so a comparison covers the exact bytes. A file that
// cannot be opened gives an empty string and no error.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ModelImporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before a test can redirect the content directory, because TearDown restores it
        // from this value.
        shipped_ = engine::Resources::contentDirectory();
        out_ = fs::path(harness_.dataPath()) / "out";
    }
    void TearDown() override { engine::Resources::SetContentDirectory(shipped_.string()); }

    // A copy of what the import reads: settings, tables, materials and instruction files.
    fs::path CopyContent() {
        const fs::path copy = fs::path(harness_.dataPath()) / "content";
        // Resources/Models is not in the list, so a template found there after an import was
        // written by that import and not copied.
        for (const char* folder : {"settings", "Models", "Resources/Table", "Resources/Materials"}) {
            // The copy below does not create missing parent folders, so a nested name such as
            // Resources/Table needs them made first. As the target then exists, the folder's
            // content lands directly in it.
            fs::create_directories(copy / folder);
            fs::copy(shipped_ / folder, copy / folder, fs::copy_options::recursive);
        }
        engine::Resources::SetContentDirectory(copy.string());
        return copy;
    }

    engine::testing::TestEngine harness_;
    fs::path shipped_;
    fs::path out_;
};

TEST_F(ModelImporterTest, ImportAllRegeneratesExactlyTheCommittedTemplates) {
    const fs::path copy = CopyContent();
    EXPECT_EQ(ModelImporter::ImportAll(), 0);
    int compared = 0;
    // The loop walks the committed folder, so a template the import did not make reads as empty
    // and differs from its committed text. The count afterwards catches a committed folder that is
    // itself short of files.
    for (const auto& entry : fs::directory_iterator(shipped_ / "Resources" / "Models")) {
        const fs::path made = copy / "Resources" / "Models" / entry.path().filename();
        EXPECT_EQ(ReadAll(made), ReadAll(entry.path())) << entry.path().filename();
        ++compared;
    }
    EXPECT_EQ(compared, 11); // one per set, the enciphered Model_6001 included
}

TEST_F(ModelImporterTest, CommittedTemplateLoadsWithItsPartsAndPlaceholders) {
    // Registered ahead of the load, which has to create these component types from the file.
    ModelTemplateTypes::Register();
    engine::GameObject* model = engine::Resources::Load<engine::GameObject>("Models/Model_1001");
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->GetComponent<ModelInfo>(), nullptr);
    std::vector<int> parts;
    for (StageRoot* stage : model->GetComponentsInChildren<StageRoot>(true)) parts.push_back(stage->stageID);
    // Stage ids need not be unique: the second and third parts both carry id 2.
    EXPECT_EQ(parts, (std::vector<int>{1, 2, 2}));
    const auto groups = model->GetComponentsInChildren<GroupRoot>(true);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_TRUE(groups[2]->isSkip);
    const auto bricks = model->GetComponentsInChildren<Bricks>(true);
    EXPECT_EQ(bricks.size(), 22u);
    EXPECT_EQ(bricks[0]->gameObject()->name, "3036");
    EXPECT_EQ(bricks[0]->matID, 194);
}

TEST_F(ModelImporterTest, ModelPathOutsideTheContentFolderIsRefused) {
    const fs::path copy = CopyContent();
    const fs::path table = copy / "Resources" / "Table" / "Model.txt";
    std::string text = ReadAll(table);
    // The closing tab ties the match to the end of the table field, so a longer path that begins
    // the same way is not hit. If the entry is absent, replace throws std::out_of_range and the
    // test cannot pass on an unchanged table.
    const std::string shipped = "Models/Model_1001\t";
    text.replace(text.find(shipped), shipped.size(), "../../Escape/Model_1001\t");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // ImportAll reads it.
    std::ofstream(table, std::ios::binary) << text;
    EXPECT_EQ(ModelImporter::ImportAll(), 1);
    EXPECT_TRUE(
        harness_.log().Contains(engine::LogType::Error, "\"../../Escape/Model_1001\" is not a plain relative path"));
    // Two levels up from Resources is the folder around the copy, and two levels up from
    // Resources/Models is the copy itself, so both places are checked.
    EXPECT_FALSE(fs::exists(copy.parent_path() / "Escape"));
    EXPECT_FALSE(fs::exists(copy / "Escape"));
}

TEST_F(ModelImporterTest, FailedImportWritesNoTemplate) {
    const fs::path file = fs::path(harness_.dataPath()) / "Broken.lxfml";
    // The bone lists 17 numbers, where those in the design tool file below have 12: nine for the
    // rotation and three for the position.
    std::ofstream(file)
        << "<LXFML><Bricks><Brick refID=\"0\" designID=\"3005\"><Part designID=\"3005\" materials=\"21\">"
           "<Bone transformation=\"1,0,0,0,1,0,0,0,1,0,0,0,0,0,0,0,9\"/></Part></Brick></Bricks></LXFML>";
    fs::create_directories(out_);
    // Output takes the input's base name, so this is the file a successful import of Broken.lxfml
    // would replace.
    std::ofstream(out_ / "Broken.json") << "earlier";
    EXPECT_FALSE(ModelImporter::Import(file.string(), out_.string(), {}));
    EXPECT_EQ(ReadAll(out_ / "Broken.json"), "earlier");
    EXPECT_FALSE(ModelImporter::Import((fs::path(harness_.dataPath()) / "None.lxfml").string(), out_.string(), {}));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Error, "None.lxfml: cannot read the file"));
    // Counts the folder's entries: only the earlier Broken.json may be there, so neither failed
    // import left a partial file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(out_), fs::directory_iterator()), 1);
}

// The layout common brick-design programs write: plural "BuildingInstructions", rigid and group
// systems, decorations. Its bricks import; its steps are not the ones the import reads.
TEST_F(ModelImporterTest, CommonDesignToolFileGivesBricksWithoutSteps) {
    const fs::path file = fs::path(harness_.dataPath()) / "Studio.lxfml";
    std::ofstream(file) << R"(<?xml version="1.0" encoding="UTF-8" standalone="no" ?>
<LXFML versionMajor="5" versionMinor="0" name="Untitled">
  <Meta>
    <Application name="Brick Designer" versionMajor="4" versionMinor="3"/>
    <Brand name="Designer"/>
    <BrickSet version="2670"/>
  </Meta>
  <Cameras>
    <Camera refID="0" fieldOfView="80" distance="27.5" transformation="0.78,0,-0.62,-0.33,0.85,-0.41,0.53,0.52,0.67,14.6,14.3,18.5"/>
  </Cameras>
  <Bricks cameraRef="0">
    <Brick refID="0" designID="3001">
      <Part refID="0" designID="3001" materials="21">
        <Bone refID="0" transformation="1,0,0,0,1,0,0,0,1,0,0,0"/>
      </Part>
    </Brick>
    <Brick refID="1" designID="3020">
      <Part refID="1" designID="3020" materials="23,0" decoration="0">
        <Bone refID="1" transformation="0,0,-1,0,1,0,1,0,0,0,0.96,0"/>
      </Part>
    </Brick>
    <Brick refID="2" designID="3069">
      <Part refID="2" designID="3069" materials="1,0,0">
        <Bone refID="2" transformation="1,0,0,0,1,0,0,0,1,0.4,1.28,0.4"/>
      </Part>
    </Brick>
  </Bricks>
  <RigidSystems>
    <RigidSystem>
      <Rigid refID="0" transformation="1,0,0,0,1,0,0,0,1,0,0,0" boneRefs="0,1,2"/>
    </RigidSystem>
  </RigidSystems>
  <GroupSystems>
    <BrickGroupSystem/>
  </GroupSystems>
  <BuildingInstructions>
    <BuildingInstruction name="Untitled">
      <Camera cameraRef="0"/>
      <Step name="Step1"><PartRef partRef="0"/></Step>
      <Step name="Step2"><PartRef partRef="1"/><PartRef partRef="2"/></Step>
    </BuildingInstruction>
  </BuildingInstructions>
</LXFML>
)";
    ASSERT_TRUE(ModelImporter::Import(file.string(), out_.string(), {}));
    EXPECT_EQ(harness_.log().Count(engine::LogType::Error), 0);
    EXPECT_FALSE(harness_.log().Contains(engine::LogType::Log, "not found"));
    ModelTemplateTypes::Register();
    auto loaded = engine::TemplateFile::Load((out_ / "Studio.json").string());
    ASSERT_TRUE(loaded) << loaded.Error();
    engine::GameObject* model = loaded.Value();
    EXPECT_TRUE(model->GetComponentsInChildren<StageRoot>(true).empty());
    const auto bricks = model->GetComponentsInChildren<Bricks>(true);
    ASSERT_EQ(bricks.size(), 3u);
    EXPECT_EQ(bricks[1]->gameObject()->name, "3020");
    // The first entry of the materials list becomes the brick's material: "23,0" gives 23 and
    // "1,0,0" gives 1.
    EXPECT_EQ(bricks[1]->matID, 23);
    EXPECT_EQ(bricks[2]->matID, 1);
    // The bone's height of 1.28 arrives as 1.6, which is 1.25 times as much. The tolerance allows
    // for float rounding.
    EXPECT_NEAR(bricks[2]->transform()->localPosition().y, 1.6f, 1e-5f);
}

} // namespace
} // namespace Game
