/*
 * Checks the import of LXFML building files into a tree of groups, stages, steps and bricks, and
 * the way back to placeholders. Small helpers put XML text together; Import writes it to the file
 * the loader is pointed at and runs one frame, in which the loader reads it. The tests then look
 * at the loader's lists, the tree under tileRoot and the log, which reports counts, duplicates and
 * unknown ids. Settings such as filePath and stageBrickCount have to be in place before that
 * frame. Faulty files, split budgets and numbering across skipped groups have tests of their own.
 */
#include "game/tools/LoadXML.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "game/build/Bricks.h"
#include "game/build/BuildStage.h"
#include "game/build/GroupRoot.h"
#include "game/build/ModelSet.h"
#include "game/build/StageRoot.h"
#include "game/core/cipher/BEUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Game {
namespace {

namespace fs = std::filesystem;

// Brick, Part and Bone share one refID. A usual pose is twelve numbers, nine for the rotation
// matrix and three for the position. In a materials value such as "21,0" the number before the
// comma becomes the matID.
std::string BrickXml(int ref, const std::string& design, const std::string& materials, const std::string& pose) {
    const std::string id = std::to_string(ref);
    return "<Brick refID=\"" + id + "\" designID=\"" + design + "\"><Part refID=\"" + id + "\" designID=\"" + design +
           "\" materials=\"" + materials + "\"><Bone refID=\"" + id + "\" transformation=\"" + pose +
           "\"/></Part></Brick>";
}

// A brick at stud column `i` of a long row, so that every brick has its own place.
std::string RowBrick(int ref) {
    // 0.8 in the file is 1 unit in the model, so brick 3 at 2.4 lands at x = 3. The places must
    // differ because a second brick on the same point is dropped as a duplicate.
    return BrickXml(ref, "3005", "21,0", "1,0,0,0,1,0,0,0,1," + std::to_string(ref * 0.8) + ",0,0");
}

std::string StepXml(std::initializer_list<int> refs) {
    std::string step = "<Step>";
    for (int ref : refs) step += "<PartRef brickRef=\"" + std::to_string(ref) + "\"/>";
    return step + "</Step>";
}

std::string Lxfml(const std::string& bricks, const std::string& instruction) {
    return "<?xml version=\"1.0\"?><LXFML><Bricks>" + bricks + "</Bricks><BuildingInstruction>" + instruction +
           "</BuildingInstruction></LXFML>";
}

class LoadXMLTest : public ::testing::Test {
protected:
    // Writes no file and runs no frame, so a test can still change filePath or stageBrickCount
    // before the import happens.
    void SetUp() override {
        holder_ = engine::GameObject::Create("LoadXML");
        tile_ = engine::GameObject::Create("ModelSet", holder_->transform());
        tile_->AddComponent<ModelSet>();
        loader_ = holder_->AddComponent<LoadXML>();
        loader_->tileRoot = tile_->transform();
        file_ = harness_.dataPath() + "/model.lxfml";
        loader_->filePath = file_;
    }

    // Writes the file and runs the frame before which the import runs.
    bool Import(const std::string& body) {
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the next frame reads it.
        std::ofstream(file_, std::ios::binary) << body;
        engine::Engine::Step(1);
        return loader_->loaded();
    }
    std::vector<StageRoot*> Stages() const { return tile_->GetComponentsInChildren<StageRoot>(true); }
    static int BricksUnder(const engine::Component& node) {
        return static_cast<int>(node.GetComponentsInChildren<BE::Building>(true).size());
    }

    engine::testing::TestEngine harness_;
    engine::GameObject* holder_ = nullptr;
    engine::GameObject* tile_ = nullptr;
    LoadXML* loader_ = nullptr;
    std::string file_;
};

TEST_F(LoadXMLTest, BonePoseIsScaledToModelUnitsWithTheMatrixRotation) {
    // Positions are divided by 0.8: 0.4 gives 0.5, 0.96 gives 1.2 and -0.8 gives -1. The
    // parentheses round the first pose are accepted, and the second matrix is a quarter turn about
    // y.
    const std::string bricks = BrickXml(0, "3001", "21,0", "(1,0,0,0,1,0,0,0,1,0.4,0.96,-0.8)") +
                               BrickXml(1, "3001", "23", "0,0,-1,0,1,0,1,0,0,0.4,0.96,0.8");
    ASSERT_TRUE(Import(Lxfml(bricks, "<Steps>" + StepXml({0, 1}) + "</Steps>")));
    ASSERT_EQ(loader_->placedBricks.size(), 2u);
    BE::Building* first = loader_->placedBricks[0].get();
    EXPECT_EQ(first->BricksID, "3001");
    EXPECT_EQ(first->matID, 21);
    const engine::Vector3 position = first->transform()->localPosition();
    EXPECT_NEAR(position.x, 0.5f, 1e-5f);
    EXPECT_NEAR(position.y, 1.2f, 1e-5f);
    EXPECT_NEAR(position.z, -1.0f, 1e-5f);
    EXPECT_EQ(first->transform()->localRotation(), engine::QuaternionUtil::identity());
    // A single-material value without a comma is read whole.
    BE::Building* turned = loader_->placedBricks[1].get();
    EXPECT_EQ(turned->matID, 23);
    EXPECT_NEAR(turned->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    auto* renderer = turned->GetComponentInChildren<engine::MeshRenderer>(true);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->name, "Color_23");
    // Two bricks of one design give a single entry: the list holds distinct ids.
    EXPECT_EQ(loader_->designIdList, (std::vector<std::string>{"3001"}));
    EXPECT_EQ(loader_->matIdList, (std::vector<int>{21, 23}));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "积木数量：2"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "分步数量：1"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "关卡数量：1"));
}

TEST_F(LoadXMLTest, EncipheredRootImportsAsItsPlainForm) {
    // The content of the root is enciphered, Bricks and BuildingInstruction together; the LXFML
    // tags round it stay plain.
    const std::string inner = "<Bricks>" + RowBrick(0) + RowBrick(1) + "</Bricks><BuildingInstruction><Steps>" +
                              StepXml({0}) + StepXml({1}) + "</Steps></BuildingInstruction>";
    const auto cipher = BE::BEUtil::Encrypt(inner);
    ASSERT_TRUE(cipher);
    ASSERT_TRUE(Import("<LXFML>" + cipher.Value() + "</LXFML>"));
    ASSERT_EQ(loader_->placedBricks.size(), 2u);
    EXPECT_NEAR(loader_->placedBricks[1]->transform()->position().x, 1.0f, 1e-5f);
    ASSERT_EQ(Stages().size(), 1u);
    EXPECT_EQ(Stages()[0]->transform()->childCount(), 2);
}

TEST_F(LoadXMLTest, DefaultFileIsTheInstructionFolderTestFile) {
    LoadXML plain;
    EXPECT_EQ(plain.SourceFile(), fs::current_path().string() + "/StudioMod/InGame/" + "/test.lxfml" + ".lxfml");
}

TEST_F(LoadXMLTest, TopLevelSubBuildsMustLeadTheirStep) {
    // The first Step leads with a SubBuild: a group. The second has one after another child: no group,
    // but inside the group's walk a later SubBuild is still a stage.
    const std::string bricks = RowBrick(0) + RowBrick(1) + RowBrick(2);
    // brickRef 9 names no brick in the file. It keeps the SubBuild from being the first child of
    // the second step, so that step makes no group and brick 1 gets no stage.
    const std::string instruction = "<Steps><Step><SubBuild>" + StepXml({0}) +
                                    "<Step><PartRef brickRef=\"1\"/><SubBuild>" + StepXml({2}) +
                                    "</SubBuild></Step></SubBuild></Step>"
                                    "<Step><PartRef brickRef=\"9\"/><SubBuild>" +
                                    StepXml({1}) + "</SubBuild></Step></Steps>";
    ASSERT_TRUE(Import(Lxfml(bricks, instruction)));
    EXPECT_EQ(loader_->groupCount, 1);
    EXPECT_EQ(tile_->GetComponentsInChildren<GroupRoot>(true).size(), 1u);
    EXPECT_EQ(Stages().size(), 2u); // the plain first step's stage and the inner sub-build's
}

TEST_F(LoadXMLTest, StepsWithoutSubBuildsGetGroupZeroEachTime) {
    const std::string bricks = RowBrick(0) + RowBrick(1);
    // With two Steps elements the group number starts again at 0 in each, whereas the stage
    // numbers run on, 1 and then 2.
    ASSERT_TRUE(Import(Lxfml(bricks, "<Steps>" + StepXml({0}) + "</Steps><Steps>" + StepXml({1}) + "</Steps>")));
    const auto groups = tile_->GetComponentsInChildren<GroupRoot>(true);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->gameObject()->name, "Group0");
    EXPECT_EQ(groups[1]->gameObject()->name, "Group0");
    const auto stages = Stages();
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0]->stageID, 1);
    EXPECT_EQ(stages[1]->stageID, 2);
    EXPECT_EQ(stages[1]->gameObject()->name, "Stage2");
}

// The file gets one step per brick, and stageBricks lists the bricks of the resulting stages in
// order. brickBudget is a target and not a cap: 44 bricks at a budget of 30 stay in one stage.
struct SplitCase {
    int bricks;
    int brickBudget;
    std::vector<int> stageBricks;
};

class LoadXMLSplitTest : public LoadXMLTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(LoadXMLSplitTest, LongStagesAreSplitByTheirBudget) {
    const SplitCase& split = GetParam();
    loader_->stageBrickCount = split.brickBudget;
    std::string bricks, steps;
    for (int i = 0; i < split.bricks; ++i) {
        bricks += RowBrick(i);
        steps += StepXml({i});
    }
    ASSERT_TRUE(Import(Lxfml(bricks, "<Steps>" + steps + "</Steps>")));
    std::vector<int> counts;
    for (StageRoot* stage : Stages()) counts.push_back(BricksUnder(*stage));
    EXPECT_EQ(counts, split.stageBricks);
}

// The number of stages fits bricks / budget rounded to the nearest: 45 / 30 = 1.5 gives 2, 44 / 30
// = 1.47 gives 1 and 95 / 30 = 3.17 gives 3. Stages take the whole-number share and the last one
// adds the remainder: 95 / 3 = 31, so 31, 31 and 33. A budget of 0 means no split.
INSTANTIATE_TEST_SUITE_P(Budgets, LoadXMLSplitTest,
                         ::testing::Values(SplitCase{45, 30, {22, 23}}, SplitCase{44, 30, {44}},
                                           SplitCase{95, 30, {31, 31, 33}}, SplitCase{10, 0, {10}}));

TEST_F(LoadXMLTest, SecondBrickOnTheSamePointIsADroppedDuplicate) {
    // Same design and point as brick 0 but material 23: a different colour doesn't save a brick
    // from being a duplicate.
    const std::string bricks = RowBrick(0) + BrickXml(1, "3005", "23,0", "1,0,0,0,1,0,0,0,1,0,0,0");
    ASSERT_TRUE(Import(Lxfml(bricks, "<Steps>" + StepXml({0}) + StepXml({1}) + "</Steps>")));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "重复的块 3005"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "有重复的块 step2"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "积木数量：1")); // the bricks kept, not the refIDs
    EXPECT_EQ(loader_->placedBricks.size(), 1u);
    ASSERT_EQ(loader_->bricksByRef["1"].size(), 1u);
    // The dropped brick leaves a null entry under its refID, so code that walks bricksByRef has to
    // test the pointer before using it.
    EXPECT_EQ(loader_->bricksByRef["1"][0], nullptr);
    EXPECT_EQ(BricksUnder(*Stages()[0]), 1);
    EXPECT_EQ(BricksUnder(*tile_->transform()), 2); // the duplicate stays outside the steps
}

TEST_F(LoadXMLTest, TheBrickCountIsTheBricksKeptAndUnknownIdsAreCountedPerKind) {
    std::string bricks;
    // Neither id is known. Both summaries show x3, so an unknown design doesn't keep the brick's
    // material from being counted as well.
    for (int ref = 0; ref < 3; ++ref) bricks += BrickXml(ref, "99999", "9999,0", "1,0,0,0,1,0,0,0,1,0,0,0");
    // One Brick with two Parts that have their own refIDs and places counts as two bricks. These
    // are the 2 in the log, although the file has four Brick elements.
    const std::string twoParts = "<Brick refID=\"3\" designID=\"3005\">" +
                                 std::string("<Part refID=\"3\" designID=\"3005\" materials=\"21,0\">") +
                                 "<Bone refID=\"3\" transformation=\"1,0,0,0,1,0,0,0,1,0,0,0\"/></Part>" +
                                 "<Part refID=\"4\" designID=\"3005\" materials=\"21,0\">" +
                                 "<Bone refID=\"4\" transformation=\"1,0,0,0,1,0,0,0,1,0.8,0,0\"/></Part></Brick>";
    ASSERT_TRUE(Import(Lxfml(bricks + twoParts, "<Steps>" + StepXml({0, 1, 2, 3}) + "</Steps>")));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "积木数量：2"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "unknown design ids: 99999 x3"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "unknown material ids: 9999 x3"));
}

TEST_F(LoadXMLTest, MissingRowsAreLoggedAndTheImportGoesOn) {
    // Brick 0 has an unknown design and isn't placed. Brick 1 lacks its material and is placed
    // with matID 0. Brick 2 has an empty designID and no Part, and brick 3 is complete. That
    // leaves bricks 1 and 3 in placedBricks.
    const std::string bricks = BrickXml(0, "99999", "21,0", "1,0,0,0,1,0,0,0,1,0,0,0") +
                               BrickXml(1, "3005", "9999,0", "1,0,0,0,1,0,0,0,1,0.8,0,0") +
                               "<Brick refID=\"2\" designID=\"\"/>" + RowBrick(3);
    ASSERT_TRUE(Import(Lxfml(bricks, "<Steps>" + StepXml({0, 1, 3}) + "<Step/></Steps>")));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "没找到件 designID 99999 not found"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "没找到材质 matID 9999 not found"));
    // The gap left by brick 0 is logged as an error that names a 3005 near it as the place to
    // look, yet the import still ends as loaded.
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Error, "有空件！！！！！！ 3005(Clone) 在这个附近！"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "空的 step2"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "unknown design ids: 99999 x1"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "unknown material ids: 9999 x1"));
    EXPECT_EQ(loader_->placedBricks.size(), 2u);
    EXPECT_EQ(loader_->placedBricks[0]->matID, 0);
}

struct FaultCase {
    const char* what;
    std::string file;
    const char* error;
};

class LoadXMLFaultTest : public LoadXMLTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LoadXMLFaultTest, FaultEndsTheImportWithOneErrorLine) {
    EXPECT_FALSE(Import(GetParam().file)) << GetParam().what;
    EXPECT_EQ(harness_.log().Count(engine::LogType::Error), 1) << GetParam().what;
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Error, GetParam().error)) << GetParam().what;
    // The line with the brick count belongs to a finished import, so it must be absent after a
    // fault.
    EXPECT_FALSE(harness_.log().Contains(engine::LogType::Log, "积木数量")) << GetParam().what;
}

// A valid instruction for the cases whose fault lies elsewhere; it refers to brick 0.
const std::string kPlainStep = "<Steps>" + StepXml({0}) + "</Steps>";

// Each file breaks one thing. The 17 numbers are one past the limit of 16, "red" stands where the
// material number belongs, and the rotation has two numbers where three are needed. In the last
// case the root holds text and no elements, so it is taken for cipher text.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadXMLFaultTest,
    ::testing::Values(FaultCase{"not XML", "<LXFML><Bricks>", "not XML"},
                      FaultCase{"17 numbers",
                                Lxfml(BrickXml(0, "3005", "21,0", "1,0,0,0,1,0,0,0,1,0,0,0,0,0,0,0,0"), kPlainStep),
                                "more than 16 numbers"},
                      FaultCase{"bad number", Lxfml(BrickXml(0, "3005", "21,0", "1,0,0,0,1,0,0,0,1,x,0,0"), kPlainStep),
                                "not a number"},
                      FaultCase{"bad material",
                                Lxfml(BrickXml(0, "3005", "red,0", "1,0,0,0,1,0,0,0,1,0,0,0"), kPlainStep),
                                "does not start with a number"},
                      FaultCase{"short rotation", Lxfml(RowBrick(0), "<Steps><Step rotation=\"0,90\"/></Steps>"),
                                "fewer than three numbers"},
                      FaultCase{"bad cipher", "<LXFML>bm90IGEgY2lwaGVy</LXFML>", "does not decipher"}));

TEST_F(LoadXMLTest, MissingFileBuildsNothingAndLogsOnlyTheFolder) {
    // Unlike the faults above, a missing file logs no error: loaded() stays false, nothing is
    // built and the log names the folder.
    loader_->filePath = harness_.dataPath() + "/none.lxfml";
    engine::Engine::Step(1);
    EXPECT_FALSE(loader_->loaded());
    EXPECT_EQ(harness_.log().Count(engine::LogType::Error), 0);
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "/StudioMod/InGame/"));
    EXPECT_EQ(tile_->transform()->childCount(), 0);
}

TEST_F(LoadXMLTest, CommentsBetweenElementsAreSkipped) {
    // The first comment stands where Bricks would otherwise be the root's first child, so a reader
    // that goes by child position has to step over it.
    ASSERT_TRUE(Import("<LXFML><!-- made by hand --><Bricks>" + RowBrick(0) +
                       "</Bricks><!-- steps -->"
                       "<BuildingInstruction>" +
                       kPlainStep + "</BuildingInstruction></LXFML>"));
    EXPECT_EQ(BricksUnder(*Stages().at(0)), 1);
}

TEST_F(LoadXMLTest, DrawingLeavesPlaceholdersAndNumbersPartsAcrossGroups) {
    // Three groups of two parts; the second group is skipped.
    std::string bricks, instruction = "<Steps>";
    int ref = 0;
    for (int group = 0; group < 3; ++group) {
        instruction += "<Step><SubBuild>";
        for (int part = 0; part < 2; ++part) {
            bricks += RowBrick(ref);
            // ref goes up here, after RowBrick has used it, so that brick and PartRef agree. After
            // the loops it is 6, the number of the sticker brick.
            instruction += "<Step><SubBuild>" + StepXml({ref++}) + "</SubBuild></Step>";
        }
        instruction += "</SubBuild></Step>";
    }
    // No step refers to this brick, so it stays outside the groups and comes last, at index 6 of
    // the placeholders.
    bricks += BrickXml(ref, "3068bp01", "1,0", "1,0,0,0,1,0,0,0,1,0,0,4");
    instruction += "</Steps>";
    ASSERT_TRUE(Import(Lxfml(bricks, instruction)));
    // Taken before Drawing, which replaces the bricks with placeholders.
    const auto second = loader_->placedBricks[1]->transform()->localPosition();
    tile_->transform()->Find("Group1")->GetComponent<GroupRoot>()->isSkip = true;
    loader_->Drawing();
    engine::Engine::Step(1);

    EXPECT_TRUE(tile_->GetComponentsInChildren<BE::Building>(true).empty());
    const auto placeholders = tile_->GetComponentsInChildren<Bricks>(true);
    ASSERT_EQ(placeholders.size(), 7u);
    EXPECT_EQ(placeholders[1]->gameObject()->name, "3005");
    EXPECT_EQ(placeholders[1]->matID, 21);
    EXPECT_EQ(placeholders[1]->transform()->localPosition(), second);
    EXPECT_EQ(placeholders[1]->transform()->parent()->gameObject()->name, "Step0");
    Bricks* sticker = placeholders[6];
    EXPECT_EQ(sticker->gameObject()->name, "3068bp01");
    ASSERT_NE(sticker->stickerMat, nullptr);
    EXPECT_EQ(sticker->stickerMat->name, "Sticker_3068bp01");
    std::vector<int> ids;
    for (StageRoot* stage : Stages()) ids.push_back(stage->stageID);
    // Group0 has stages 1 and 2. The skipped Group1 doesn't advance the number, so both its stages
    // show 2, and Group2 goes on with 3 and 4.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 2, 2, 3, 4}));
}

} // namespace
} // namespace Game
