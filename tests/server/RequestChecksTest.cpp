/*
 * Sends faulty requests to the server and checks both the refusal and that nothing was changed by
 * it. Each test starts from a valid login and spoils one thing, a header, the body or the path, so
 * the answer can be put down to that fault. The refused message is a name change, and ProfileName
 * then asks through a valid request whether the name got through.
 */
#include "tests/server/ServerFixture.h"

namespace server::testing {
namespace {

class RequestChecksTest : public ServerFixture {
protected:
    // The name the server shows for the account of a device login, through the social query.
    std::string ProfileName(const TestUser& asker, const std::string& socialId) {
        const engine::Json body = Body(
            Message("fenbrask/user/getSocialUserData", asker, engine::Json{{"socialType", 1}, {"socialId", socialId}}));
        // Body gives a default value when there is no reply or it does not parse, so the kind is
        // checked before a key is read. An error code also ends as an empty name.
        if (!body.is_object() || body["code"] != 0) return "";
        return body["data"]["nickName"].get<std::string>();
    }
};

engine::Json NameChange(const std::string& name) { return engine::Json{{"userName", name}, {"icon", 2}}; }

struct HeaderCase {
    const char* label;
    const char* header;
    std::optional<std::string> value; // none removes the header
    int status;
};

TEST_F(RequestChecksTest, MessagesWithFaultyHeadersAreRefusedAndChangeNothing) {
    const TestUser user = Login("device-a");
    const TestUser other = Login("device-b");
    // Faulty or absent fields answer 400. A token that is absent or does not belong to the user id
    // answers 401, including a token that is valid for somebody else.
    const HeaderCase cases[] = {
        {"no game id", "gameid", std::nullopt, 400},
        {"other game", "gameid", "1085", 400},
        {"user id not a number", "userid", "5x", 400},
        {"no timestamp", "timestamp", std::nullopt, 400},
        {"timestamp not a number", "timestamp", "now", 400},
        {"no uuid", "uuid", std::nullopt, 400},
        {"no token", "token", std::nullopt, 401},
        {"wrong token", "token", "00000000000000000000000000000000", 401},
        {"another user's token", "token", other.token, 401},
        {"another user's id", "userid", std::to_string(other.userId), 401},
    };
    for (const HeaderCase& faulty : cases) {
        httplib::Headers headers = Headers(user);
        // The headers are a multimap, so adding a value without erasing the old one would send
        // both.
        headers.erase(faulty.header);
        if (faulty.value) headers.emplace(faulty.header, *faulty.value);
        auto reply =
            client->Post(Api("user/updateInfo"), headers, engine::WriteJson(NameChange("Mallory")), "application/json");
        ASSERT_TRUE(reply) << faulty.label;
        EXPECT_EQ(reply->status, faulty.status) << faulty.label;
        const engine::Json body = Body(reply);
        EXPECT_EQ(body["code"], faulty.status) << faulty.label;
        EXPECT_FALSE(body["message"].get<std::string>().empty()) << faulty.label;
    }
    // Both accounts are checked, since two of the cases mix in the id or token of the other user.
    EXPECT_EQ(ProfileName(user, "device-a"), "");
    EXPECT_EQ(ProfileName(user, "device-b"), "");
}

TEST_F(RequestChecksTest, MalformedOrOversizedBodiesGetA400WithTheReason) {
    const TestUser user = Login("device-a");
    struct BodyCase {
        std::string body;
        const char* reason;
    };
    // The last body is well-formed JSON, so only its size can get it refused: 1,048,576 letters
    // and 15 characters around them make 1,048,591 bytes.
    const BodyCase cases[] = {
        {"{\"userName\":\"Eve\"", "malformed JSON"},
        {"[1,2]", "not a JSON object"},
        {"{\"userName\":\"" + std::string(1024 * 1024, 'a') + "\"}", "over 1 MB"},
    };
    for (const BodyCase& faulty : cases) {
        auto reply = client->Post(Api("user/updateInfo"), Headers(user), faulty.body, "application/json");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400);
        EXPECT_NE(Body(reply)["message"].get<std::string>().find(faulty.reason), std::string::npos) << reply->body;
    }
    EXPECT_EQ(ProfileName(user, "device-a"), "");
}

TEST_F(RequestChecksTest, AnUnknownPathAnswers404InTheEnvelope) {
    // The headers are those of a logged-in user, which leaves the path as the only reason for the
    // refusal.
    auto reply = client->Post(Api("user/nothing"), Headers(Login("device-a")), "{}", "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404);
    EXPECT_EQ(Body(reply)["code"], 404);
}

} // namespace
} // namespace server::testing
