/*
 * Checks which packages HotUpdateMgr lists for download at boot, in which order and with which
 * load type. The fixture boots the game to the home scene to get real player data and tables.
 * ListFor then overwrites the chapter values the list depends on and turns the result into pairs
 * that compare directly.
 */
#include "tests/game/core/boot/BootFixture.h"

#include "game/content/GameUpdateMgr.h"
#include "game/content/HotUpdateMgr.h"
#include "game/core/SceneLoadMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

namespace Game::Testing {
namespace {

using Entries = std::vector<std::pair<std::string, PackageLoadType>>;
constexpr PackageLoadType kInit = PackageLoadType::InitPackage;
constexpr PackageLoadType kOnly = PackageLoadType::OnlyInitPackage;

// The boot list of a player in the home scene whose current set's theme is put in a chosen chapter.
class BootListTest : public BootFixture {
protected:
    void SetUp() override {
        Boot(true);
        // Steps at most 1200 frames, so a boot that gets stuck fails at the assertion below
        // instead of looping on.
        for (int frame = 0; frame < 1200 && !AtHome(); ++frame) engine.Step();
        ASSERT_TRUE(AtHome());
    }
    void TearDown() override {
        // MaxChapterId is static and would carry over into later tests, so the value captured when
        // the fixture was constructed is put back.
        GameUpdateMgr::MaxChapterId = savedMaxChapter_;
        BootFixture::TearDown();
    }
    // Ready means that no scene switch is running and the player data exists. The pointers are
    // tested first because the early boot frames may not have them yet.
    static bool AtHome() {
        SceneLoadMgr* scenes = SceneLoadMgr::Instance();
        return scenes && !scenes->IsSwitching() && PlayerMgr::Instance() && PlayerMgr::Instance()->GetPlayerData();
    }

    // Follows the current set to its model and on to its theme, and changes that theme's chapter
    // in the loaded table. A broken link returns an empty list, which fails the comparison instead
    // of crashing.
    Entries ListFor(int themeChapter, int playerChapter, int maxChapter) {
        PlayerData& data = *PlayerMgr::Instance()->GetPlayerData();
        TableMgr& tables = *TableMgr::Instance();
        const Set_TableItem* set = tables.setTable.GetItemByID(data.curSetID);
        const Model_TableItem* model = set ? tables.modelTable.GetItemByID(set->model) : nullptr;
        Theme_TableItem* theme = model ? tables.themeTable.GetItemByID(model->theme) : nullptr;
        if (!theme) return {};
        theme->chapter = themeChapter;
        data.themeChapter = playerChapter;
        GameUpdateMgr::MaxChapterId = maxChapter;
        Entries entries;
        for (const PackageDownloadEntry& entry : HotUpdateMgr::BootList())
            entries.emplace_back(entry.packageName, entry.loadType);
        return entries;
    }

    std::int32_t savedMaxChapter_ = GameUpdateMgr::MaxChapterId;
};

TEST_F(BootListTest, ListsTheExampleOfAPlayerInChapterThreeOfFive) {
    // With the theme in chapter 3 and a limit of 5, chapters 3 and 4 are fully initialised, the
    // earlier 1 and 2 come after them with the lighter type, and 5 is not listed.
    const Entries expected{{"InitialResScene", kInit}, {"ActivityRes", kOnly}, {"Chapter3", kInit},
                           {"Chapter4", kInit},        {"Chapter1", kOnly},    {"Chapter2", kOnly},
                           {"GameTextures", kOnly},    {"GamePrefabs", kOnly}};
    EXPECT_EQ(ListFor(3, 3, 5), expected);
}

TEST_F(BootListTest, AFirstChapterPlayerGetsNoNextChapterAndNoLimitMeansNoOtherChapters) {
    const Entries firstChapter{{"InitialResScene", kInit},
                               {"ActivityRes", kOnly},
                               {"Chapter1", kInit},
                               {"GameTextures", kOnly},
                               {"GamePrefabs", kOnly}};
    // Chapter 2 is absent although the limit of 5 would allow it.
    EXPECT_EQ(ListFor(1, 1, 5), firstChapter);
    const Entries noLimit{{"InitialResScene", kInit},
                          {"ActivityRes", kOnly},
                          {"Chapter2", kInit},
                          {"GameTextures", kOnly},
                          {"GamePrefabs", kOnly}};
    // A limit of 0 leaves only the theme's own chapter, so neither 1 nor 3 appears.
    EXPECT_EQ(ListFor(2, 2, 0), noLimit);
}

} // namespace
} // namespace Game::Testing
