/*
 * Checks which building sets a card box can grant, how likely a set is, and which items or card
 * picks come out otherwise. Init derives the obtainable sets and their tags from the unlocked
 * themes and the owned sets; rolls, grants and picks then work on those lists. Some tests write
 * the lists directly to isolate a roll, others unlock themes and call Init to build them. Random
 * results are pinned by a replaced integer source or by a fixed seed.
 */
#include "game/activities/CardBoxMgr.h"
#include "engine/core/Random.h"
#include "engine/core/SystemRandom.h"
#include "tests/game/activities/ActivityFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Game::Testing {
namespace {

// Chapter themes 1-4 hold the sets 1001-1004 and 2001-2004; theme 5 (chapter 0, type 1) holds 5001 and 5002.
class CardBoxMgrTest : public ActivityFixture {
protected:
    // Each test builds its own lists.
    CardBoxMgrTest() {
        cardBoxes->obtainableSetIds.clear();
        cardBoxes->obtainableTags.clear();
    }
    ~CardBoxMgrTest() override {
        // The replaced sources are global and outlive the fixture, so they are taken out here;
        // otherwise later tests would draw from them.
        engine::Random::SetIntSource(nullptr);
        engine::SystemRandom::SetSeedSource(nullptr);
    }
    // The player owns these sets, each with a record (finished for those listed as finished).
    void Own(const std::vector<std::int32_t>& sets, const std::vector<std::int32_t>& finished = {}) {
        // Both the list of owned sets and their records are replaced, so a test can call this
        // repeatedly without carrying over sets from the call before.
        Data().openSets = sets;
        Data().setDatas.Clear();
        for (std::int32_t id : sets) {
            auto set = std::make_unique<SetData>();
            set->setID = id;
            set->isFinish = std::find(finished.begin(), finished.end(), id) != finished.end();
            Data().setDatas.Set(id, std::move(set));
        }
    }
    // Every draw from 1 to 99 gives `r`; every other draw its lowest value.
    static void DrawOdds(int r) {
        // The upper bound is exclusive, so the pair 1 and 100 marks a draw from 1 to 99. Returning
        // the lowest value elsewhere makes a draw for a list position take the first entry.
        engine::Random::SetIntSource([r](int min, int max) { return min == 1 && max == 100 ? r : min; });
    }
    bool RollsASet(bool byDiamond) { return cardBoxes->RollCardBox(byDiamond).itemType == ItemType::SET; }
};

TEST_F(CardBoxMgrTest, InitListsTheBuildableSetsOfOpenThemesThatAreNotOwned) {
    // Set 1001 belongs to the unlocked theme 1, so its absence from the result can only come from
    // being owned.
    Own({1001});
    for (int theme : {1, 2, 5}) player->UnlockTheme(theme);
    Model_TableItem& model = *tables->modelTable.GetItemByID(1003);
    // The asset name is kept and put back right after Init, before the first check, so the changed
    // row does not stay behind in the tables.
    const std::string asset = model.model;
    model.model = "";
    cardBoxes->Init();
    model.model = asset;
    // Themes 1 and 2 offer 1001 to 1004. 1001 is owned and 1003 has no model asset, which leaves
    // 1002 and 1004; theme 5 is unlocked but adds nothing, being outside the chapters.
    EXPECT_EQ(cardBoxes->obtainableSetIds, (std::vector<std::int32_t>{1002, 1004}));
    // The tags come from the sets that remain: 1002 has tag 1 and 1004 has tag 3, while tag 2 is
    // missing because 1003 was left out.
    EXPECT_EQ(cardBoxes->obtainableTags, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(*cardBoxes->GetThemeSetIds(2), (std::vector<std::int32_t>{1003, 1004})); // listed, never obtainable
    EXPECT_EQ(cardBoxes->GetThemeSetIds(99), nullptr);

    player->UnlockTheme(3); // a chapter theme unlocked later adds its sets
    // No second Init is called: unlocking the theme extends the list itself, and the new sets go
    // behind the existing ones.
    EXPECT_EQ(cardBoxes->obtainableSetIds, (std::vector<std::int32_t>{1002, 1004, 2001, 2002}));
    cardBoxes->RemoveObtainableSet(1004);
    // 1004 was the only listed set with tag 3, so removing it exhausts the tag; tag 1 still has
    // 1002.
    EXPECT_TRUE(cardBoxes->IsTagExhausted(3));
    EXPECT_FALSE(cardBoxes->IsTagExhausted(1));
}

TEST_F(CardBoxMgrTest, BothOddsFollowTheUnfinishedChapterSets) {
    // One roll: the number of unfinished chapter sets owned, the kind of box, the forced draw from
    // 1 to 99, and whether a set must come out.
    struct Case {
        int unfinished;
        bool byDiamond;
        int draw;
        bool set;
    };
    // Up to five unfinished sets, a low draw wins a set: with two, a standard box wins at 80 and
    // loses at 81. With six the comparison turns round and a high draw wins: a standard box loses
    // at 90 and wins from 91, a diamond box loses at 50 and wins from 51. Pairs of neighbouring
    // draws pin the exact limits, so changing one by a single step fails a case.
    const Case cases[] = {{0, false, 99, true},  {1, false, 99, true}, {2, false, 80, true}, {2, false, 81, false},
                          {2, true, 99, true},   {3, false, 60, true}, {3, true, 90, true},  {3, true, 91, false},
                          {4, false, 41, false}, {4, true, 80, true},  {5, false, 20, true}, {5, true, 66, false},
                          {6, false, 90, false}, {6, false, 91, true}, {6, true, 50, false}, {6, true, 51, true}};
    const std::vector<std::int32_t> chapterSets = {1001, 1002, 1003, 1004, 2001, 2002};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unfinished << (c.byDiamond ? " diamond " : " standard ") << c.draw);
        // Finished sets and sets of themes outside the chapters do not count.
        std::vector<std::int32_t> owned(chapterSets.begin(), chapterSets.begin() + c.unfinished);
        // 2003 is owned but finished and 5001 lies outside the chapters. Both are added to every
        // case, so counting either would shift the odds by one row.
        owned.insert(owned.end(), {2003, 5001});
        Own(owned, {2003});
        // One unowned set stays obtainable, so a roll that wins a set has something to grant and
        // the outcome depends on the odds alone.
        cardBoxes->obtainableSetIds = {2004};
        DrawOdds(c.draw);
        EXPECT_EQ(RollsASet(c.byDiamond), c.set);
    }
}

TEST_F(CardBoxMgrTest, TheThirdAndFourthSetsAreFixedOnlyWhileObtainable) {
    // A draw of 1 wins a set with two or three unfinished sets, so the checks below are about
    // which set is chosen.
    DrawOdds(1);
    // 1004 is deliberately second: with three sets owned it must be granted as the fixed fourth
    // set, although a draw of the lowest position would take 2001.
    cardBoxes->obtainableSetIds = {2001, 1004};
    Own({1001, 1002, 1003});
    EXPECT_EQ(cardBoxes->RollCardBox(false).rewards, (std::vector<RewardItem>{{ItemType::SET, 1004}}));
    // With 1004 no longer obtainable the fixed choice gives way to a draw from the list.
    cardBoxes->obtainableSetIds = {2001};
    EXPECT_EQ(cardBoxes->RollCardBox(false).rewards, (std::vector<RewardItem>{{ItemType::SET, 2001}}));
    Own({1001, 1002}); // set 1016 is not in the tables: the draw takes the list
    EXPECT_EQ(cardBoxes->RollCardBox(true).rewards, (std::vector<RewardItem>{{ItemType::SET, 2001}}));
    cardBoxes->obtainableSetIds.clear(); // nothing left to grant: an item
    const RewardGroup group = cardBoxes->RollCardBox(true);
    // The draw still wins a set, but with an empty list the result falls back to a single item,
    // and the group carries that item's type.
    ASSERT_EQ(group.rewards.size(), 1u);
    EXPECT_NE(group.itemType, ItemType::SET);
    EXPECT_EQ(group.itemType, group.rewards.front().itemType);
}

TEST_F(CardBoxMgrTest, ItemRollsKeepToTheirAmountTablesAndRepeatWithTheSeed) {
    // The permitted counts per item type. A count outside its own type's table fails, even if
    // another type uses it.
    const std::map<ItemType, std::set<int>> amounts = {{ItemType::POWER, {5, 10, 15, 20, 25}},
                                                       {ItemType::DIAMOND, {1, 2, 3, 5, 10}},
                                                       {ItemType::COIN, {5, 10, 15, 20, 30, 50, 100}},
                                                       {ItemType::TIPITEM, {1, 2, 3, 4, 5}}};
    // One run makes 100 rolls of three items, 300 in all, in the order they were drawn, so two
    // runs can be compared item by item.
    const auto roll = [&] {
        std::vector<RewardItem> items;
        for (int i = 0; i < 100; ++i) {
            const RewardGroup group = cardBoxes->RollThreeItemRewards();
            EXPECT_EQ(group.rewards.size(), 3u);
            // A group of mixed items takes the type of its last reward.
            EXPECT_EQ(group.itemType, group.rewards.back().itemType);
            items.insert(items.end(), group.rewards.begin(), group.rewards.end());
        }
        return items;
    };
    engine::Random::InitState(29);
    const std::vector<RewardItem> first = roll();
    std::set<ItemType> kinds;
    for (const RewardItem& item : first) {
        // An assertion is used here because at() below throws for a type that is not in the map.
        ASSERT_TRUE(amounts.contains(item.itemType));
        EXPECT_TRUE(amounts.at(item.itemType).contains(item.count)) << item.count;
        kinds.insert(item.itemType);
    }
    EXPECT_EQ(kinds.size(), 4u);
    // Setting the same state again restarts the sequence, so the second run must match the first
    // in types, counts and order.
    engine::Random::InitState(29);
    EXPECT_EQ(roll(), first);
}

TEST_F(CardBoxMgrTest, GrantRandomSetGrantsASetOfTheTypeOrNothing) {
    Own({1001});
    player->UnlockTheme(1);
    player->UnlockTheme(2);
    cardBoxes->Init(); // 1002 (tag 1), 1003 (tag 2), 1004 (tag 3)
    // No listed set has tag 7, so the call logs an error and leaves the owned sets as they were.
    cardBoxes->GrantRandomSet(7);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "没有可获取的set"));
    EXPECT_EQ(Data().openSets, (std::vector<std::int32_t>{1001}));
    // 1003 is the only listed set with tag 2, so the random choice has one possible result.
    cardBoxes->GrantRandomSet(2);
    EXPECT_EQ(Data().openSets, (std::vector<std::int32_t>{1001, 1003}));
    // Granting also takes the set off the obtainable list, so it cannot be granted twice, and here
    // that exhausts its tag.
    EXPECT_EQ(cardBoxes->obtainableSetIds, (std::vector<std::int32_t>{1002, 1004}));
    EXPECT_TRUE(cardBoxes->IsTagExhausted(2));
}

TEST_F(CardBoxMgrTest, CardPicksAndTheFinishedRatio) {
    // Both random sources are seeded, so the picks below repeat from run to run.
    engine::SystemRandom::SetSeedSource([] { return 7; });
    engine::Random::InitState(7);
    // Without open types the two modes differ: the ordinary one returns no value, the guaranteed
    // one returns an empty list. A caller has to tell these apart.
    EXPECT_FALSE(cardBoxes->BuildCardPicks({}).has_value()); // no open type
    cardBoxes->isGuarantee = true;
    EXPECT_TRUE(cardBoxes->BuildCardPicks({})->empty());
    EXPECT_EQ(cardBoxes->GetFinishedSetRatio(), 0.0f); // no set records

    Own({1001, 2001}, {2001});
    // One finished set out of two records gives 0.5.
    EXPECT_FLOAT_EQ(cardBoxes->GetFinishedSetRatio(), 0.5f);
    player->UnlockTheme(1);
    player->UnlockTheme(2);
    // With 1001 and 2001 owned, themes 1 and 2 leave 1002, 1003 and 1004, so types 1, 2 and 3 are
    // open and two of them are picked.
    cardBoxes->Init();
    cardBoxes->isGuarantee = false;
    const std::vector<CardPickEntry> picks = *cardBoxes->BuildCardPicks({});
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_NE(picks[0].cardBoxType, picks[1].cardBoxType);
    for (const CardPickEntry& pick : picks) {
        EXPECT_GE(pick.cardCount, 1); // level 1 of the CardBox table: 1 to 2 cards
        EXPECT_LE(pick.cardCount, 2);
        EXPECT_NE(player->GetCardBoxData(pick.cardBoxType), nullptr);
    }
    // Guaranteed: a type whose next pick may level its box, else the types needing the fewest cards.
    player->GetOrCreateCardBoxData(3)->cardBoxHaveCount = 4; // levelup 5
    // Box 3 now holds 4 of the 5 cards it needs, and a pick brings at least 1, so 4 + 1 completes
    // the level. That makes type 3 the one guaranteed pick.
    cardBoxes->isGuarantee = true;
    const std::vector<CardPickEntry> guaranteed = *cardBoxes->BuildCardPicks({});
    ASSERT_EQ(guaranteed.size(), 1u);
    EXPECT_EQ(guaranteed[0].cardBoxType, 3);
}

TEST_F(CardBoxMgrTest, CardBoxRowsWithoutCardsToCompleteOrWithAReversedRangeOfferNoPicks) {
    // Level 1 is valid; levels 2 and 3 need zero or fewer cards to complete; level 4 has a minimum
    // of 3 above its maximum of 2; level 5 has a negative minimum. Level 6 is valid too, since an
    // equal minimum and maximum still describe a range.
    SetRows(tables->cardBoxTable, "CardBox", "lv\tlevelup\trewardMin\trewardMax", "int\tint\tint\tint",
            "1\t5\t1\t2\n2\t0\t1\t2\n3\t-4\t1\t2\n4\t9\t3\t2\n5\t9\t-1\t2\n6\t9\t2\t2\n");
    engine::Random::InitState(7);
    player->UnlockTheme(1);
    player->UnlockTheme(2);
    cardBoxes->Init();
    EXPECT_EQ(CardBoxMgr::CheckBoxRows(), (std::vector<std::int32_t>{2, 3, 4, 5}));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "CardBox row 4 is not used: levelup 9, cards 3 to 2"));
    cardBoxes->isGuarantee = false;
    for (const auto& [level, offered] :
         std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {4, false}, {6, true}}) {
        // Boxes of types 1 to 20 get the same level, so the row under test decides the outcome
        // whichever open type is drawn.
        for (std::int32_t type = 1; type <= 20; ++type) player->GetOrCreateCardBoxData(type)->cardBoxLevel = level;
        const auto picks = cardBoxes->BuildCardPicks({});
        // Types are open here, so an unusable row yields an empty list and not a missing value.
        ASSERT_TRUE(picks.has_value());
        EXPECT_EQ(!picks->empty(), offered) << "level " << level;
    }
}

} // namespace
} // namespace Game::Testing
