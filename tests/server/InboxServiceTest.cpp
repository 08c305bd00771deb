/*
 * Sends requests straight to the inbox endpoints and compares the JSON replies, without any client
 * module. A test logs users in, writes the message file and then lists messages or raises their
 * states. The list reply carries each user's own state per message, and a message at state 3 drops
 * out of that user's list. Some tests also reach into the server's store to check the rule that
 * states only rise.
 */
#include "tests/server/ServerFixture.h"

#include "apps/brickyard-server/ServerStore.h"

#include <fstream>

namespace server::testing {
namespace {

class InboxServiceTest : public ServerFixture {
protected:
    // Writes the text as it is, brackets included, so that a test can also store broken JSON.
    void WriteMessages(const std::string& text) {
        std::ofstream(options.messagesFile, std::ios::trunc) << text;
        // A later time each write, so that the change is seen within one second too.
        std::filesystem::last_write_time(options.messagesFile, std::filesystem::file_time_type::clock::now() +
                                                                   std::chrono::seconds(++writes_));
    }
    // The user id and token travel as a pair; the server refuses a request in which they do not
    // belong together.
    httplib::Headers InboxHeaders(const TestUser& user) const {
        return {{"gameid", "1084"}, {"userid", std::to_string(user.userId)}, {"token", user.token}};
    }
    engine::Json List(const TestUser& user, const std::string& query = "platform=2&versionCode=16&language=0") {
        return Body(client->Get(Api("config/messageBox/?" + query + "&userId=" + std::to_string(user.userId)),
                                InboxHeaders(user)));
    }
    // Keeps the order of the reply, so comparisons with it check the order too.
    std::vector<std::int64_t> ListedIds(const TestUser& user) {
        std::vector<std::int64_t> ids;
        const engine::Json list = List(user);
        for (const engine::Json& message : list["data"]) ids.push_back(message["id"].get<std::int64_t>());
        return ids;
    }
    // Both values go into the query unchecked, which lets tests send malformed ones.
    httplib::Result Status(const TestUser& user, const std::string& ids, const std::string& status) {
        return client->Get(
            Api("config/messageBox/messageBoxStatus?platform=2&messageBoxIds=" + ids + "&status=" + status),
            InboxHeaders(user));
    }
    // The `ids` in the returned data name only the messages whose state this request moved.
    engine::Json StatusData(const TestUser& user, const std::string& ids, const std::string& status) {
        return Body(Status(user, ids, status))["data"];
    }

    // `extra` is placed beside the inner message object and has to begin with a comma when it is
    // not empty.
    static std::string Message(int id, const std::string& extra) {
        return R"({"id":)" + std::to_string(id) + R"(,"sendAll":true,"message":{"messageTitle":"t)" +
               std::to_string(id) + R"(","type":3,"items":{"3":"100"}})" + extra + "}";
    }

private:
    int writes_ = 0;
};

TEST_F(InboxServiceTest, AUserSeesTheMessagesMeantForItNowWithTheMessageAsText) {
    const TestUser ann = Login("ann"), bob = Login("bob");
    // The expected lists hold with the server's clock at 1709546400000. Message 3 starts a
    // millisecond later and 4 ended one earlier; 5 is for platform 1 while the query says 2; 6 and
    // 7 leave out version 16; 8 belongs to game 1085 while the header says 1084. Message 2 names
    // only ann. Message 9 sits exactly on its start time and version limits, which are inclusive.
    WriteMessages("[" + Message(1, "") + "," + R"({"id":2,"sendAll":false,"userIds":[")" + std::to_string(ann.userId) +
                  R"("],"message":"{\"type\":1}"},)" + Message(3, R"(,"startTime":1709546400001)") + "," +
                  Message(4, R"(,"endTime":1709546399999)") + "," + Message(5, R"(,"platform":"1")") + "," +
                  Message(6, R"(,"versionCodeStart":17)") + "," + Message(7, R"(,"versionCodeEnd":15)") + "," +
                  Message(8, R"(,"gameId":1085)") + "," +
                  Message(9, R"(,"platform":"2","versionCodeStart":16,"versionCodeEnd":16,"startTime":1709546400000)") +
                  "]");
    EXPECT_EQ(ListedIds(ann), (std::vector<std::int64_t>{1, 2, 9}));
    EXPECT_EQ(ListedIds(bob), (std::vector<std::int64_t>{1, 9}));
    const engine::Json first = List(ann)["data"][0];
    EXPECT_EQ(first["status"], 0);
    // An object in the file is delivered as compact text with its keys in order, while message 2,
    // already text, is passed on unchanged.
    EXPECT_EQ(first["message"], R"({"messageTitle":"t1","type":3,"items":{"3":"100"}})");
    EXPECT_EQ(List(ann)["data"][1]["message"], R"({"type":1})");
}

TEST_F(InboxServiceTest, StatesOnlyMoveForwardSoARewardIsConfirmedOnce) {
    const TestUser ann = Login("ann");
    WriteMessages("[" + Message(4, "") + "," + Message(7, "") + "]");
    EXPECT_EQ(engine::WriteJson(StatusData(ann, "4,7", "1")), R"({"ids":"4,7","status":1})");
    // Message 4 goes from 1 to 2 here. Repeating the request moves nothing and returns empty ids,
    // and so does asking for 1 again, since 4 is at 2 and 7 already at 1.
    EXPECT_EQ(StatusData(ann, "4", "2")["ids"], "4");
    EXPECT_EQ(StatusData(ann, "4", "2")["ids"], "");
    EXPECT_EQ(StatusData(ann, "4,7", "1")["ids"], "");
    EXPECT_EQ(List(ann)["data"][0]["status"], 2);
    // The unknown id 99 is left out without failing the request, and 4 moves to 3, which takes it
    // off the list.
    EXPECT_EQ(StatusData(ann, "4,99", "3")["ids"], "4");
    EXPECT_EQ(ListedIds(ann), std::vector<std::int64_t>{7});
}

// Two status requests at once both pass the list check before either writes: the later, lower
// write must not undo the claim.
TEST_F(InboxServiceTest, AStateRaisedMeanwhileIsNeverMovedBack) {
    const TestUser ann = Login("ann");
    WriteMessages("[" + Message(4, "") + "]");
    ServerStore& store = server->store();
    // Calls the store directly to skip the list check. The result tells whether the state rose:
    // from 2, both the lower 1 and the equal 2 give false, and 3 gives true.
    EXPECT_TRUE(store.RaiseMessageState(ann.userId, 4, 2));
    EXPECT_FALSE(store.RaiseMessageState(ann.userId, 4, 1));
    EXPECT_FALSE(store.RaiseMessageState(ann.userId, 4, 2));
    EXPECT_EQ(store.MessageStates(ann.userId).at(4), 2);
    EXPECT_EQ(List(ann)["data"][0]["status"], 2);
    EXPECT_TRUE(store.RaiseMessageState(ann.userId, 4, 3));
}

TEST_F(InboxServiceTest, OneUsersStatesLeaveAnotherUsersAlone) {
    const TestUser ann = Login("ann"), bob = Login("bob");
    WriteMessages("[" + Message(4, "") + "]");
    EXPECT_EQ(StatusData(ann, "4", "2")["ids"], "4");
    EXPECT_EQ(List(bob)["data"][0]["status"], 0);
    EXPECT_EQ(StatusData(bob, "4", "2")["ids"], "4");
    httplib::Headers forged = InboxHeaders(ann);
    // Headers may hold several values for one name, so the old user id is erased first; emplace
    // alone would add a second one.
    forged.erase("userid");
    forged.emplace("userid", std::to_string(bob.userId));
    auto refused = client->Get(Api("config/messageBox/messageBoxStatus?platform=2&messageBoxIds=4&status=3"), forged);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
    // Bob still sees message 4, so the refused request did not set state 3.
    EXPECT_EQ(ListedIds(bob), std::vector<std::int64_t>{4});
}

TEST_F(InboxServiceTest, MalformedStatusRequestsAreRefused) {
    const TestUser ann = Login("ann");
    WriteMessages("[" + Message(4, "") + "]");
    for (const char* ids : {"", "4,", "4;DROP TABLE message_states", "x"}) {
        auto reply = Status(ann, ids, "2");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400) << ids;
    }
    // Malformed ids fail with HTTP status 400, whereas a status other than 1, 2 or 3 is reported
    // as code 5 in the reply's body.
    for (const char* status : {"0", "4", "two"}) EXPECT_EQ(Body(Status(ann, "4", status))["code"], 5) << status;
    EXPECT_EQ(List(ann)["data"][0]["status"], 0);
}

TEST_F(InboxServiceTest, EditsOfTheFileArePickedUpAndABrokenEditKeepsTheLastGoodList) {
    const TestUser ann = Login("ann");
    WriteMessages("[" + Message(1, "") + "]");
    EXPECT_EQ(ListedIds(ann), std::vector<std::int64_t>{1});
    WriteMessages("[" + Message(1, "") + "," + Message(2, "") + "]");
    EXPECT_EQ(ListedIds(ann), (std::vector<std::int64_t>{1, 2}));
    // The text breaks off inside an object and cannot be parsed, so the list of the previous write
    // stays in use.
    WriteMessages("[{\"id\":3,");
    EXPECT_EQ(ListedIds(ann), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(InboxServiceTest, ANewDataFolderStartsWithTheSampleMessages) {
    const TestUser ann = Login("ann");
    // No file is written by this test; the server itself puts the samples in place.
    const engine::Json messages = List(ann)["data"];
    ASSERT_EQ(messages.size(), 3u);
    for (const engine::Json& message : messages) {
        const engine::Result<engine::Json> item = engine::ParseJson(message["message"].get<std::string>());
        ASSERT_TRUE(item);
        EXPECT_TRUE(item.Value()["messageTitle"].is_string());
    }
    EXPECT_TRUE(std::filesystem::exists(options.messagesFile));
}

TEST_F(InboxServiceTest, TheInboxNeedsTheLogin) {
    // A user id without a token is not enough.
    auto reply = client->Get(Api("config/messageBox/?platform=2&versionCode=16&userId=1&language=0"),
                             {{"gameid", "1084"}, {"userid", "1"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 401);
}

} // namespace
} // namespace server::testing
