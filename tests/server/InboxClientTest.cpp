/*
 * Drives the inbox window through real requests and checks the outcome on both sides: the state
 * saved by the client and the state held in the server's store. A test writes the server's message
 * file, opens the window, presses buttons and steps frames until the awaited change appears. The
 * message states seen here are 0 for none, 1 for read, 2 for claimed and 3 for deleted. The file
 * must be written before the window opens, because opening waits for a given number of rows.
 */
#include "tests/server/GameServerFixture.h"

#include "engine/core/Application.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Button.h"
#include "game/tasks/InBoxItemUI.h"
#include "game/tasks/InBoxUI.h"
#include "game/tasks/InboxMgr.h"
#include "game/tasks/MessageReadState.h"
#include "game/tasks/TaskMgr.h"
#include "game/tasks/TaskWindows.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "tests/game/tasks/InboxFixture.h"

#include <chrono>
#include <fstream>

namespace Game::Testing {
namespace {

// The inbox window and module of a logged-in player against the development server's inbox.
class InboxClientTest : public GameServerFixture, protected InboxTexts {
protected:
    // The base has already started the server and the members below are built when this body runs,
    // so the login can use the store at once. Templates are registered here because OpenInbox
    // opens the window by name.
    InboxClientTest() {
        UI::TaskWindows::RegisterTemplates();
        LogIn(store);
        player.OpenModule(ModuleId::Mail);
    }
    void WriteMessages(const std::string& messages) {
        // The array brackets are added here, so callers pass bare objects joined by commas.
        std::ofstream(serverOptions.messagesFile, std::ios::trunc) << "[" << messages << "]";
        // Each write is stamped one second further ahead than the last count, so two quick writes
        // still differ in file time.
        std::filesystem::last_write_time(serverOptions.messagesFile, std::filesystem::file_time_type::clock::now() +
                                                                         std::chrono::seconds(++writes_));
    }
    // A message the server lists to everyone, with its item as an object.
    static std::string Served(int id, int type, const std::string& items, const std::string& extra = "") {
        // The start time grows with the id, so a higher id is the newer message: id 2 starts at
        // 2000. `items` is raw JSON, and `extra` lands after the inner message object, so it has
        // to begin with a comma.
        return R"({"id":)" + std::to_string(id) + R"(,"sendAll":true,"startTime":)" + std::to_string(1000 * id) +
               R"(,"message":{"messageTitle":"Title )" + std::to_string(id) + R"(","type":)" + std::to_string(type) +
               R"(,"items":)" + items + "}" + extra + "}";
    }
    // Ticks the windows in each frame before asking the condition, so that `done` sees what this
    // frame changed.
    bool Until(const std::function<bool()>& done) {
        return StepUntil([&] {
            ui.Tick();
            return done();
        });
    }
    // Returns null when the window has another type or when the wait ends without exactly `rows`
    // rows and a selected message. Callers assert on it before using the window.
    UI::InBoxUI* OpenInbox(std::size_t rows) {
        auto* window = dynamic_cast<UI::InBoxUI*>(ui.Open("InBoxUI"));
        if (!window || !Until([&] { return window->rowsById.size() == rows && window->currentMessage; }))
            return nullptr;
        return window;
    }
    // Reads the server's store directly, without a request. A message with no recorded state
    // counts as 0.
    int ServerStatus(int id) {
        const std::int64_t user = Profile().playerUserID;
        const auto states = devServer->store().MessageStates(user);
        const auto found = states.find(id);
        return found == states.end() ? 0 : found->second;
    }
    // Looks at the object's own active flag only, not at its parents; an empty reference counts as
    // hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    static void Press(const engine::Ref<engine::GameObject>& button) {
        button->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    // Runs frames until no request is on its way and its reply was handled.
    bool Settled() {
        const bool ended = Until([] { return engine::WebRequest::InFlight() == 0; });
        engine.Step(2);
        return ended;
    }
    // The state the client keeps itself, under a key made of player and message id; 0 when nothing
    // was saved.
    int Saved(int id) {
        return store.GetInt(InboxMgr::StateKey(Profile().playerUserID, id), 0, false, StoreCategory::Currencies);
    }

    UserDataManager store;
    TaskMgr tasks;
    InboxMgr inbox;

private:
    int writes_ = 0;
};

TEST_F(InboxClientTest, TheNewestMessageIsShownReadAndItsRewardClaimedOnce) {
    // Message 2 starts at 2000 and message 1 at 1000, so 2 is the one selected on opening. Its
    // entry "3":"100" is worth 100 coins.
    WriteMessages(Served(1, 1, "{}") + "," + Served(2, 3, R"({"3":"100"})"));
    UI::InBoxUI* window = OpenInbox(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->currentMessage->id, 2);
    EXPECT_EQ(window->detailTitleText->text(), "Title 2");
    // Opening alone reports the message as read. Waiting here keeps that report from overlapping
    // with the claim below.
    ASSERT_TRUE(Until([&] { return Saved(2) == 1; })); // the read is confirmed
    EXPECT_EQ(ServerStatus(2), 1);
    EXPECT_TRUE(Shown(window->getRewardBtnObj));
    EXPECT_EQ(window->rewardCellsByCode.size(), 1u);
    const int coins = player.GetCurrency(CurrencyType::COIN);
    Press(window->getRewardBtnObj);
    Press(window->getRewardBtnObj); // ignored while the claim is on its way
    ASSERT_TRUE(Until([&] { return !window->claimPending; }));
    // Exactly 100 more, not 200: the second press granted nothing.
    EXPECT_EQ(player.GetCurrency(CurrencyType::COIN), coins + 100);
    EXPECT_EQ(ServerStatus(2), 2);
    EXPECT_EQ(ui.FindAllByName("PlayerGetRewardUI").size(), 1u);
    EXPECT_FALSE(Shown(window->getRewardBtnObj));
    EXPECT_TRUE(Shown(window->deleteOneBtnObj));
    EXPECT_FALSE(Shown(window->rowsById[2]->redPointObj));
}

TEST_F(InboxClientTest, ClaimAllGrantsEveryMessageAndShowsOneRewardWindow) {
    WriteMessages(Served(1, 3, R"({"3":"10"})") + "," + Served(2, 3, R"({"2":"3"})") + "," + Served(3, 1, "{}"));
    UI::InBoxUI* window = OpenInbox(3);
    ASSERT_NE(window, nullptr);
    const int coins = player.GetCurrency(CurrencyType::COIN);
    window->OnGetAllBtnClick();
    ASSERT_TRUE(Until([&] { return ui.FindEntry("PlayerGetRewardUI") != nullptr; }));
    EXPECT_EQ(player.GetCurrency(CurrencyType::COIN), coins + 10);
    EXPECT_EQ(ui.FindAllByName("PlayerGetRewardUI").size(), 1u);
    // Message 2 is newer than message 1, so its 3 diamonds come before the 10 coins in the merged
    // list.
    EXPECT_EQ(ui.FindWindow<UI::PlayerGetRewardUI>("PlayerGetRewardUI")->rewardList,
              (std::vector<RewardItem>{{ItemType::DIAMOND, 3}, {ItemType::COIN, 10}})); // newest first
    EXPECT_TRUE(inbox.GetClaimableMessageIds().empty());
    window->OnGetAllBtnClick();
    EXPECT_TRUE(ui.FindEntry("GameTipsUI") != nullptr); // nothing left to claim
}

TEST_F(InboxClientTest, DeletingTheLastMessageLeavesTheEmptyInboxTip) {
    WriteMessages(Served(1, 1, "{}"));
    UI::InBoxUI* window = OpenInbox(1);
    ASSERT_NE(window, nullptr);
    // The read state has to be saved first, so that the deletion is the only change still to come.
    ASSERT_TRUE(Until([&] { return Saved(1) == 1; }));
    window->OnDeleteBtnClick();
    ASSERT_TRUE(Until([&] { return window->rowsById.empty(); }));
    EXPECT_TRUE(Shown(window->noMessageTipsObj));
    EXPECT_FALSE(Shown(window->mailRoot));
    EXPECT_EQ(Saved(1), static_cast<int>(MessageReadState::HAD_DELETE));
    EXPECT_EQ(ServerStatus(1), 3);
    inbox.RequestAllMessages(true);
    // The flag drops once the reply was handled, so the empty list checked next is the server's
    // answer.
    ASSERT_TRUE(Until([&] { return !inbox.notifyOnReply; }));
    EXPECT_TRUE(inbox.messages.empty()); // the server lists it no more
}

TEST_F(InboxClientTest, ARepairMessageIsAppliedWithItsConfirmButton) {
    // The item's key carries a prefix: "1_checkInGetDay" with "3" ends up as "3" under
    // "checkInGetDay" in the store and as the number 3 in the player data.
    WriteMessages(Served(1, 4, R"({"1_checkInGetDay":"3"})"));
    UI::InBoxUI* window = OpenInbox(1);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->okBtnObj));
    EXPECT_TRUE(window->rewardCellsByCode.empty());
    EXPECT_FALSE(Shown(window->lineImgObj));
    Press(window->okBtnObj);
    ASSERT_TRUE(Until([&] { return ui.FindEntry("GameTipsUI") != nullptr; }));
    EXPECT_EQ(store.GetString("checkInGetDay", "", false, StoreCategory::CheckInAndMovedKeys), "3");
    EXPECT_EQ(LocalSave::Instance().GetPlayerData()->checkInGetDay, 3);
    EXPECT_FALSE(Shown(window->okBtnObj));
    EXPECT_TRUE(Shown(window->deleteOneBtnObj));
}

TEST_F(InboxClientTest, ALinkOpensOnlyWebAddressesAndIsClaimedWhenItHoldsEntries) {
    struct Case {
        const char* url;
        bool opened;
    };
    int id = 0;
    for (const Case& link : {Case{"https://example.org/news", true}, Case{"javascript:alert(1)", false},
                             Case{"file:///etc/passwd", false}}) {
        // A fresh id for each address, because the server already holds state 2 for the one
        // before. Each write replaces the file, so the window still has one row.
        ++id;
        WriteMessages(R"({"id":)" + std::to_string(id) + R"(,"sendAll":true,"message":{"type":2,"messageTargetUrl":")" +
                      link.url + R"(","items":{"3":"5"}}})");
        UI::InBoxUI* window = OpenInbox(1);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(Shown(window->getRewardBtnObj));
        EXPECT_TRUE(Shown(window->goBtnObj));
        EXPECT_EQ(window->rewardCellsByCode.size(), 1u);
        Press(window->goBtnObj);
        // Compares with this case's own address, so a refused link passes even if an earlier
        // opened one is still remembered.
        EXPECT_EQ(engine::Application::lastOpenedURL() == link.url, link.opened) << link.url;
        // The claim does not depend on the address: the state reaches 2 for the refused links as
        // well.
        ASSERT_TRUE(Until([&] { return ServerStatus(id) == 2; })) << link.url;
        window->Close();
        ui.Tick();
    }
}

TEST_F(InboxClientTest, WithoutTheServerTheOpenListStaysAndAClaimCanBeTriedAgain) {
    WriteMessages(Served(1, 3, R"({"3":"100"})"));
    UI::InBoxUI* window = OpenInbox(1);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Until([&] { return Saved(1) == 1; }));
    devServer.reset();
    // Redrawing builds new row objects, so a different reference in the map shows that the failed
    // request was handled. The old reference then tests false because its row is gone.
    const engine::Ref<UI::InBoxItemUI> before = window->rowsById[1];
    window->RequestMessages();
    ASSERT_TRUE(Until([&] { return window->rowsById.size() == 1 && window->rowsById[1] != before; })); // redrawn
    EXPECT_FALSE(before);
    EXPECT_TRUE(Shown(window->mailRoot));
    Press(window->getRewardBtnObj);
    EXPECT_TRUE(window->claimPending);
    ASSERT_TRUE(Until([&] { return !window->claimPending; }));
    // The failed claim leaves the state at read, which is why the message is still claimable.
    EXPECT_EQ(Saved(1), 1);
    EXPECT_EQ(inbox.GetClaimableMessageIds(), std::vector<int>{1});
}

TEST_F(InboxClientTest, AnotherPlayersTokenGetsNoMessages) {
    WriteMessages(Served(1, 1, "{}"));
    // Changes only the client's copy after the login, so it no longer matches the token the server
    // gave out.
    Profile().playerToken = "0123456789abcdef0123456789abcdef";
    inbox.RequestAllMessages(true);
    // An empty list looks the same before and after the reply, so the test waits for the traffic
    // to end instead.
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(inbox.messages.empty());
}

} // namespace
} // namespace Game::Testing
