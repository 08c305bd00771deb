/*
 * Puts TownLevelFile through saving and loading a small XML level file, plain and enciphered, and
 * BuildingElement through writing and reading one building record. The file tests make components
 * through the fixture, write the file by Save or as raw text, and check the fields that Load
 * leaves behind. The time between the saved stamp and the harness clock comes out in the static
 * BETime::timeAfterLastRun. Outside the build scene the components share one path, so a second
 * component reads what the first one wrote.
 */
#include "game/townkit/TownLevelFile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/TestEngine.h"
#include "engine/text/DateTime.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildStageRoot.h"
#include "game/core/SceneLoadMgr.h"
#include "game/townkit/BETime.h"
#include "game/townkit/BuildingElement.h"
#include "game/townkit/KitXml.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace BE {
namespace {

class TownLevelFileTest : public ::testing::Test {
protected:
    // The value is static and would otherwise carry over from an earlier test, while the
    // first-load test expects exactly 0.
    TownLevelFileTest() { BETime::timeAfterLastRun = 0.0; }

    TownLevelFile* MakeFile(bool enciphered = false) {
        auto* file = engine::GameObject::Create("Level")->AddComponent<TownLevelFile>();
        file->encipherLevelFile = enciphered;
        return file;
    }
    // Goes past Load to the text on disk, so a test can tell plain XML from an enciphered file. A
    // file that can't be opened gives an empty string.
    std::string FileText(const TownLevelFile& file) const {
        std::ifstream in(file.LevelPath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Replaces the whole content. The temporary stream closes at the end of the statement, so the
    // text is written out before a following Load.
    void WriteFile(const TownLevelFile& file, const std::string& text) const {
        std::ofstream(file.LevelPath()) << text;
    }

    engine::testing::TestEngine harness;
};

TEST_F(TownLevelFileTest, FirstLoadWritesAFreshFileAndReadsItBack) {
    TownLevelFile* file = MakeFile();
    // The count is still 4 after the load, so the fresh file has to be written from the
    // component's own value.
    file->stepCount = 4;
    ASSERT_TRUE(file->Load());
    EXPECT_TRUE(file->firstRun);
    EXPECT_FALSE(file->InLoading);
    EXPECT_EQ(file->stepCount, 4);
    EXPECT_DOUBLE_EQ(BETime::timeAfterLastRun, 0.0);
    EXPECT_EQ(file->LevelPath(), harness.dataPath() + "/Config.dat");
    EXPECT_NE(FileText(*file).find("<Time value=\"2026-01-01T00:00:00.0000000Z\""), std::string::npos);
}

TEST_F(TownLevelFileTest, PlainAndEncipheredFilesReadBackWhatWasWrittenAndTheTimeAway) {
    for (const bool enciphered : {false, true}) {
        SCOPED_TRACE(enciphered);
        TownLevelFile* file = MakeFile(enciphered);
        file->configVersion = 3;
        file->stepCount = 17;
        ASSERT_TRUE(file->Save());
        // One check for both passes: the element name must be found in the plain file and must be
        // missing from the enciphered one.
        EXPECT_EQ(FileText(*file).find("StepCount") == std::string::npos, enciphered);
        // Moves the clock between saving and loading, so the load finds a stamp that is 3600 s
        // old.
        harness.AdvanceClockSeconds(3600.0);
        TownLevelFile* later = MakeFile(enciphered);
        ASSERT_TRUE(later->Load());
        EXPECT_FALSE(later->firstRun);
        EXPECT_EQ(later->configVersion, 3);
        EXPECT_EQ(later->stepCount, 17);
        EXPECT_NEAR(BETime::timeAfterLastRun, 3600.0, 1e-6);
    }
}

TEST_F(TownLevelFileTest, PlainFileLoadsWithEncipheringOnAndTheNextSaveEnciphers) {
    MakeFile(false)->Save();
    TownLevelFile* file = MakeFile(true);
    // The saved file holds 0, so this 9 has to be overwritten by the load. That proves the plain
    // file was really read although enciphering is on.
    file->stepCount = 9;
    ASSERT_TRUE(file->Load());
    EXPECT_EQ(file->stepCount, 0);
    file->stepCount = 9;
    ASSERT_TRUE(file->Save());
    EXPECT_EQ(FileText(*file).find("ConfigVersion"), std::string::npos);
    // A third component reads the file, so its 9 comes from the disk and not from memory.
    TownLevelFile* reader = MakeFile(true);
    ASSERT_TRUE(reader->Load());
    EXPECT_EQ(reader->stepCount, 9);
}

TEST_F(TownLevelFileTest, OldLocalTimesStillReadAndTimesAheadGiveNoTimeAway) {
    // The slash form of the time carries no zone, so its meaning depends on the zone set here. The
    // stamp further down ends in Z and does not.
    harness.SetTimeZone("America/New_York");
    TownLevelFile* file = MakeFile();
    // 2025-12-31 18:00 in New York is one hour before the clock's 2026-01-01 00:00 UTC.
    WriteFile(*file, "<item><ConfigVersion value=\"1\"/><Time value=\"12/31/2025 6:00:00 PM\"/>"
                     "<StepCount value=\"2\"/></item>");
    ASSERT_TRUE(file->Load());
    EXPECT_NEAR(BETime::timeAfterLastRun, 3600.0, 1e-6);
    // This stamp is a day ahead and would give -86400 s, but the result is held at 0. The 3600 of
    // the load before must be replaced as well.
    WriteFile(*file, "<item><Time value=\"2026-01-02T00:00:00.0000000Z\"/></item>");
    ASSERT_TRUE(file->Load());
    EXPECT_DOUBLE_EQ(BETime::timeAfterLastRun, 0.0);
}

TEST_F(TownLevelFileTest, FaultyFilesStopTheLoadKeepingEarlierValuesAndEndTheLoading) {
    // A row holds the file text, the enciphering switch and the configVersion expected after the
    // failed load. Elements in front of the fault still take effect: the second row takes version
    // 5 before the bad StepCount stops it. The first row is cut off inside a tag, so nothing is
    // taken from it and the version stays 1, as it does in the enciphered rows.
    struct Case {
        const char* text;
        bool enciphered;
        int configVersion;
    } cases[] = {
        {"<item><ConfigVersion value=\"5\"/><StepCount", false, 1},
        {"<item><ConfigVersion value=\"5\"/><StepCount value=\"x\"/></item>", false, 5},
        {"<item><ConfigVersion value=\"6\"/><Time value=\"yesterday\"/></item>", false, 6},
        {"<item><ConfigVersion value=\"7\"/><StepCount/></item>", false, 7},
        {"<item>bm90IGEgY2lwaGVy</item>", true, 1},
        {"<item>%%%</item>", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TownLevelFile* file = MakeFile(c.enciphered);
        // No row holds a valid count, so the 3 must survive them all.
        file->stepCount = 3;
        WriteFile(*file, c.text);
        EXPECT_FALSE(file->Load());
        EXPECT_FALSE(file->InLoading);
        EXPECT_FALSE(file->firstRun);
        EXPECT_EQ(file->configVersion, c.configVersion);
        EXPECT_EQ(file->stepCount, 3);
    }
}

TEST_F(TownLevelFileTest, ALinkedBuildControllerKeepsItsStageRootsStepCount) {
    auto* town = engine::GameObject::Create("Town")->AddComponent<SceneTown>();
    town->buildStageRoot = engine::GameObject::Create("Stage")->AddComponent<BuildStageRoot>();
    town->buildStageRoot->stepCount = 12;
    TownLevelFile* file = MakeFile();
    file->sceneTown = town;
    ASSERT_TRUE(file->Save());
    EXPECT_NE(FileText(*file).find("<StepCount value=\"12\""), std::string::npos);
    // Zeroed between saving and loading, so the 12 can only come from the file. The component's
    // own stepCount stays 0, because the linked stage root gives and takes the value in its place.
    town->buildStageRoot->stepCount = 0;
    ASSERT_TRUE(file->Load());
    EXPECT_EQ(town->buildStageRoot->stepCount, 12);
    EXPECT_EQ(file->stepCount, 0);
}

TEST_F(TownLevelFileTest, InsideTheBuildSceneTheFileIsNamedAfterTheModel) {
    EXPECT_EQ(MakeFile()->levelFileName, "/Config.dat");
    Game::SceneLoadMgr scenes;
    // The name depends on the scene logic present when the component is made, so the state has to
    // be set before the second MakeFile.
    scenes.SetLogic(std::make_unique<Game::BuildSceneState>(1001));
    EXPECT_EQ(MakeFile()->levelFileName, "/Level1001.dat");
}

TEST_F(TownLevelFileTest, BuildingElementKeepsPositionAndTurnsTheFootprint) {
    auto* brick = engine::GameObject::Create("Brick")->AddComponent<Building>();
    brick->Type = 3;
    brick->Level = 2;
    pugi::xml_document document;
    document.append_child("item");
    BuildingElement::Save(*brick, document); // no record: nothing written
    EXPECT_FALSE(document.document_element().child("Building"));
    Game::StageBrickInfo record;
    record.designID = "3001";
    record.matID = 21;
    // With a record set, the same Save call appends an element, with designID written as
    // PrefabName and matID as MatID.
    brick->buildData = record;
    brick->transform()->SetLocalPosition(engine::Vector3(1, 2, 3));
    brick->transform()->SetLocalRotation(engine::QuaternionUtil::Euler(0, 90, 0));
    BuildingElement::Save(*brick, document);
    const pugi::xml_node element = document.document_element().child("Building");
    EXPECT_STREQ(element.attribute("TilePosZ").value(), "3");
    // Compared as text, so the angle taken from the rotation has to come out as a plain 90 without
    // a rounding tail.
    EXPECT_STREQ(element.attribute("Angle").value(), "90");
    EXPECT_STREQ(element.attribute("PrefabName").value(), "3001");
    EXPECT_STREQ(element.attribute("MatID").value(), "21");

    // A quarter turn swaps the sides of the footprint: 2 by 3 becomes 3 by 2 at 90 and 270 degrees
    // and stays as it is at 0 and 180.
    struct Case {
        const char* angle;
        engine::Vector2 footprint;
    } cases[] = {{"90", {3, 2}}, {"180", {2, 3}}, {"270", {3, 2}}, {"0", {2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        auto* copy = engine::GameObject::Create("Copy")->AddComponent<Building>();
        copy->tileSize = engine::Vector2(2, 3);
        // The angle is edited in a copy, so the element saved above stays unchanged for the cases
        // that follow.
        pugi::xml_node edited = document.document_element().append_copy(element);
        edited.attribute("Angle").set_value(c.angle);
        BuildingElement::Load(*copy, edited);
        EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(1, 2, 3));
        EXPECT_EQ(copy->Type, 3);
        EXPECT_EQ(copy->Level, 2);
        EXPECT_EQ(copy->tileSize, c.footprint);
    }
    pugi::xml_node broken = document.document_element().append_copy(element);
    broken.remove_attribute("TilePosY");
    auto* untouched = engine::GameObject::Create("Untouched")->AddComponent<Building>();
    EXPECT_THROW(BuildingElement::Load(*untouched, broken), KitFileError);
    // The element holds Type 3, so the 0 shows that Load throws before it assigns the type.
    EXPECT_EQ(untouched->Type, 0);
}

} // namespace
} // namespace BE
