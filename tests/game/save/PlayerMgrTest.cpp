/*
 * Drives the player manager through public calls and checks the results in memory, in PlayerPrefs
 * and in the recorded call log. Most changes only queue a kind of data, and the next Tick writes
 * the queue out, so tests that reload call Tick before Restart and then Init again. The tests
 * share one fixture that supplies the player, the key-value store, the power and server objects
 * and a clock moved by hand. Nearly all of them begin with NewPlayer(), because the expected
 * numbers count on its starting state: sets 1003 and 1002 open, 90 power, level 1, chapter 1.
 */
#include "SaveFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "game/net/StatKey.h"
#include "game/profile/RankingMgr.h"
#include "game/ui/RewardCollectUI.h"

#include <vector>

using namespace Game;
using Game::Testing::SaveFixture;

namespace {

// Adds short cuts to the shared save fixture. BuildSet plays a set through EnterSet and FinishPart
// rather than setting flags, so all side effects of a real build (likes, chapter progress,
// counters) happen as well.
class PlayerMgrTest : public SaveFixture {
protected:
    // Builds the model of a set from its first part to its last.
    void BuildSet(std::int32_t setId, std::int32_t expPerPart = 10) {
        // A failed ASSERT here leaves only BuildSet, not the test that called it, so the caller
        // runs on with an unbuilt set and its own checks fail after this one.
        ASSERT_EQ(player->EnterSet(setId, -1), setId);
        const int parts = tables->modelTable.GetItemByID(setId)->stage();
        // Parts are numbered from 1 and the last one completes the model, so the loop must include
        // `parts` itself.
        for (int part = 1; part <= parts; ++part) player->FinishPart(part, expPerPart);
    }
    int Stat(StatKey key) { return store->GetStatInt(key, 0, false, StoreCategory::Statistics); }
    // Returns the modules in the order they were opened. Comparisons with it depend on that order.
    std::vector<std::int32_t> OpenModules() { return Data().openModules; }
};

TEST_F(PlayerMgrTest, NewPlayerStartsWithDefaultsAndStoresEverythingAtTheFirstTick) {
    // Set by hand before Init, which then fills in the defaults instead of loading a saved player.
    store->isFirstRun = true;
    player->Init();
    const PlayerInfoData& info = Data().playerInfo;
    EXPECT_TRUE(player->GetIsNewPlayer());
    EXPECT_EQ(info.playerName, "Trunveler");
    EXPECT_EQ(info.playerLevel, 1);
    EXPECT_EQ(info.playerGuestID, UserDataManager::DeviceUniqueIdentifier());
    EXPECT_EQ(Data().openSets, (std::vector<std::int32_t>{1003, 1002}));
    EXPECT_EQ(Data().curSetID, 1003);
    EXPECT_EQ(player->GetCurrency(CurrencyType::POWER), 90);
    EXPECT_EQ(Data().themeChapter, 1);
    EXPECT_EQ(Data().themeUnlockSetCount, 4);
    EXPECT_EQ(Data().createTime, engine::DateTime::Today());
    // Each kind records its default item twice: the item's own isUse flag and the id in the player
    // info. Both have to agree, so both are checked for 9999.
    for (AvatarPartType kind :
         {AvatarPartType::Icon, AvatarPartType::Banner, AvatarPartType::Background, AvatarPartType::Drawing,
          AvatarPartType::Effect, AvatarPartType::Desktop, AvatarPartType::Tray}) {
        ASSERT_NE(player->GetAvatarItem(kind, 9999), nullptr);
        EXPECT_TRUE(player->GetAvatarItem(kind, 9999)->isUse);
        EXPECT_EQ(*Data().playerInfo.ItemInUse(kind), 9999);
    }
    EXPECT_EQ(Stat(StatKey::IconNum), 1);
    EXPECT_EQ(store->GetStatString(StatKey::CreateVersion, false, StoreCategory::Statistics), "1.2.0");
    EXPECT_EQ(player->GetDirtyParts().back(), SyncDataKind::All);
    // Init only queues the save. Until the Tick below nothing is in PlayerPrefs, although the data
    // in memory is complete.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("playerInfo"));
    player->Tick();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("playerInfo"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("openSets"), "[1003,1002]");
    EXPECT_EQ(engine::PlayerPrefs::GetString("currency_power"), "90");
    // Fields still at their default are left out of the stored text: modelIndex, stageID and
    // isFinish are missing here and appear once the set has been built.
    EXPECT_EQ(engine::PlayerPrefs::GetString("setDatas_1003"), "{\"setID\":1003,\"is_unlock\":true}");
    EXPECT_FALSE(player->IsDirty());
}

TEST_F(PlayerMgrTest, QueuedPartsAreStoredOnceAtTheNextTick) {
    NewPlayer();
    // Marking a kind that is already queued adds no second entry, and the queue keeps the order of
    // the first marks.
    for (int i = 0; i < 3; ++i) player->MarkDirty(SyncDataKind::OpenSet);
    player->MarkDirty(SyncDataKind::PlayerInfo);
    EXPECT_EQ(player->GetDirtyParts(), (std::vector<SyncDataKind>{SyncDataKind::OpenSet, SyncDataKind::PlayerInfo}));
    // Changed after the marks on purpose: Tick writes the values as they are when it runs, not as
    // they were when the kind was queued.
    Data().openSets.push_back(1001);
    Data().playerInfo.playerName = "Ann";
    player->Tick();
    EXPECT_EQ(engine::PlayerPrefs::GetString("openSets"), "[1003,1002,1001]");
    EXPECT_NE(engine::PlayerPrefs::GetString("playerInfo").find("\"playerName\":\"Ann\""), std::string::npos);
    // Two kinds were written, but the refresh runs once per Tick, not once per kind.
    EXPECT_EQ(CountCalls("RedTipsMgr.Refresh"), 1);
    // A change without MarkDirty stays in memory. Set 1004 is in the list, yet the stored text
    // still ends at 1001 after this Tick.
    Data().openSets.push_back(1004);
    player->Tick();
    EXPECT_EQ(engine::PlayerPrefs::GetString("openSets"), "[1003,1002,1001]");
    EXPECT_EQ(CountCalls("RedTipsMgr.Refresh"), 1);
    // None leaves the list of kinds empty but still makes the next Tick do its refresh. The count
    // goes from 1 to 2 while set 1004 remains unwritten.
    player->MarkDirty(SyncDataKind::None);
    EXPECT_TRUE(player->GetDirtyParts().empty());
    player->Tick();
    EXPECT_EQ(CountCalls("RedTipsMgr.Refresh"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetString("openSets"), "[1003,1002,1001]");
}

TEST_F(PlayerMgrTest, StoreWritesOfTheFrameSurviveTheQueuedSaveOfAllParts) {
    NewPlayer();
    // These values go through the store and not through the player's own fields. Saving all parts
    // in the same frame must not put older copies over them.
    store->SetInt("PowerCurDayBuyCount", 2, false, StoreCategory::CheckInAndMovedKeys);
    store->AddStatInt(StatKey::PartFinish, 4, false, StoreCategory::Statistics);
    player->SetCurrency(CurrencyType::COIN, 50, false);
    player->MarkDirty(SyncDataKind::All);
    player->Tick();
    // Reloading makes the checks below read what was stored and not what was left in memory.
    Restart();
    player->Init();
    EXPECT_EQ(store->GetInt("PowerCurDayBuyCount", 0, false, StoreCategory::CheckInAndMovedKeys), 2);
    EXPECT_EQ(Stat(StatKey::PartFinish), 4);
    EXPECT_EQ(player->GetCurrency(CurrencyType::COIN), 50);
}

TEST_F(PlayerMgrTest, FinishPartGrantsExperienceLikesAndCompletesTheModelInOrder) {
    NewPlayer();
    ASSERT_EQ(player->EnterSet(1003, -1), 1003);
    EXPECT_EQ(Stat(StatKey::PartStart), 1);
    // Recording starts after EnterSet, so the positions looked up below come from FinishPart.
    CallLog::StartRecording();
    player->FinishPart(1, 20);
    // Held by reference: the later checks on `state` see the results of each further FinishPart
    // without fetching it again.
    const FinishSessionState& state = player->GetFinishSessionState();
    EXPECT_EQ(state.expGained, 20);
    // Likes are 1.5 times the amount passed in: 20 gives 30 here, and 40 gives 60 for the second
    // part.
    EXPECT_EQ(state.likeGained, 30);
    EXPECT_FALSE(state.levelUp);
    EXPECT_FALSE(state.modelFinishedBefore);
    EXPECT_EQ(state.stageID, 1);
    EXPECT_EQ(player->GetPlayerExp(), 20);
    // One grant of likes is credited to the total, the day and the week alike. The day and week
    // amounts are later reset separately.
    for (CurrencyType kind : {CurrencyType::LIKE, CurrencyType::DAY_LIKE, CurrencyType::WEEK_LIKE})
        EXPECT_EQ(player->GetCurrency(kind), 30);
    const int likeTask = IndexOf("TaskMgr.OnTaskEvent(9,30,-1)");
    const int daily = IndexOf("ActivityMgr.AddPoints(4,1)");
    const int pass = IndexOf("ActivityMgr.AddPoints(1,10)");
    const int parts = IndexOf("TaskMgr.AddPartCount(1)");
    const int partTask = IndexOf("TaskMgr.OnTaskEvent(3,1,-1)");
    const int ranking = IndexOf("RankingMgr.ReportRanking(30,1003)");
    // IndexOf gives -1 for a call that was not logged. Since the chain starts at 0 or above and
    // must rise, a missing call at any place fails the check as surely as a wrong order.
    EXPECT_TRUE(likeTask >= 0 && likeTask < daily && daily < pass && pass < parts && parts < partTask)
        << likeTask << " " << daily << " " << pass << " " << parts << " " << partTask;
    EXPECT_EQ(ranking, -1) << "no ranking module constructed";
    EXPECT_EQ(player->GetStageData(1003)->stageID, 1);
    EXPECT_EQ(player->GetCurrency(CurrencyType::KEY), 0);

    player->FinishPart(2, 40);
    EXPECT_TRUE(state.levelUp);
    EXPECT_EQ(player->GetPlayerLevel(), 2);
    // 20 + 40 = 60 experience. Level 1 takes 50, so the player reaches level 2 with 10 left over.
    EXPECT_EQ(player->GetPlayerExp(), 10);
    EXPECT_EQ(Data().playerInfo.playerRewardLv, 2);
    EXPECT_EQ(state.likeGained, 60);
    EXPECT_EQ(state.keyGained, 1);
    EXPECT_EQ(player->GetCurrency(CurrencyType::KEY), 1);
    EXPECT_EQ(state.setPassCount, 1);
    EXPECT_TRUE(state.setFinished);
    // Set 1003 shares its theme with set 1004, which is not built, so the set is finished but the
    // theme is not.
    EXPECT_FALSE(state.themeCompleted);
    EXPECT_TRUE(player->IsSetFinished(1003));
    EXPECT_TRUE(player->IsStageFinished(1003));
    EXPECT_EQ(Stat(StatKey::SetEnd), 1);
    EXPECT_EQ(Stat(StatKey::PartFinish), 2);
    EXPECT_EQ(Data().themeFinishSetCount, 1);
    EXPECT_EQ(CountCalls("TaskMgr.AddCompletedModel(1003)"), 1);
    EXPECT_EQ(CountCalls("TaskMgr.OnTaskEvent(7,1,-1)"), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportSet(3,1003)"), 1);
    // Read without a Tick in between: finishing the model has already stored this set's data.
    EXPECT_EQ(
        engine::PlayerPrefs::GetString("setDatas_1003"),
        "{\"setID\":1003,\"modelIndex\":1,\"stageID\":2,\"is_unlock\":true,\"isFinish\":true,\"maxPassTimes\":1}");

    // A second build earns likes only.
    ASSERT_EQ(player->EnterSet(1003, -1), 1003);
    // Entering a finished set starts its model again at stage 0, while the set itself still counts
    // as finished.
    EXPECT_EQ(player->GetStageData(1003)->stageID, 0);
    player->FinishPart(1, 20);
    EXPECT_EQ(state.expGained, 0);
    EXPECT_TRUE(state.modelFinishedBefore);
    EXPECT_EQ(player->GetPlayerExp(), 10);
    player->FinishPart(2, 20);
    EXPECT_EQ(state.keyGained, 0);
    // The pass count rises with each full build, but the key and the SetEnd counter belong to the
    // first one and stay as they were.
    EXPECT_EQ(state.setPassCount, 2);
    EXPECT_EQ(Stat(StatKey::SetEnd), 1);
    EXPECT_EQ(player->GetCurrency(CurrencyType::LIKE), 30 + 60 + 30 + 30);
}

TEST_F(PlayerMgrTest, ALikeKeptOfflineForARebuiltModelSurvivesARestart) {
    NewPlayer();
    ASSERT_EQ(player->EnterSet(1003, -1), 1003);
    player->FinishPart(1, 20);
    player->FinishPart(2, 20);
    player->Tick();
    // Offline from here on, after the first build was completed and stored online.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_EQ(player->EnterSet(1003, -1), 1003);
    player->FinishPart(1, 20);
    // A rebuilt model gives no experience, so no experience gain gets the player info saved along
    // the way. The kept like has to queue its own save, or it would be gone after the restart.
    ASSERT_EQ(player->GetFinishSessionState().expGained, 0);
    player->Tick();

    Restart();
    player->Init();
    ASSERT_EQ(Data().playerInfo.addRankList.size(), 1u);
    EXPECT_EQ(Data().playerInfo.addRankList[0].levelId, 1003);
}

TEST_F(PlayerMgrTest, FinishedPartsSendLikesOrKeepThemWhileOffline) {
    // A ranking module has to exist for reports to be logged. The test of the finishing order has
    // none and expects no report.
    RankingMgr ranking;
    NewPlayer();
    player->EnterSet(1002, -1);
    player->FinishPart(1, 10);
    EXPECT_EQ(CountCalls("RankingMgr.ReportRanking(15,1002)"), 1);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // While offline the 15 likes (10 times 1.5) go into addRankList with their model id, and the
    // number of sent reports stays at 1.
    player->FinishPart(2, 10);
    ASSERT_EQ(Data().playerInfo.addRankList.size(), 1u);
    EXPECT_EQ(Data().playerInfo.addRankList[0].like, 15);
    EXPECT_EQ(Data().playerInfo.addRankList[0].levelId, 1002);
    EXPECT_EQ(CountCalls("RankingMgr.ReportRanking(15,1002)"), 1);
    player->FinishPart(3, 10);
    EXPECT_EQ(CountCalls("AttributionMgr.ReportEvent af_tutorial_completion=3"), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportMobileEvent tutorial_complete tutorial_complete=3"), 1);
}

TEST_F(PlayerMgrTest, ExperienceRaisesSeveralLevelsAndUsesTheFallbackRow) {
    NewPlayer();
    EXPECT_TRUE(player->AddPlayerExp(300)); // 50 + 75 + 100 pass levels 1 to 3
    EXPECT_EQ(player->GetPlayerLevel(), 4);
    // 300 - 50 - 75 - 100 = 75 is left at level 4, which is short of what the next level needs.
    EXPECT_EQ(player->GetPlayerExp(), 75);
    EXPECT_EQ(Data().playerInfo.playerRewardLv, 4);
    // One report goes out for each level gained, but all three carry the final level 4. The level
    // is raised completely before the reports are made.
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_levelup player_level=4"), 3);
    EXPECT_EQ(CountCalls("AttributionMgr.ReportBrickLevelUp(4)"), 3);
    EXPECT_EQ(Stat(StatKey::PlayerLevel), 4);
    // The return value tells whether a level was gained, not whether the amount was accepted, so
    // adding 0 gives false.
    EXPECT_FALSE(player->AddPlayerExp(0));
    EXPECT_EQ(player->GetDirtyParts().back(), SyncDataKind::PlayerInfo);

    Data().playerInfo.playerLevel = 46; // no row of its own: the row of player_lvup_default (41) needs 1050
    Data().playerInfo.playerExp = 0;
    EXPECT_FALSE(player->AddPlayerExp(1049));
    // Reaching the required amount exactly is enough: 1049 + 1 = 1050 raises the level and leaves
    // 0.
    EXPECT_TRUE(player->AddPlayerExp(1));
    EXPECT_EQ(player->GetPlayerLevel(), 47);
    EXPECT_EQ(player->GetPlayerExp(), 0);
}

TEST_F(PlayerMgrTest, LevelRewardKindFollowsTreasureBoxes) {
    NewPlayer();
    Player_TableItem mixed;
    // The array is read as pairs. The first pair starts with 7 and the second with 3, so the
    // reward is mixed; in {7, 1, 7, 2} both pairs start with 7.
    mixed.rewardArr = {7, 1, 3, 50};
    // Preset to true, so that the false below shows the check writes the flag in both directions.
    player->GetFinishSessionState().boxOnlyLevelReward = true;
    player->CheckLevelRewardKind(&mixed);
    EXPECT_FALSE(player->GetFinishSessionState().boxOnlyLevelReward);
    Player_TableItem boxes;
    boxes.rewardArr = {7, 1, 7, 2};
    player->CheckLevelRewardKind(&boxes);
    EXPECT_TRUE(player->GetFinishSessionState().boxOnlyLevelReward);
}

TEST_F(PlayerMgrTest, HalfOfTheChapterSetsFinishedStartsTheNextChapter) {
    NewPlayer();
    EXPECT_EQ(Data().themeChapter, 1);
    EXPECT_EQ(Data().themeUnlockSetCount, 4); // themes 1 and 2 hold two sets each
    EXPECT_NE(player->GetThemeData(1), nullptr);
    EXPECT_EQ(player->GetThemeData(3), nullptr);
    BuildSet(1003);
    // One of four sets is finished, which is below half. The second build makes it two of four and
    // moves the chapter on.
    EXPECT_EQ(Data().themeChapter, 1);
    EXPECT_TRUE(player->GetThemeData(2)->isStart);
    EXPECT_TRUE(player->GetThemeData(2)->isUnlock);
    BuildSet(1002);
    EXPECT_EQ(Data().themeChapter, 2);
    // The unfinished sets of the old chapter are carried along: 4 old sets plus 4 new ones minus
    // the 2 finished gives 6. The finished count restarts at 0 to match.
    EXPECT_EQ(Data().themeUnlockSetCount, 4 + 4 - 2);
    EXPECT_EQ(Data().themeFinishSetCount, 0);
    EXPECT_NE(player->GetThemeData(3), nullptr);
    EXPECT_NE(player->GetThemeData(4), nullptr);
    EXPECT_EQ(Stat(StatKey::ChapterStart), 2);
    EXPECT_EQ(CountCalls("AnalyticsMgr.SetSuperProperty top_chapter=2"), 1);
    EXPECT_EQ(player->GetFinishSessionState().unlockedThemeIDs, (std::vector<std::int32_t>{3, 4}));
}

TEST_F(PlayerMgrTest, NoChapterStartsBeyondTheConfiguredLast) {
    // Caps the game at chapter 1, so half of the sets being finished has no next chapter to lead
    // to.
    GameUpdateMgr::MaxChapterId = 1;
    NewPlayer();
    BuildSet(1003);
    BuildSet(1002);
    EXPECT_EQ(Data().themeChapter, 1);
    // Stays at 2, because no new chapter starts that would set it back to 0.
    EXPECT_EQ(Data().themeFinishSetCount, 2);
}

TEST_F(PlayerMgrTest, FinishingEveryThemeSetFinishesTheThemeAndItsRewardIsClaimedOnce) {
    NewPlayer();
    // Keeps the second finished set from starting chapter 2, so the test deals with the theme
    // alone.
    GameUpdateMgr::MaxChapterId = 1;
    // Set 1004 is not among the sets a new player has open, so it must be opened before it can be
    // built.
    ASSERT_TRUE(player->OpenSet(1004));
    BuildSet(1003);
    BuildSet(1004);
    EXPECT_TRUE(player->GetFinishSessionState().themeCompleted);
    EXPECT_TRUE(player->IsThemeFinished(2));
    EXPECT_EQ(Stat(StatKey::ThemeEnd), 1);
    // Taken after the builds, so that the difference below is the claim alone.
    const int diamonds = player->GetDiamonds();
    EXPECT_TRUE(player->ClaimThemeReward(2)); // 2_50|3_500: only the first entry is granted
    EXPECT_EQ(player->GetDiamonds(), diamonds + 50);
    EXPECT_EQ(player->GetCurrency(CurrencyType::COIN), 0);
    EXPECT_FALSE(player->ClaimThemeReward(2));
    EXPECT_EQ(player->GetDiamonds(), diamonds + 50);
}

TEST_F(PlayerMgrTest, CompletingUpToAChapterFinishesItsThemesAndSetsAndStartsTheNext) {
    NewPlayer();
    player->CompleteUpToChapter(1);
    EXPECT_TRUE(player->IsModuleOpen(ModuleId::Task));
    EXPECT_TRUE(player->IsModuleOpen(static_cast<ModuleId>(22)));
    EXPECT_TRUE(player->IsGuideFinished(1));
    EXPECT_TRUE(player->IsGuideFinished(27));
    for (int theme : {1, 2}) {
        EXPECT_TRUE(player->IsThemeFinished(theme));
        EXPECT_TRUE(player->IsThemeRewardClaimed(theme));
    }
    // The sets already open keep their places and the missing ones are appended, with no id listed
    // twice.
    EXPECT_EQ(Data().openSets, (std::vector<std::int32_t>{1003, 1002, 1001, 1004}));
    for (int set : {1001, 1002, 1003, 1004}) {
        EXPECT_TRUE(player->IsSetFinished(set));
        EXPECT_TRUE(player->IsStageFinished(set));
        EXPECT_TRUE(player->GetSetData(set)->isGetReward);
    }
    // One addend per set. The fraction is dropped, not rounded: 19 pieces, for example, give 28.5
    // and count as 28.
    EXPECT_EQ(player->GetCurrency(CurrencyType::LIKE), 28 + 28 + 24 + 27); // 1.5 likes per piece, truncated
    EXPECT_EQ(Data().themeChapter, 2);
    EXPECT_EQ(Data().themeFinishSetCount, 0);
    // No set of chapter 1 is left unfinished, so nothing is carried over: 4 + 4 - 4 = 4, where a
    // chapter reached by normal play at half its sets gives 6.
    EXPECT_EQ(Data().themeUnlockSetCount, 4); // only the sets of chapter 2's themes
    EXPECT_NE(player->GetThemeData(3), nullptr);
    EXPECT_FALSE(player->IsThemeFinished(3));
    EXPECT_EQ(Data().playerInfo.playerRewardLv, 0);
    EXPECT_EQ(player->GetDirtyParts().back(), SyncDataKind::All);
}

TEST_F(PlayerMgrTest, CompletingBeyondTheLastChapterOnlyOpensModulesAndGuides) {
    NewPlayer();
    // A chapter number that is too high is not lowered to the last chapter. Chapter, themes and
    // sets stay untouched, while modules and guides still open.
    player->CompleteUpToChapter(11);
    EXPECT_TRUE(player->IsModuleOpen(ModuleId::Task));
    EXPECT_TRUE(player->IsGuideFinished(27));
    EXPECT_EQ(Data().themeChapter, 1);
    EXPECT_FALSE(player->IsThemeFinished(1));
    EXPECT_FALSE(player->IsSetFinished(1003));
}

TEST_F(PlayerMgrTest, ModulesOpenByFinishedPartsAndLevel) {
    NewPlayer();
    struct Case {
        int parts;
        int level;
        int startPowerPart;
        std::vector<ModuleId> open;
    };
    // Power opens once the finished parts reach startPowerPart: 1 part is enough for 0 but not for
    // 5, and 10 parts are. Mail and WeekTask go by level instead, so they open with no part
    // finished, and 10 parts at level 1 do not open them. The other modules listed go by parts.
    // The ids must stand in the order in which they are opened.
    const std::vector<Case> cases = {
        {1, 1, 0, {ModuleId::Avatar, ModuleId::Power}},
        {1, 1, 5, {ModuleId::Avatar}},
        {0, 3, 5, {ModuleId::Mail}},
        {10,
         1,
         5,
         {ModuleId::Avatar, ModuleId::Store, ModuleId::Library, ModuleId::Rating, ModuleId::DiamondShop,
          ModuleId::SeasonActivity, ModuleId::Gift, ModuleId::CheckIn, ModuleId::Theme, ModuleId::DailyAdSet,
          ModuleId::Task, ModuleId::Replay, ModuleId::Vip, ModuleId::SetSale, ModuleId::Ranking, ModuleId::Power}},
        {0, 11, 1, {ModuleId::WeekTask, ModuleId::Mail}},
    };
    for (const Case& c : cases) {
        // Open modules stay open, so without clearing them a case would inherit those of the case
        // before.
        Data().openModules.clear();
        store->SetStatInt(StatKey::PartFinish, c.parts, StoreCategory::Statistics);
        store->SetStatInt(StatKey::StartPowerPart, c.startPowerPart, StoreCategory::Statistics);
        Data().playerInfo.playerLevel = c.level;
        player->UnlockModulesByProgress();
        std::vector<std::int32_t> expected;
        for (ModuleId id : c.open) expected.push_back(static_cast<std::int32_t>(id));
        EXPECT_EQ(OpenModules(), expected) << c.parts << " parts, level " << c.level;
    }
    CallLog::StartRecording();
    Data().openModules.clear();
    player->OpenModule(ModuleId::Task);
    // Opening a module that is already open has no further effect, so the daily tasks are
    // refreshed once.
    player->OpenModule(ModuleId::Task);
    EXPECT_EQ(CountCalls("TaskMgr.RefreshDailyTasks"), 1);
}

TEST_F(PlayerMgrTest, LaunchRepairsMissingDefaultItemsAndCountsOwnedItems) {
    NewPlayer();
    // Together with the emptied map below, this imitates a save that has neither a chosen effect
    // nor any effect item.
    Data().playerInfo.ingameEffect = 0;
    Data().playerInfo.effects = RecordMap<AvatarData>();
    player->OnGameLaunch();
    EXPECT_EQ(Data().playerInfo.ingameEffect, 9999);
    ASSERT_NE(player->GetAvatarItem(AvatarPartType::Effect, 9999), nullptr);
    EXPECT_TRUE(player->GetAvatarItem(AvatarPartType::Effect, 9999)->isUse);
    // The counter follows additions, not the size of the map. The default counted once for the new
    // player and counts again when the launch puts it back.
    EXPECT_EQ(Stat(StatKey::EffectNum), 2);

    EXPECT_TRUE(player->AddAvatarItem(AvatarPartType::Icon, 12, false));
    // Adding an owned item returns false and leaves the existing entry alone: it is not put in
    // use, even though this call asks for it.
    EXPECT_FALSE(player->AddAvatarItem(AvatarPartType::Icon, 12, true));
    EXPECT_FALSE(player->GetAvatarItem(AvatarPartType::Icon, 12)->isUse);
    EXPECT_EQ(Stat(StatKey::IconNum), 2);
    // Undefine has no dictionary. The lookup gives null, and adding to it is refused.
    EXPECT_EQ(player->GetAvatarDictionary(AvatarPartType::Undefine), nullptr);
    EXPECT_FALSE(player->AddAvatarItem(AvatarPartType::Undefine, 1, false));
}

TEST_F(PlayerMgrTest, EachAvatarItemRewardAddsToItsKindAndCountsItsCounter) {
    struct Case {
        ItemType type;
        AvatarPartType kind;
        StatKey counter;
    };
    // Ties each reward type to the dictionary and the counter it must reach. A type wired to a
    // neighbour's dictionary or counter shows up as a missing item or a count still at 1.
    const Case cases[] = {
        {ItemType::PLAYER_ICON, AvatarPartType::Icon, StatKey::IconNum},
        {ItemType::PLAYER_BANNER, AvatarPartType::Banner, StatKey::BannerNum},
        {ItemType::PLAYER_BACKGROUND, AvatarPartType::Background, StatKey::BackgroundNum},
        {ItemType::INGAME_DRAWING, AvatarPartType::Drawing, StatKey::DrawingNum},
        {ItemType::INGAME_EFFECT, AvatarPartType::Effect, StatKey::EffectNum},
        {ItemType::INGAME_DESKTOP, AvatarPartType::Desktop, StatKey::DesktopNum},
        {ItemType::INGAME_TRAY, AvatarPartType::Tray, StatKey::TrayNum},
    };
    NewPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The same id serves for all seven types, because ids belong to their kind and do not
        // clash across kinds.
        player->AddReward(c.type, 77, RewardSource::Undefine, false);
        ASSERT_NE(player->GetAvatarItem(c.kind, 77), nullptr);
        EXPECT_FALSE(player->GetAvatarItem(c.kind, 77)->isUse);
        EXPECT_EQ(Stat(c.counter), 2); // the default item and this one
    }
}

TEST_F(PlayerMgrTest, CardBoxesCompleteOneLevelPerCall) {
    NewPlayer();
    // Adding progress does not create a box. It has to be made with GetOrCreateCardBoxData first.
    EXPECT_FALSE(player->AddCardBoxProgress(4, 3)); // never created
    CardBoxData* box = player->GetOrCreateCardBoxData(4);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->cardBoxLevel, 1);
    EXPECT_EQ(player->GetOrCreateCardBoxData(4), box);
    EXPECT_FALSE(player->AddCardBoxProgress(4, 3)); // level 1 needs 5
    EXPECT_FALSE(box->CanLevelUp());
    // 3 + 5 = 8 cards, of which level 1 takes 5, so the box goes to level 2 and keeps 3.
    EXPECT_TRUE(player->AddCardBoxProgress(4, 5));
    EXPECT_EQ(box->cardBoxLevel, 2);
    EXPECT_EQ(box->cardBoxHaveCount, 3);
    CardBoxData* other = player->GetOrCreateCardBoxData(5);
    // A call raises the level by one at most and keeps the rest: 25 - 5 = 20 cards stay in the box
    // at level 2.
    EXPECT_TRUE(player->AddCardBoxProgress(5, 25));
    EXPECT_EQ(other->cardBoxLevel, 2);
    EXPECT_EQ(other->cardBoxHaveCount, 20);

    // Id 3 appears twice. The later entry replaces the earlier one instead of adding to it, which
    // leaves two records and a count of 200.
    const std::vector<CardPickEntry> picks = {{3, 100}, {3, 200}, {2, 5}};
    player->SaveCardBoxRewards(&picks);
    ASSERT_EQ(Data().cardBoxRewardDataDic.Count(), 2u);
    EXPECT_EQ(Data().cardBoxRewardDataDic.At(3)->rewardCount, 200);
    player->ClearCardBoxRewards();
    EXPECT_TRUE(Data().cardBoxRewardDataDic.Empty());
}

TEST_F(PlayerMgrTest, SpendingNeverGoesBelowZeroAndNegativeAddsAreRefused) {
    NewPlayer();
    player->SetCurrency(CurrencyType::KEY, 3, false);
    player->SpendCurrency(CurrencyType::KEY, 5, true);
    EXPECT_EQ(player->GetCurrency(CurrencyType::KEY), 0);
    // Passing true as the last argument stores the amount at once, so no Tick is needed before
    // reading it.
    EXPECT_EQ(engine::PlayerPrefs::GetString("currency_key"), "0");
    // The report names the 5 that were asked for, not the 3 that were there to spend.
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_consume_key number=5"), 1);
    // A negative amount must not turn spending into a gain of 4.
    player->SpendCurrency(CurrencyType::KEY, -4, true);
    EXPECT_EQ(player->GetCurrency(CurrencyType::KEY), 0);
    EXPECT_FALSE(player->AddCurrency(CurrencyType::COIN, -1, true));
    EXPECT_EQ(player->GetCurrency(CurrencyType::COIN), 0);
    EXPECT_TRUE(player->AddCurrency(CurrencyType::COIN, 0, true));
    player->SetCurrency(CurrencyType::COIN, 2147483600, false);
    // The sum would pass the largest 32-bit value by 953, so it stops at that value instead of
    // wrapping to a negative amount.
    player->AddCurrency(CurrencyType::COIN, 1000, false);
    EXPECT_EQ(player->GetCurrency(CurrencyType::COIN), 2147483647);
    // Power is refused outright when the cost is above the balance, unlike SpendCurrency, which
    // takes what is there and stops at 0.
    EXPECT_FALSE(power->CostPower(91));
    EXPECT_FALSE(power->CostPower(-5));
    EXPECT_EQ(power->GetPower(), 90);
}

TEST_F(PlayerMgrTest, RewardsGrantTheirEffect) {
    NewPlayer();
    player->AddReward(ItemType::LIKE, 30, RewardSource::FinishModel, false);
    EXPECT_EQ(player->GetCurrency(CurrencyType::DAY_LIKE), 30);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportProductGain(1,30,23)"), 1);
    player->AddReward(ItemType::DIAMOND, 50, RewardSource::DiamondStore, true);
    EXPECT_EQ(player->GetDiamonds(), 50);
    EXPECT_EQ(CountCalls("TaskMgr.OnTaskEvent(5,50,-1)"), 1);
    player->AddReward(ItemType::TIPITEM, 2, RewardSource::Undefine, false);
    EXPECT_EQ(player->GetCurrency(CurrencyType::TIPITEM), 2);
    EXPECT_TRUE(player->IsModuleOpen(ModuleId::TipsItem));
    player->AddReward(ItemType::TRAY_COIN, 4, RewardSource::Undefine, false);
    EXPECT_EQ(player->GetCurrency(CurrencyType::TRAY_COIN), 4);
    // For sets and avatar items the second argument is the id of the thing granted, not an amount.
    player->AddReward(ItemType::SET, 1004, RewardSource::Undefine, true);
    EXPECT_EQ(Data().openSets.back(), 1004);
    player->AddReward(ItemType::INGAME_TRAY, 5, RewardSource::Undefine, false);
    EXPECT_NE(player->GetAvatarItem(AvatarPartType::Tray, 5), nullptr);
    player->AddReward(ItemType::POWER, 20, RewardSource::PowerStore, false);
    // 90 + 20 = 110: granted power may go above 90, the amount at which the counter on screen
    // counts as full.
    EXPECT_EQ(power->GetPower(), 110);
    player->AddReward(ItemType::REMOVE_AD, 1, RewardSource::Undefine, false);
    EXPECT_EQ(Data().buyRemoveAdFlag, 1);
    EXPECT_EQ(PlayerMgr::ItemTypeToCurrency(ItemType::TRAY_COIN), CurrencyType::TRAY_COIN);
    EXPECT_EQ(PlayerMgr::ItemTypeToCurrency(ItemType::SET), CurrencyType::Undefine);
    EXPECT_EQ(PlayerMgr::GetCurrencyIconName(CurrencyType::TIPITEM), "");
    EXPECT_EQ(PlayerMgr::GetItemIconName(ItemType::TIPITEM), "ui_tips");
    EXPECT_EQ(PlayerMgr::GetItemIconName(ItemType::TRAY_COIN), "UI_Avatar_INTray");
}

TEST_F(PlayerMgrTest, ShownCurrencyRewardsFlyIntoTheCollectWindow) {
    NewPlayer();
    player->AddReward(ItemType::DIAMOND, 50, RewardSource::DiamondStore, true);
    auto* collect = ui.FindWindow<UI::RewardCollectUI>("RewardCollectUI");
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(collect->counters.contains(ItemType::DIAMOND));
    // Lands in the window that is already open, so the pointer found above is still the one to
    // look at.
    player->AddReward(ItemType::TRAY_COIN, 3, RewardSource::Undefine, true);
    EXPECT_TRUE(collect->counters.contains(ItemType::TRAY_COIN));
    // An avatar item is no currency and gets a window of its own. It is owned as soon as the
    // reward is added, before that window is closed, but it is not put in use.
    player->AddReward(ItemType::PLAYER_ICON, 12, RewardSource::Undefine, true);
    EXPECT_NE(ui.FindEntry("PlayerGetRewardUI"), nullptr);
    EXPECT_NE(player->GetAvatarItem(AvatarPartType::Icon, 12), nullptr);
    EXPECT_FALSE(player->GetAvatarItem(AvatarPartType::Icon, 12)->isUse);
}

TEST_F(PlayerMgrTest, UnlimitedMinutesWaitForThePowerModuleAndExtendAnActivePeriod) {
    NewPlayer();
    player->AddUnlimitedPowerMinutes(30);
    EXPECT_EQ(Data().unLimitPowerEndTime, engine::DateTime::MinValue);
    // With the power module closed the minutes are put aside in the store and no period begins.
    EXPECT_EQ(store->GetInt("PowerSaveTimeKey", 0, false, StoreCategory::Currencies), 30);
    player->OpenModule(ModuleId::Power);
    power->ApplySavedUnlimitedTime();
    const engine::DateTime now = PlayerMgr::Now();
    EXPECT_EQ(Data().unLimitPowerEndTime, now.AddMinutes(30));
    // Cleared when applied, so that the same 30 minutes cannot be granted a second time.
    EXPECT_EQ(store->GetInt("PowerSaveTimeKey", 0, false, StoreCategory::Currencies), 0);
    engine.AdvanceClockSeconds(20 * 60);
    player->AddUnlimitedPowerMinutes(30);
    // 20 minutes have passed and 10 remain. The new 30 are added to the old end, not to the
    // present time, which gives 60 minutes after `now`.
    EXPECT_EQ(Data().unLimitPowerEndTime, now.AddMinutes(60));
    engine.AdvanceClockSeconds(60 * 60);
    EXPECT_FALSE(player->IsUnlimitedPowerActive());
    player->AddUnlimitedPowerMinutes(30);
    // The old period ended 20 minutes ago, so the new one counts from the present. Counted from
    // the old end it would last only 10 minutes.
    EXPECT_EQ(Data().unLimitPowerEndTime, PlayerMgr::Now().AddMinutes(30));
}

TEST_F(PlayerMgrTest, RefreshesResetTheirCounters) {
    NewPlayer();
    player->AddReward(ItemType::LIKE, 30, RewardSource::Undefine, false);
    player->AddDailyAdChestCount(2);
    // The plain day and the UTC day are separate events: this one clears the ad chest count and
    // leaves the day's likes for OneUTCDay.
    server->refreshListeners.Raise(RefreshPeriod::OneDay);
    EXPECT_EQ(Data().perDayAdChestBoxCount, 0);
    EXPECT_EQ(player->GetCurrency(CurrencyType::DAY_LIKE), 30);
    server->refreshListeners.Raise(RefreshPeriod::OneUTCDay);
    EXPECT_EQ(player->GetCurrency(CurrencyType::DAY_LIKE), 0);
    EXPECT_EQ(player->GetCurrency(CurrencyType::WEEK_LIKE), 30);
    player->Init(); // a second subscription replaces the first
    server->refreshListeners.Raise(RefreshPeriod::OneUTCWeek);
    EXPECT_EQ(player->GetCurrency(CurrencyType::WEEK_LIKE), 0);
    EXPECT_EQ(server->refreshListeners.Count(), 1u);
}

TEST_F(PlayerMgrTest, LaunchReportsANewDayAndAVersionChangeOnce) {
    NewPlayer();
    player->OnGameLaunch();
    EXPECT_EQ(store->GetStatString(StatKey::CurrentVersion, false, StoreCategory::Statistics), "1.2.0");
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent item_number type=1 number=0"), 1);
    EXPECT_EQ(Stat(StatKey::PlayDays), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_FirstLancher uid=0"), 1);
    EXPECT_FALSE(store->isFirstRun);
    // A second launch on the same day and version adds no play day and repeats no item report.
    player->OnGameLaunch();
    EXPECT_EQ(Stat(StatKey::PlayDays), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent item_number type=1 number=0"), 1);
    engine::Application::SetVersion("1.3.0");
    player->OnGameLaunch();
    // The first launch after the change stores the new version, so this one finds nothing new to
    // report.
    player->OnGameLaunch();
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent version_update version=1.3.0 number=1"), 1);
    EXPECT_EQ(store->GetStatString(StatKey::VersionUpdate, false, StoreCategory::Statistics), "1");
}

TEST_F(PlayerMgrTest, TheWholePlayerSurvivesAProcessRestart) {
    NewPlayer();
    BuildSet(1003, 40);
    player->EnterSet(1002, -1);
    player->FinishPart(1, 5);
    player->SaveStageRecord(3, 9);
    player->FinishGuide(4);
    player->OpenModule(ModuleId::Store);
    player->AddAvatarItem(AvatarPartType::Banner, 21, false);
    player->UseAvatarItem(AvatarPartType::Banner, 21);
    Data().SetCheckInLastGetDate(Local(2025, 12, 31, 18, 5, 7));
    Data().SetUnlimitPowerEndTime(Local(2026, 1, 2, 3, 4, 5));
    power->CostPower(30);
    Data().activityData.spinData->rewardIdList = {4, 5};
    // The spin data was edited directly, so its kind has to be queued by hand or the Tick would
    // not write it.
    player->MarkDirty(SyncDataKind::SpinData);
    player->Tick();
    // Comparing the whole data as one JSON text covers every field that ToJson writes, not just
    // those changed above.
    const std::string before = engine::WriteJson(Data().ToJson());

    Restart();
    player->Init();
    const std::string after = engine::WriteJson(Data().ToJson());
    EXPECT_EQ(after, before);
    EXPECT_EQ(player->GetStageData(1002)->stageID, 1);
    auto left = Data().LoadStageRecord(1002); // the store keeps the left part
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->finishWaves, 3);
}

TEST_F(PlayerMgrTest, StageRecordOfALeftPartBelongsToItsModel) {
    NewPlayer();
    player->EnterSet(1002, -1);
    player->SaveStageRecord(3, 9);
    // SaveStageRecord takes no model id and files the record under the model being built, so
    // asking for another model gives null.
    EXPECT_EQ(Data().LoadStageRecord(1003), nullptr);
    auto record = Data().LoadStageRecord(1002);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->maxWaves, 9);
    EXPECT_EQ(record->finishWaves, 3);
    player->ResetStageWaves(1002);
    EXPECT_EQ(Data().LoadStageRecord(1002), nullptr);
    // Model 2001 was not entered in this test. After the reset its stage data exists and carries
    // its own id.
    player->ResetStageWaves(2001);
    EXPECT_EQ(Data().stageDatas.At(2001)->modelID, 2001);
}

TEST_F(PlayerMgrTest, ProfileUploadBodyCarriesNameLikesAndSets) {
    NewPlayer();
    RankingMgr ranking;
    player->AddReward(ItemType::LIKE, 12, RewardSource::Undefine, false);
    Data().playerInfo.playerName = "Ann";
    const std::string body = player->BuildPlayerInfoBody();
    // Matches a run of text, so the order of the keys in the body counts as well as their values.
    EXPECT_NE(body.find("\"userName\":\"Ann\",\"icon\":9999,\"frame\":9999,\"background\":9999"), std::string::npos);
    EXPECT_NE(body.find("\"like\":0,\"allLike\":12,\"dayLike\":12,\"weekLike\":12,\"getSet\":2"), std::string::npos);
}

TEST_F(PlayerMgrTest, StaticHelpersClampAndSplit) {
    EXPECT_EQ(PlayerMgr::ClampSum(7, 8, 10), 10);
    EXPECT_EQ(PlayerMgr::ClampSum(2, 3, 10), 5);
    // The plain 32-bit sum would overflow here, so the limit has to be applied without forming it
    // in that width.
    EXPECT_EQ(PlayerMgr::ClampSum(2147483647, 1, 2147483647), 2147483647);
    engine::TimeSpan span = engine::TimeSpan::FromSeconds(250);
    // Returns the number of whole periods and takes them off the span passed in: 250 s is 2
    // periods of 100 s with 50 s left.
    EXPECT_EQ(PlayerMgr::SplitPeriods(span, 100), 2);
    EXPECT_EQ(span, engine::TimeSpan::FromSeconds(50));
    engine::TimeSpan shortSpan = engine::TimeSpan::FromSeconds(100);
    // A span of exactly one period still gives 0; it has to be longer than that to count. A period
    // of 0 also gives 0 rather than a division by zero.
    EXPECT_EQ(PlayerMgr::SplitPeriods(shortSpan, 100), 0);
    EXPECT_EQ(PlayerMgr::SplitPeriods(shortSpan, 0), 0);
}

} // namespace
