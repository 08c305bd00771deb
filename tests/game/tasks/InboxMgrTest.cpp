/*
 * Drives the inbox module with reply texts written as JSON and checks what they do to the message
 * list, the player and the open windows. A list reply fills the messages. A status reply or a
 * direct state change then moves them towards claimed or deleted, and that state decides what
 * counts as new, claimable and deletable. Claims reach further, into currencies, the week score,
 * sets and saved records, so the checks also read player data, the store and the windows. A list
 * has to be in place before a status reply, because an id that is not listed confirms nothing.
 */
#include "tests/game/tasks/InboxFixture.h"

#include "game/core/LocalizationMgr.h"
#include "game/save/SetData.h"
#include "game/tasks/MessageReadState.h"
#include "game/ui/PlayerGetRewardUI.h"

namespace Game::Testing {
namespace {

using State = MessageReadState;

class InboxMgrTest : public InboxFixture {
protected:
    // Wraps the message objects in a code 0 list reply, so a test states its messages alone,
    // joined by commas.
    void Listed(const std::string& messages) { inbox.OnMessagesReply(List(messages), true); }
    // Keeps the order of the inbox list, so a comparison covers the order as well as the ids.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const MessageData& message : inbox.messages) ids.push_back(message.id);
        return ids;
    }
    // Counts the windows of a name, which tells one pop-up from a second one opened on top of it.
    int Windows(const std::string& name) const { return static_cast<int>(ui.FindAllByName(name).size()); }
};

TEST_F(InboxMgrTest, TheListAsksInTheLanguageOfThePlayer) {
    // An empty or unknown code falls back to 0, the number EN has too.
    const std::pair<const char*, int> cases[] = {{"PO", 12}, {"", 0}, {"XX", 0}, {"EN", 0}, {"RU", 9}, {"KR", 11}};
    for (const auto& [code, number] : cases) EXPECT_EQ(InboxMgr::GetLanguageCode(code), number) << code;
    // Just the tail of the address is compared, so the test does not depend on the host. PO
    // arrives as language=12, the number from the table above.
    EXPECT_TRUE(
        InboxMgr::BuildListUrl(5, "PO").ends_with("config/messageBox/?platform=2&versionCode=16&userId=5&language=12"));
    EXPECT_TRUE(InboxMgr::BuildStatusUrl("4,7", 3).ends_with(
        "config/messageBox/messageBoxStatus?platform=2&messageBoxIds=4,7&status=3"));
    EXPECT_EQ(InboxMgr::StateKey(5, 12), "5_MessageState_12");
}

// The server's own status field stands in for a local claim here: status 2 in the list reply is
// enough for the message to read as claimed, with no SetMessageState or status reply before it.
TEST_F(InboxMgrTest, ARewardTheServerCountsAsClaimedIsNeitherNewNorClaimableButDeletable) {
    Listed(Message(1, 3, R"({"3":"100"})", R"(,"status":2)"));
    EXPECT_EQ(State(1), static_cast<int>(State::HAD_GETREWARD));
    EXPECT_FALSE(inbox.HasNewMessage());
    EXPECT_TRUE(inbox.GetClaimableMessageIds().empty());
    EXPECT_EQ(inbox.GetDeletableMessageIds(), std::vector<int>{1});
}

TEST_F(InboxMgrTest, NewClaimableAndDeletableFollowTheTypeAndState) {
    // Types 1, 2 and 4 sit side by side with a fourth message whose text is the word null, which
    // must not upset the parsing of the list.
    Listed(Message(1, 1, "{}") + "," + Message(2, 2, R"({"3":"5"})") + "," + Message(3, 4, R"({"1_x":"1"})") + "," +
           R"({"id":4,"message":"null"})");
    EXPECT_TRUE(inbox.HasNewMessage());
    EXPECT_EQ(inbox.GetClaimableMessageIds(), (std::vector<int>{2, 3}));
    inbox.SetMessageState(1, 1);
    inbox.SetMessageState(2, 1);
    EXPECT_TRUE(inbox.HasNewMessage()); // 2 still holds entries, 3 is not applied
    inbox.SetMessageState(2, 2);
    inbox.SetMessageState(3, 2);
    EXPECT_FALSE(inbox.HasNewMessage());
    // What makes a message deletable differs by type. Message 1 has no items and is deletable once
    // read, at state 1; message 3 is at state 2. Message 2 stays out of the result although it is
    // at 2 as well.
    EXPECT_EQ(inbox.GetDeletableMessageIds(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(inbox.IsRewardDone(4)); // its text gives no item
    // An id that is not in the list counts as done, so a caller has nothing left to wait for.
    EXPECT_TRUE(inbox.IsRewardDone(99));
}

TEST_F(InboxMgrTest, AClaimGrantsTheEntriesAndShowsOnlyTheCountedOnes) {
    // Entry 13 adds 5 to the week score and entry 3 adds 100 coins. Both are granted, but the
    // pop-up lists the coins alone.
    Listed(Message(1, 3, R"({"13":"5","3":"100"})"));
    const int coins = player->GetCurrency(CurrencyType::COIN);
    const int score = tasks.weekTaskData->weekTaskTotalScore;
    inbox.OnStatusReply(Status("1", 2), true);
    EXPECT_EQ(player->GetCurrency(CurrencyType::COIN), coins + 100);
    EXPECT_EQ(tasks.weekTaskData->weekTaskTotalScore, score + 5);
    auto* shown = ui.FindWindow<UI::PlayerGetRewardUI>("PlayerGetRewardUI");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->rewardList, (std::vector<RewardItem>{{ItemType::COIN, 100}}));
    EXPECT_EQ(State(1), static_cast<int>(State::HAD_GETREWARD));
    // The state is also written to the store under a key made of user id and message id, so it
    // does not live in the list alone.
    EXPECT_EQ(store->GetInt(InboxMgr::StateKey(UserId(), 1), 0, false, StoreCategory::Currencies), 2);
}

TEST_F(InboxMgrTest, ClaimingSeveralMessagesShowsTheirRewardsOnceAfterAll) {
    Listed(Message(1, 3, R"({"3":"100"})") + "," + Message(2, 3, R"({"2":"7"})") + "," + Message(3, 1, "{}"));
    // One reply confirms three ids. The rewards are gathered across them, 100 coins and then 7
    // diamonds in the order of the ids, and shown in a single window. Message 3 has no items and
    // still has to reach the claimed state.
    inbox.OnStatusReply(Status("1,2,3", 2), true);
    ASSERT_EQ(Windows("PlayerGetRewardUI"), 1);
    EXPECT_EQ(ui.FindWindow<UI::PlayerGetRewardUI>("PlayerGetRewardUI")->rewardList,
              (std::vector<RewardItem>{{ItemType::COIN, 100}, {ItemType::DIAMOND, 7}}));
    for (int id : {1, 2, 3}) EXPECT_EQ(State(id), static_cast<int>(State::HAD_GETREWARD)) << id;
}

TEST_F(InboxMgrTest, ASetAmongTheRewardsOpensTheSetRevealInstead) {
    Listed(Message(1, 3, R"({"3":"100","5":"1203"})"));
    inbox.OnStatusReply(Status("1", 2), true);
    // Passes when the reveal window is open or when the log holds a warning that names it, so the
    // test does not need the window's template to load.
    EXPECT_TRUE(IsOpen("GetNewSetUI") || engine.log().Contains(engine::LogType::Warning, "[UI/GetNewSetUI]"));
    EXPECT_FALSE(IsOpen("PlayerGetRewardUI"));
}

TEST_F(InboxMgrTest, SetAndChapterEntriesOpenTheirSetsAndConfirm) {
    // One entry can carry several set ids joined by an underscore; 1002_1003 has to open both.
    Listed(Message(1, 3, R"({"34":"1002_1003"})"));
    inbox.OnStatusReply(Status("1", 2), true);
    EXPECT_NE(std::find(Data().openSets.begin(), Data().openSets.end(), 1002), Data().openSets.end());
    EXPECT_NE(std::find(Data().openSets.begin(), Data().openSets.end(), 1003), Data().openSets.end());
    EXPECT_TRUE(IsOpen("GameHintOneBtnUI"));
    EXPECT_FALSE(IsOpen("PlayerGetRewardUI"));
}

TEST_F(InboxMgrTest, ADeleteReplyRemovesEveryIdAndSavesTheFirstAsDeleted) {
    Listed(Message(4, 1, "{}") + "," + Message(7, 1, "{}") + "," + Message(9, 1, "{}"));
    // Status 3 takes both listed ids out of the inbox, so of 4, 7 and 9 just 9 remains.
    inbox.OnStatusReply(Status("4,7", 3), true);
    EXPECT_EQ(Ids(), std::vector<int>{9});
    EXPECT_EQ(store->GetInt(InboxMgr::StateKey(UserId(), 4), 0, false, StoreCategory::Currencies), 3);
    EXPECT_EQ(store->GetInt(InboxMgr::StateKey(UserId(), 7), 0, false, StoreCategory::Currencies), 0);
    // A removed message reads its saved state.
    EXPECT_EQ(State(4), static_cast<int>(State::HAD_DELETE));
}

TEST_F(InboxMgrTest, ARepairIsWrittenIntoTheStoreAndSurvivesTheNextSave) {
    // A repair key is a store category number, an underscore and the store key: 1_checkInGetDay
    // writes 3 to checkInGetDay in category CheckInAndMovedKeys. The entry without an underscore
    // must not keep its neighbour from being applied or the message from being marked claimed.
    Listed(Message(3, 4, R"({"1_checkInGetDay":"3","nounderscore":"1"})"));
    inbox.OnStatusReply(Status("3", 2), true);
    EXPECT_EQ(store->GetString("checkInGetDay", "", false, StoreCategory::CheckInAndMovedKeys), "3");
    EXPECT_EQ(Data().checkInGetDay, 3);
    EXPECT_EQ(State(3), static_cast<int>(State::HAD_GETREWARD));
    // Marking everything dirty makes the next tick save the player data over the store. The 3
    // survives because the repair changed the value in memory too; a write to the store alone
    // would be lost here.
    player->MarkDirty(SyncDataKind::All);
    player->Tick();
    EXPECT_EQ(store->GetInt("checkInGetDay", 0, false, StoreCategory::CheckInAndMovedKeys), 3);
    EXPECT_FALSE(IsOpen("PlayerGetRewardUI"));
}

TEST_F(InboxMgrTest, ARepairOfASetRecordHeldInMemoryTakesEffectThereAndSurvivesItsNextSave) {
    auto set = std::make_unique<SetData>();
    set->setID = 1001;
    set->stageID = 1;
    // The address is taken before the record moves into the dictionary. Comparing it later shows
    // whether the repair changed the object in place or swapped it for another one.
    SetData* held = set.get();
    Data().setDatas.Set(1001, std::move(set));
    // Entry values are strings, so the record's JSON is itself written as a quoted and escaped
    // JSON string before it goes into the items.
    const std::string repaired = engine::WriteJson(engine::Json(R"({"setID":1001,"stageID":4,"isFinish":true})"));
    // Only the first underscore separates the category from the key: 6_setDatas_1001 means
    // category 6 and key setDatas_1001.
    Listed(Message(3, 4, R"({"6_setDatas_1001":)" + repaired + "}"));
    inbox.OnStatusReply(Status("3", 2), true);
    ASSERT_EQ(Data().setDatas.Find(1001)->second.get(), held); // holders keep their record
    EXPECT_EQ(held->stageID, 4);
    EXPECT_TRUE(held->isFinish);
    Data().SaveSetData(1001);
    EXPECT_EQ(store->GetString("setDatas_1001", "", false, StoreCategory::SetsAndActivities),
              R"({"setID":1001,"stageID":4,"isFinish":true})");
}

TEST_F(InboxMgrTest, RepliesThatAreNotConfirmationsChangeNothing) {
    Listed(Message(1, 3, R"({"3":"100"})"));
    const int coins = player->GetCurrency(CurrencyType::COIN);
    // Covers an empty reply, plain text, a code other than 0, no ids, JSON cut off before its
    // closing braces, and an id that is not in the list.
    for (const std::string& reply : {std::string(), std::string("Timeout was reached"), std::string(R"({"code":5})"),
                                     Status("", 2), std::string(R"({"code":0,"data":{"ids":"1")"), Status("99", 2)})
        EXPECT_FALSE(inbox.OnStatusReply(reply, false)) << reply;
    EXPECT_EQ(player->GetCurrency(CurrencyType::COIN), coins);
    EXPECT_EQ(State(1), 0);
    // A refused list reply must keep the old messages, even though its data is a valid empty array
    // that would otherwise clear them.
    inbox.OnMessagesReply(R"({"code":3,"data":[]})", true);
    inbox.OnMessagesReply("not a reply", false);
    EXPECT_EQ(Ids(), std::vector<int>{1});
}

TEST_F(InboxMgrTest, TheInboxOpensByItselfOnTheLightestUnreadAutomaticMessage) {
    // Message 3 has the lowest weight, 0, but autoPop 0 rules it out. Of the two automatic ones, 2
    // with weight 1 goes before 1 with weight 2.
    Listed(Message(1, 1, "{}", R"(,"autoPop":1,"popWeight":2)") + "," +
           Message(2, 1, "{}", R"(,"autoPop":1,"popWeight":1)") + "," +
           Message(3, 1, "{}", R"(,"autoPop":0,"popWeight":0)"));
    ASSERT_TRUE(inbox.TryAutoPopInbox());
    auto* window = ui.FindWindow<UI::InBoxUI>("InBoxUI");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->openMessage.has_value());
    EXPECT_EQ(window->openMessage->id, 2);
    window->Close();
    Frames(1);
    inbox.SetMessageState(1, 1);
    inbox.SetMessageState(2, 1);
    // Message 3 was not marked as read, yet it does not open the inbox because it is not
    // automatic.
    EXPECT_FALSE(inbox.TryAutoPopInbox());
}

TEST_F(InboxMgrTest, WithTheMailModuleClosedNothingIsAskedOrOpened) {
    // The fixture opened the mail module, so it is closed again here by emptying the list of open
    // modules.
    Data().openModules.clear();
    Listed(Message(1, 1, "{}", R"(,"autoPop":1)"));
    EXPECT_FALSE(inbox.TryAutoPopInbox());
    inbox.RequestAllMessages(true);
    // The request was made with true, so the flag still being false shows that it stopped before
    // noting anything for a reply.
    EXPECT_FALSE(inbox.notifyOnReply);
}

} // namespace
} // namespace Game::Testing
