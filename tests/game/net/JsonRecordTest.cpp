/*
 * Checks how records turn into JSON text and back, using real request and reply types and two
 * small records defined here. A record lists its members once in Fields, and that list serves both
 * Write and Parse. Parsing is lenient about single members but refuses a text whose root is not an
 * object.
 */
#include "game/core/records/JsonRecord.h"
#include "engine/text/Json.h"
#include "game/net/ChangePlayerInfoReq.h"
#include "game/net/GameDataResponse.h"
#include "game/net/MessageDataTemplate.h"
#include "game/net/NetMessageResultData.h"
#include "game/net/PlayerRegistrationRes.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(JsonRecordTest, RecordsWriteTheirMembersInOrderWithNestedRecords) {
    ChangePlayerInfoReq request;
    request.userName = "A\"b";
    request.icon = 3;
    request.rankData.userId = 9;
    const std::string text = JsonRecord::Write(request);
    // Searching backwards from position 0 can only match at the very start, so this is a test of
    // the prefix and thereby of the member order.
    EXPECT_EQ(text.rfind(R"({"userName":"A\"b","icon":3,"frame":0,"background":0,"rankData":{"userId":9,"name":"")", 0),
              0u)
        << text;
    // The two closing braces show that the nested record ends the text. Keys are compared letter
    // by letter, so their spelling is part of the format.
    EXPECT_NE(text.find(R"("finishActivtyTheme":0,"level":0,"vip":0}})"), std::string::npos) << text;
}

TEST(JsonRecordTest, MissingOrMistypedMembersKeepTheirDefaults) {
    // The code is given as the text "7", which is not converted, so it stays 0. The missing
    // gameData keeps its default and the unknown member is ignored.
    const auto reply = JsonRecord::Parse<GameDataResponse>(R"({"code":"7","data":"d","extra":1})");
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->code, 0);
    EXPECT_EQ(reply->data, "d");
    EXPECT_EQ(reply->gameData, "");
    // A root that is an array, a text that breaks off and an empty text each give no record at
    // all, unlike a bad member.
    EXPECT_FALSE(JsonRecord::Parse<GameDataResponse>("[1]").has_value());
    EXPECT_FALSE(JsonRecord::Parse<GameDataResponse>("{").has_value());
    EXPECT_FALSE(JsonRecord::Parse<GameDataResponse>("").has_value());
}

struct ListedItem {
    int id = 0;
    static constexpr bool kJsonRecord = true;
    // Self is deduced as const when writing and as non-const when reading, so one list of members
    // is enough for both.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("id", self.id);
    }
};

struct ItemList {
    std::vector<ListedItem> items;
    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("items", self.items);
    }
};

TEST(JsonRecordTest, ListsOfRecordsAreArraysOfObjects) {
    EXPECT_EQ(JsonRecord::Write(ItemList{{{1}, {2}}}), R"({"items":[{"id":1},{"id":2}]})");
    EXPECT_EQ(JsonRecord::Write(ItemList{}), R"({"items":[]})");
    const auto read = JsonRecord::Parse<ItemList>(R"({"items":[{"id":4},7,{"id":5}]})");
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->items.size(), 2u); // an entry that is not an object is left out
    // The second element is 5 because the 7 in between was skipped without leaving a gap or a
    // default entry.
    EXPECT_EQ(read->items[1].id, 5);
    // An object where a list is expected leaves the list empty, but the record itself is still
    // returned.
    EXPECT_TRUE(JsonRecord::Parse<ItemList>(R"({"items":{"id":4}})")->items.empty());
}

TEST(JsonRecordTest, ReplyEnvelopes) {
    // The starting code is not 0, which login replies use for success, so an envelope that was
    // never filled does not look like a good reply.
    EXPECT_EQ(NetMessageResultData{}.code, -10000);
    const auto result = JsonRecord::Parse<NetMessageResultData>(R"({"code":3,"data":"x","message":"m"})");
    // The text has its own order, with the message before the data, whatever the order in the JSON
    // was.
    EXPECT_EQ(result->ToString(), "code:3,message:m,data:x");
    // The envelope takes the type of its data as a parameter, so the inner object is read straight
    // into that record.
    const auto typed = JsonRecord::Parse<MessageDataTemplate<PlayerRegistrationData>>(
        R"({"code":0,"data":{"userId":12,"token":"t"}})");
    EXPECT_EQ(typed->data.userId, 12);
    EXPECT_EQ(typed->data.token, "t");
    EXPECT_EQ(JsonRecord::Parse<PlayerRegistrationRes>(R"({"data":{"head_id":4}})")->data.head_id, 4);
}

} // namespace
} // namespace Game
