/*
 * Drives LocalAccountLibrary through its C-style calls against a store in the TestEngine's data
 * folder, and near the end drives AccountStore directly. Many calls answer by queueing an event
 * that getEvent hands out as JSON, while others return a code or a JSON text at once. Returned
 * texts belong to the library and have to go back through freeAllocBuffer. The queue and the
 * current login are shared by the calls of a test, so an event left unread is what the next read
 * gets, and a login decides whose values later writes touch.
 */
#include "platform/account/LocalAccountLibrary.h"

#include "engine/core/Application.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/SqliteFaults.h"
#include "engine/testing/TestEngine.h"
#include "engine/text/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sqlite3.h>
#include <thread>

namespace platform {
namespace {

// An identity is a kind together with an id; several identities can lead to one account once they
// are bound.
constexpr std::int32_t kDevice = 1;
constexpr std::int32_t kFaceBook = 2;

// Gives each test its own engine and library, plus helpers that free the returned texts and parse
// the JSON.
class LocalAccountLibraryTest : public ::testing::Test {
public:
    LocalAccountLibraryTest() : library_(std::make_unique<LocalAccountLibrary>()) {}

    // Copies a returned text and hands it back, as the bridge does.
    std::string Take(char* text) {
        // The copy has to be made before the buffer is freed. A null text becomes an empty string,
        // and the pointer goes back to the library either way.
        std::string copy = text ? text : "";
        library_->freeAllocBuffer(text);
        return copy;
    }
    engine::Json Parse(const std::string& text) { return engine::ParseJson(text).Value(); }
    // Takes one event off the queue. With nothing due the library still answers, with an event
    // whose eventId is 0.
    engine::Json NextEvent() { return Parse(Take(library_->getEvent())); }

    // Only the kind and the id vary between logins. The answer stays in the queue until NextEvent
    // takes it, so a bare Login shifts what the next read returns.
    void Login(const char* id, std::int32_t kind = kDevice) {
        library_->init(kind, engine_.dataPath().c_str(), 1084, id, 11, 0, 3, "");
    }
    // Logs in and takes the login event.
    engine::Json LoginEvent(const char* id, std::int32_t kind = kDevice) {
        Login(id, kind);
        return NextEvent();
    }
    // This answer comes straight from the call, not through the queue, so it can be read between
    // events without disturbing them.
    engine::Json Identity() { return Parse(Take(library_->getGameConstData())); }
    // The event's data field is a string that itself holds JSON, hence the second parse. A failed
    // login carries an empty string there, so check its data field directly instead.
    engine::Json Data(const engine::Json& loginEvent) { return Parse(engine::AsString(loginEvent["data"])); }
    // Writes to the account logged in at the moment and returns the code of the answer, 0 for
    // success.
    int Put(const char* key, const char* value) {
        return engine::AsInt(Parse(Take(library_->doOfflineOperationByKey(key, value)))["code"]);
    }
    // The old library is destroyed first; assigning a new one directly would construct it while
    // the old one still had the same store in use.
    void Restart() {
        library_.reset();
        library_ = std::make_unique<LocalAccountLibrary>();
    }

    // Declared before library_, so the engine and its data folder exist before the library is
    // built and outlive it on teardown.
    engine::testing::TestEngine engine_;
    std::unique_ptr<LocalAccountLibrary> library_;
};

TEST_F(LocalAccountLibraryTest, DeviceLoginCreatesAnAccountAndAnswersWithLoginEventAndIdentity) {
    EXPECT_EQ(engine::AsInt(NextEvent()["eventId"]), 0);
    auto login = LoginEvent("device-1");
    EXPECT_EQ(engine::AsInt(login["eventId"]), kLoginEvent);
    EXPECT_EQ(engine::AsInt(login["code"]), 0);
    // A new account answers with an empty JSON object, not with an empty string.
    EXPECT_EQ(engine::AsString(login["data"]), "{}");
    auto identity = Identity();
    EXPECT_EQ(engine::AsString(identity["userId"]), "1");
    EXPECT_EQ(engine::AsString(identity["token"]).size(), 32u);
    EXPECT_FALSE(engine::AsString(identity["sceneId"]).empty());
    // The login queued exactly one event; the queue is empty again after it.
    EXPECT_EQ(engine::AsInt(NextEvent()["eventId"]), 0);
    EXPECT_EQ(library_->outstandingTexts(), 0u);
}

TEST_F(LocalAccountLibraryTest, BeforeAnyLoginIdentityIsEmptyAndWritesAreRefused) {
    auto identity = Identity();
    EXPECT_EQ(engine::AsString(identity["userId"]), "0");
    EXPECT_EQ(engine::AsString(identity["token"]), "");
    EXPECT_EQ(Put("0_COIN", "5"), kAccountNotLoggedIn);
    // The refused write must not turn up later in the first account that is created.
    EXPECT_EQ(engine::AsString(LoginEvent("device-1")["data"]), "{}");
}

TEST_F(LocalAccountLibraryTest, MirroredValuesComeBackInWritingOrderAndSurviveARestart) {
    LoginEvent("device-1");
    // Quotes, a backslash, non-ASCII text and a newline have to survive two levels of JSON
    // escaping, since the values travel as a JSON text inside the event's JSON.
    const std::string tricky = "say \"hi\" \\ 積木 \n";
    EXPECT_EQ(Put("0_COIN", "5"), 0);
    EXPECT_EQ(Put("5_profile", tricky.c_str()), 0);
    // Writing a key again replaces its value: two entries remain, and 0_COIN comes first with 7.
    EXPECT_EQ(Put("0_COIN", "7"), 0);
    const std::string userId = engine::AsString(Identity()["userId"]);
    Restart();
    // Asked before any login of the new library, so the id can only come from the store.
    EXPECT_EQ(library_->loggedInUserId(), std::stoll(userId));
    auto data = Data(LoginEvent("device-1"));
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data.begin().key(), "0_COIN");
    EXPECT_EQ(engine::AsString(data["0_COIN"]), "7");
    EXPECT_EQ(engine::AsString(data["5_profile"]), tricky);
    EXPECT_EQ(engine::AsString(Identity()["userId"]), userId);
}

TEST_F(LocalAccountLibraryTest, EachIdentityHasItsOwnAccount) {
    LoginEvent("device-1");
    Put("0_COIN", "1");
    LoginEvent("device-2");
    EXPECT_EQ(engine::AsString(Identity()["userId"]), "2");
    Put("0_COIN", "2");
    // Logging in is what switches accounts; each login must bring back the value written under
    // that identity.
    EXPECT_EQ(engine::AsString(Data(LoginEvent("device-1"))["0_COIN"]), "1");
    EXPECT_EQ(engine::AsString(Data(LoginEvent("device-2"))["0_COIN"]), "2");
}

TEST_F(LocalAccountLibraryTest, ScriptedFailuresReachTheCallerOnce) {
    struct Case {
        const char* function;
        std::function<int(LocalAccountLibraryTest&)> callAndReadCode;
    };
    // Builds a case for calls that answer through the queue: run the call, take the next event,
    // check its id and return its code. Both parameters are captured by value because the returned
    // lambda outlives them.
    const auto eventCode = [](std::int32_t eventId, std::function<void(LocalAccountLibrary&)> call) {
        return [eventId, call](LocalAccountLibraryTest& test) {
            call(*test.library_);
            auto event = test.NextEvent();
            EXPECT_EQ(engine::AsInt(event["eventId"]), eventId);
            return engine::AsInt(event["code"]);
        };
    };
    // The code is read where each function reports it: in an event, in the returned JSON or as the
    // plain return value. deleteUserData comes last because its success logs the account out,
    // after which uploadAllData, for one, would answer kAccountNotLoggedIn.
    const std::vector<Case> cases{
        {"init", [](LocalAccountLibraryTest& test) { return engine::AsInt(test.LoginEvent("device-1")["code"]); }},
        {"doOfflineOperationByKey", [](LocalAccountLibraryTest& test) { return test.Put("0_COIN", "9"); }},
        {"uploadAllData", eventCode(kUploadAllDataEvent, [](LocalAccountLibrary& l) { l.uploadAllData(); })},
        {"bindAccount", eventCode(kBindEvent, [](LocalAccountLibrary& l) { l.bindAccount("fb-1", kFaceBook); })},
        {"resetGameData", eventCode(kGameDataEvent, [](LocalAccountLibrary& l) { l.resetGameData(); })},
        {"storeUserDefineData",
         [](LocalAccountLibraryTest& test) { return test.library_->storeUserDefineData("k", "v"); }},
        {"deleteUserData", eventCode(kDeleteUserDataStatusEvent, [](LocalAccountLibrary& l) { l.deleteUserData(); })},
    };
    LoginEvent("device-1");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.function);
        // One Fail covers one call: the first call answers 42, the second runs normally and
        // answers 0.
        library_->script().Fail(test.function, 42, "scripted");
        EXPECT_EQ(test.callAndReadCode(*this), 42);
        EXPECT_EQ(test.callAndReadCode(*this), 0);
    }
    EXPECT_EQ(library_->outstandingTexts(), 0u);
}

TEST_F(LocalAccountLibraryTest, FailedLoginAndFailedWriteChangeNothing) {
    LoginEvent("device-1");
    Put("0_COIN", "1");
    library_->script().Fail("doOfflineOperationByKey", 7);
    EXPECT_EQ(Put("0_COIN", "2"), 7);
    library_->script().Fail("init", 500, "server down");
    // The failed login of device-2 must leave device-1 logged in, which is why the identity below
    // is still account 1.
    auto failed = LoginEvent("device-2");
    EXPECT_EQ(engine::AsInt(failed["code"]), 500);
    EXPECT_EQ(engine::AsString(failed["message"]), "server down");
    EXPECT_EQ(engine::AsString(failed["data"]), "");
    EXPECT_EQ(engine::AsString(Identity()["userId"]), "1");
    // The scripted init failure is used up by now, so this login succeeds and shows 1, not the
    // refused 2.
    EXPECT_EQ(engine::AsString(Data(LoginEvent("device-1"))["0_COIN"]), "1");
}

TEST_F(LocalAccountLibraryTest, WriteThatDoesNotReachTheStoreIsReportedAsFailed) {
    LoginEvent("device-1");
    ASSERT_EQ(Put("0_currency_coin", "5"), 0);
    Restart();
    {
        engine::testing::SqliteFaults faults;
        LoginEvent("device-1");
        // Set only after the login, so that the login's own work on the store succeeds and just
        // the following write fails.
        faults.FailWrites(SQLITE_FULL);
        EXPECT_EQ(Put("0_currency_coin", "9"), kAccountFailed);
        // SQLITE_OK lifts the fault; the same library must be able to save again without being
        // reopened.
        faults.FailWrites(SQLITE_OK);
        EXPECT_EQ(Put("0_currency_key", "1"), 0);
        // Restarting inside the block closes the library that met the faults while the faults
        // object still exists.
        Restart();
    }
    auto values = Parse(engine::AsString(LoginEvent("device-1")["data"]));
    // The failed 9 must not reach the store, neither at once nor together with the later
    // successful write.
    EXPECT_EQ(engine::AsString(values["0_currency_coin"]), "5");
    EXPECT_EQ(engine::AsString(values["0_currency_key"]), "1");
}

TEST_F(LocalAccountLibraryTest, DamagedStoreWithoutAGoodBackupIsSetAsideAndANewOneStarted) {
    LoginEvent("device-1");
    ASSERT_EQ(Put("0_currency_coin", "5"), 0);
    // The library lets go of its files before they are cut.
    library_.reset();
    const std::filesystem::path file = std::filesystem::path(engine_.dataPath()) / AccountStore::fileName;
    // SQLite pages are at least 512 bytes, so 100 bytes leave not even one whole page.
    std::filesystem::resize_file(file, 100);
    // The save above also made this backup. Left intact, it would be restored and the login would
    // show 5 coins instead of an empty account.
    std::filesystem::resize_file(file.string() + ".backup-1", 100);
    library_ = std::make_unique<LocalAccountLibrary>();

    auto login = LoginEvent("device-1");
    EXPECT_EQ(engine::AsInt(login["code"]), 0);
    EXPECT_EQ(engine::AsString(login["data"]), "{}");
    // The restore message is absent because nothing was restored; the account simply starts anew.
    EXPECT_EQ(engine::AsString(login["message"]), "");
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
    ASSERT_EQ(Put("0_currency_coin", "7"), 0);
    Restart();
    EXPECT_EQ(engine::AsString(Parse(engine::AsString(LoginEvent("device-1")["data"]))["0_currency_coin"]), "7");
}

TEST_F(LocalAccountLibraryTest, StoreIsBackedUpAtTheFirstSaveAndEveryFewMinutesAndRestoredFromTheNewestGoodCopy) {
    const std::string file = (std::filesystem::path(engine_.dataPath()) / AccountStore::fileName).string();
    LoginEvent("device-1");
    ASSERT_EQ(Put("0_currency_coin", "5"), 0); // the first save of the run: backed up
    ASSERT_EQ(Put("0_currency_coin", "6"), 0);
    // The second save follows right after the first, so it makes no further copy.
    EXPECT_FALSE(std::filesystem::exists(file + ".backup-2"));
    engine_.StepSeconds(181.0);
    ASSERT_EQ(Put("0_currency_coin", "7"), 0); // minutes later: backed up again, the older copy kept
    ASSERT_EQ(Put("0_currency_coin", "8"), 0);
    // After the four saves the store holds 8, the newest copy 7 and the older one 5. Closing the
    // library here means no open connection holds the files while they are copied and cut.
    library_.reset();
    struct Case {
        std::vector<std::string> damaged;
        std::string coins;
    };
    // With only the store damaged the newest copy gives 7, and the 8 saved after it is lost. With
    // that copy damaged too, the older one gives 5.
    const Case cases[] = {{{file}, "7"}, {{file, file + ".backup-1"}, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // A case cuts some of these files and the library then changes them, so all three are set
        // aside and put back for the next case.
        const std::filesystem::path kept = file + ".kept";
        for (const char* name : {"", ".backup-1", ".backup-2"})
            std::filesystem::copy_file(file + name, kept.string() + name);
        for (const std::string& path : c.damaged) std::filesystem::resize_file(path, 100);
        library_ = std::make_unique<LocalAccountLibrary>();
        auto login = LoginEvent("device-1");
        EXPECT_EQ(engine::AsString(Data(login)["0_currency_coin"]), c.coins);
        EXPECT_EQ(engine::AsString(login["message"]), kAccountRestoredMessage);
        const engine::Json again = LoginEvent("device-1");
        EXPECT_EQ(engine::AsString(Data(again)["0_currency_coin"]), c.coins);
        EXPECT_EQ(engine::AsString(again["message"]), ""); // said once
        // A fresh library must find the same coins, so the restored copy has to have become the
        // store itself and not just been read once.
        Restart();
        EXPECT_EQ(engine::AsString(Data(LoginEvent("device-1"))["0_currency_coin"]), c.coins); // kept as the store
        // Closed before the files are swapped underneath it.
        library_.reset();
        for (const char* name : {"", ".backup-1", ".backup-2"}) {
            std::filesystem::rename(kept.string() + name, file + name);
            // These side files belong to the database just replaced; SQLite could take them for
            // the log of the file put back under the same name.
            std::filesystem::remove(file + name + "-wal");
            std::filesystem::remove(file + name + "-shm");
        }
    }
}

TEST_F(LocalAccountLibraryTest, EventsWaitTheirScriptedFramesAndComeOneAtATimeInOrder) {
    LoginEvent("device-1");
    // The delay holds back just this event: the message box, raised later without a delay, is
    // handed out first.
    library_->script().Delay("uploadAllData", 3);
    library_->uploadAllData();
    library_->getMessageBox(0, 0, 0, 0);
    EXPECT_EQ(engine::AsInt(NextEvent()["eventId"]), kMessageBoxEvent);
    // The event is still missing on the reads before the first, second and third step, and is
    // there on the read after the third.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(engine::AsInt(NextEvent()["eventId"]), 0) << frame;
        engine_.Step();
    }
    EXPECT_EQ(engine::AsInt(NextEvent()["eventId"]), kUploadAllDataEvent);
    EXPECT_EQ(library_->pendingEvents(), 0u);

    // The default delay applies to calls without a delay of their own. After one step both events
    // are due, but each read hands out one, in the order of the calls.
    library_->script().SetDefaultDelay(1);
    library_->getMessageReward(1, 0);
    library_->setMessageStatus(1, nullptr, 0);
    EXPECT_EQ(engine::AsInt(NextEvent()["eventId"]), 0);
    engine_.Step();
    EXPECT_EQ(engine::AsInt(NextEvent()["eventId"]), kMessageRewardEvent);
    EXPECT_EQ(engine::AsInt(NextEvent()["eventId"]), kMessageBoxStatusEvent);
}

TEST_F(LocalAccountLibraryTest, BoundSocialIdentityLogsIntoTheSameAccount) {
    LoginEvent("device-1");
    Put("0_COIN", "3");
    EXPECT_TRUE(library_->bindAccount("fb-1", kFaceBook));
    auto bind = NextEvent();
    EXPECT_EQ(engine::AsInt(bind["eventId"]), kBindEvent);
    EXPECT_EQ(engine::AsInt(bind["code"]), 0);
    // Moving to another account first means the social login has to find account 1 through the
    // binding, not through the current login.
    LoginEvent("device-2");
    auto social = LoginEvent("fb-1", kFaceBook);
    EXPECT_EQ(engine::AsString(Data(social)["0_COIN"]), "3");
    EXPECT_EQ(engine::AsString(Identity()["userId"]), "1");
}

TEST_F(LocalAccountLibraryTest, BindingAnIdentityOfAnotherAccountRaisesConflictWithItsData) {
    LoginEvent("device-1");
    Put("0_COIN", "3");
    library_->bindAccount("fb-1", kFaceBook);
    // Takes the bind event out of the queue; otherwise the next login would return it in place of
    // its own event.
    NextEvent();
    LoginEvent("device-2");
    // One refused bind queues two events: first the conflict with the values of the account that
    // owns the identity, then the bind result with the same code.
    EXPECT_FALSE(library_->bindAccountByMulti("fb-1", kFaceBook));
    auto conflict = NextEvent();
    EXPECT_EQ(engine::AsInt(conflict["eventId"]), kConflictEvent);
    EXPECT_EQ(engine::AsInt(conflict["code"]), kAccountConflict);
    EXPECT_EQ(engine::AsString(Data(conflict)["0_COIN"]), "3");
    auto bind = NextEvent();
    EXPECT_EQ(engine::AsInt(bind["eventId"]), kBindEvent);
    EXPECT_EQ(engine::AsInt(bind["code"]), kAccountConflict);
    // A conflict does not switch accounts; account 2 stays logged in.
    EXPECT_EQ(engine::AsString(Identity()["userId"]), "2");
}

TEST_F(LocalAccountLibraryTest, DirectBindLinksTheAccountOfADevice) {
    LoginEvent("device-1");
    // The account is named by login arguments like those of init, and the new identity is the last
    // pair.
    EXPECT_TRUE(library_->bindAccountDirect(kDevice, "", 1084, "device-1", 11, 0, 3, "", "fb-9", kFaceBook));
    EXPECT_EQ(engine::AsInt(NextEvent()["code"]), 0);
    // A device without an account is refused, through the return value and through the event's
    // code.
    EXPECT_FALSE(library_->bindAccountDirect(kDevice, "", 1084, "unknown", 11, 0, 3, "", "fb-8", kFaceBook));
    EXPECT_EQ(engine::AsInt(NextEvent()["code"]), kAccountNotLoggedIn);
    LoginEvent("fb-9", kFaceBook);
    EXPECT_EQ(engine::AsString(Identity()["userId"]), "1");
}

TEST_F(LocalAccountLibraryTest, UploadDeleteAndResetAnswerWithTheirEvents) {
    LoginEvent("device-1");
    Put("0_COIN", "3");
    library_->uploadAllData();
    EXPECT_EQ(engine::AsInt(NextEvent()["eventId"]), kUploadAllDataEvent);
    library_->resetGameData();
    EXPECT_EQ(engine::AsInt(NextEvent()["eventId"]), kGameDataEvent);
    // The reset emptied the account: the 3 written before it is gone at the next login.
    EXPECT_EQ(engine::AsString(LoginEvent("device-1")["data"]), "{}");
    Put("0_COIN", "4");
    library_->deleteUserData();
    auto deleted = NextEvent();
    EXPECT_EQ(engine::AsInt(deleted["eventId"]), kDeleteUserDataStatusEvent);
    EXPECT_EQ(engine::AsInt(deleted["code"]), 0);
    // Deleting also logs out, so the upload that follows is refused.
    EXPECT_FALSE(library_->loggedInUserId());
    library_->uploadAllData();
    EXPECT_EQ(engine::AsInt(NextEvent()["code"]), kAccountNotLoggedIn);
    EXPECT_EQ(engine::AsString(LoginEvent("device-1")["data"]), "{}");
    // The same device gets a new account, and the number of the deleted one is not given out
    // again.
    EXPECT_EQ(engine::AsString(Identity()["userId"]), "2");
}

TEST_F(LocalAccountLibraryTest, CheckLoginAndLoginBySelfRepeatTheLoginOfTheCurrentAccount) {
    library_->checkLogin();
    EXPECT_EQ(engine::AsInt(NextEvent()["code"]), kAccountNotLoggedIn);
    LoginEvent("device-1");
    Put("0_COIN", "3");
    const std::string token = engine::AsString(Identity()["token"]);
    // checkLogin repeats the login answer and keeps the token, whereas loginGameBySelf below
    // issues a new one.
    library_->checkLogin();
    EXPECT_EQ(engine::AsString(Data(NextEvent())["0_COIN"]), "3");
    EXPECT_EQ(engine::AsString(Identity()["token"]), token);
    library_->loginGameBySelf();
    auto again = NextEvent();
    EXPECT_EQ(engine::AsInt(again["eventId"]), kLoginEvent);
    EXPECT_NE(engine::AsString(Identity()["token"]), token);
}

TEST_F(LocalAccountLibraryTest, ListAndOfflineOperations) {
    LoginEvent("device-1");
    // The count of 2 limits the operation to the first two pairs, so 1_c is not stored although
    // both lists name it.
    auto list = Parse(Take(library_->doOfflineOperationByList(R"(["1_a","1_b","1_c"])", R"(["x","y","z"])", 2)));
    EXPECT_EQ(engine::AsInt(list["code"]), 0);
    // The key list lacks its closing bracket. The call is refused, and the load below shows 1_a
    // unchanged.
    auto malformed = Parse(Take(library_->doOfflineOperationByList("[\"1_a\"", "[]", 1)));
    EXPECT_EQ(engine::AsInt(malformed["code"]), kAccountInvalidArgument);
    std::uint8_t zeros[10] = {};
    auto load = Parse(Take(library_->doOfflineOperation(-1, zeros, 10)));
    // Compared as text, so the order of the keys and the absence of spaces count as well.
    EXPECT_EQ(engine::AsString(load["gameData"]), R"({"1_a":"x","1_b":"y"})");
    std::string stored = "store text";
    // The text goes in as bytes with an explicit length, without its terminating null.
    auto store = Parse(Take(library_->doOfflineOperation(32760, reinterpret_cast<std::uint8_t*>(stored.data()),
                                                         static_cast<std::int32_t>(stored.size()))));
    EXPECT_EQ(engine::AsInt(store["code"]), 0);
    // An operation number the library does not take is answered with an error code in the same
    // JSON form.
    auto unknown = Parse(Take(library_->doOfflineOperation(5, zeros, 10)));
    EXPECT_EQ(engine::AsInt(unknown["code"]), kAccountInvalidArgument);
    EXPECT_EQ(engine::AsInt(Parse(Take(library_->doOfflineOperationByPurchase("sku", "receipt", 1)))["code"]), 0);
    EXPECT_EQ(library_->storeUserDefineData("name", "value"), 0);
    EXPECT_EQ(library_->storeUserDefineData("", "value"), kAccountInvalidArgument);
}

TEST_F(LocalAccountLibraryTest, IdentityLookUpsAndRemoval) {
    LoginEvent("device-1");
    Put("0_COIN", "3");
    // The look-up answers with an event that carries the values of the account found.
    library_->getDeviceAndSocialCoreData("device-1", 0, kDevice);
    auto found = NextEvent();
    EXPECT_EQ(engine::AsInt(found["eventId"]), kDeviceAndSocialCoreDataEvent);
    EXPECT_EQ(engine::AsString(Data(found)["0_COIN"]), "3");
    library_->getGamecenterData(0, "nobody", 0, kDevice);
    auto missing = NextEvent();
    EXPECT_EQ(engine::AsInt(missing["eventId"]), kGamecenterDataEvent);
    EXPECT_EQ(engine::AsInt(missing["code"]), kAccountNotFound);
    library_->getLastAccount("", 0, 0, 0, "", 0, 0, 0, 0);
    auto last = NextEvent();
    EXPECT_EQ(engine::AsString(Parse(engine::AsString(last["data"]))["userId"]), "1");
    library_->removeAccount("device-1", 0, kDevice, 0);
    EXPECT_EQ(engine::AsInt(NextEvent()["code"]), 0);
    // The first removal succeeded, so the identity is now unknown and the repeat reports that.
    library_->removeAccount("device-1", 0, kDevice, 0);
    EXPECT_EQ(engine::AsInt(NextEvent()["code"]), kAccountNotFound);
    LoginEvent("device-1");
    // Logging in with the removed identity creates a new account instead of bringing back account
    // 1.
    EXPECT_EQ(engine::AsString(Identity()["userId"]), "2");
}

TEST_F(LocalAccountLibraryTest, InjectedEventIsHandedOutLikeTheLibrarysOwn) {
    // Works without a login and goes through the same queue as the events of real calls.
    library_->RaiseEvent(kConflictEvent, 9, "{\"0_COIN\":\"1\"}", "conflict");
    auto event = NextEvent();
    EXPECT_EQ(engine::AsInt(event["eventId"]), kConflictEvent);
    EXPECT_EQ(engine::AsInt(event["code"]), 9);
    EXPECT_EQ(engine::AsString(event["message"]), "conflict");
}

TEST_F(LocalAccountLibraryTest, RecordsCallsWhenAskedAndLogsNoSecrets) {
    // Switched on before the first login, so that init is the first recorded call.
    library_->SetRecordCalls(true);
    LoginEvent("device-secret-1");
    Put("0_COIN", "3");
    const std::string token = engine::AsString(Identity()["token"]);
    ASSERT_GE(library_->calls().size(), 2u);
    const auto& init = library_->calls()[0];
    EXPECT_EQ(init.function, "init");
    // The record keeps every argument as text, the device id included; the log entries below must
    // contain neither that id nor the token.
    EXPECT_EQ(init.arguments,
              (std::vector<std::string>{"1", engine_.dataPath(), "1084", "device-secret-1", "11", "0", "3", ""}));
    for (const auto& entry : engine_.log().entries()) {
        EXPECT_EQ(entry.message.find("device-secret-1"), std::string::npos);
        EXPECT_EQ(entry.message.find(token), std::string::npos);
    }
}

TEST_F(LocalAccountLibraryTest, HttpTaskAnswersWithEventOne) {
    engine::testing::LoopbackServer server;
    server.SetReply("/task", {201, "{\"ok\":1}", {}});
    const std::string url = server.Url("/task");
    // The header list has no count; the null pointer at its end marks where it stops.
    const char* headers[] = {"gameid: 1084", "token: abc", nullptr};
    library_->addHttpTask("task-key", 0, url.c_str(), headers, "{\"a\":1}", "", 0);
    engine::Json event;
    // The answer comes over a real connection, so the loop waits in real time, with a limit of 10
    // seconds so that a lost answer fails the test instead of hanging it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        engine_.Step();
        event = NextEvent();
        // An id of 0 means no answer yet; step another frame and ask again.
        if (engine::AsInt(event["eventId"]) != 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(engine::AsInt(event["eventId"]), kHttpEvent);
    // An HTTP event carries its result in fields of its own, retCode and resp, and returns the
    // caller's key and url so the answer can be matched to its task.
    EXPECT_EQ(engine::AsInt(event["retCode"]), 201);
    EXPECT_EQ(engine::AsString(event["resp"]), "{\"ok\":1}");
    EXPECT_EQ(engine::AsString(event["key"]), "task-key");
    EXPECT_EQ(engine::AsString(event["url"]), url);
    auto received = server.Requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.body, "{\"a\":1}");
    std::vector<std::string> names;
    for (const auto& [name, value] : received.headers) names.push_back(name);
    const auto gameid = std::find(names.begin(), names.end(), "gameid");
    ASSERT_NE(gameid, names.end());
    // The headers must go out with their names unchanged and in the order given, token directly
    // after gameid.
    EXPECT_EQ(gameid + 1, std::find(names.begin(), names.end(), "token"));
    EXPECT_EQ(received.Header("gameid"), "1084");
    EXPECT_EQ(received.Header("token"), "abc");
}

} // namespace
} // namespace platform

namespace platform {
namespace {

// Moving the rows of an offline account to the id the server gave is one transaction: a write
// that fails at any point of it leaves every row under one id.
TEST(LocalAccountLibraryStoreTest, MovingTheOfflineAccountToTheServersIdIsAllOrNothing) {
    engine::testing::TestEngine engine;
    int moved = 0;
    int kept = 0;
    // The round number is how many writes succeed before they start to fail. Low numbers stop the
    // move early, high ones let it finish.
    for (int writes = 0; writes < 40; ++writes) {
        SCOPED_TRACE(writes);
        // A folder per round, so every move starts from a newly made offline account.
        const std::string folder = engine.dataPath() + "/run" + std::to_string(writes);
        std::filesystem::create_directories(folder);
        std::int64_t offline = 0;
        {
            AccountStore store(folder);
            offline = store.CreateAccount(kDevice, "device-1");
            store.SetSession(offline, "scene", "token");
            store.PutValue(offline, "0_currency_coin", "5");
            store.PutValue(offline, "2_curSetID", "1003");
            store.PutUserDefined(offline, "store", "x");
            store.SetLoggedIn(offline);
        }
        {
            // Declared before the store, so the faults are in place when it opens and are removed
            // only after it has closed.
            engine::testing::SqliteFaults faults;
            AccountStore store(folder);
            // Armed after opening, so only the writes of the move count towards the limit. The
            // outcome of AdoptAccount is not checked here, as both are allowed.
            faults.FailWritesAfter(writes, SQLITE_IOERR);
            store.AdoptAccount(kDevice, "device-1", 500);
        }
        // Opened again without faults, to see what really reached the disk.
        AccountStore store(folder);
        const std::optional<std::int64_t> owner = store.FindAccount(kDevice, "device-1");
        ASSERT_TRUE(owner);
        EXPECT_TRUE(*owner == offline || *owner == 500);
        EXPECT_TRUE(store.Account(*owner));
        // The login mark has to follow the account, and both values and the user-defined entry
        // must be under that same id; a split would show up in one of these checks.
        EXPECT_EQ(store.LoggedIn(), owner);
        EXPECT_EQ(store.Values(*owner).size(), 2u);
        EXPECT_EQ(store.UserDefined(*owner, "store"), "x");
        (*owner == 500 ? moved : kept) += 1;
    }
    // Both outcomes must occur, or the range of rounds would have missed either the failing moves
    // or the completed ones.
    EXPECT_GT(moved, 0);
    EXPECT_GT(kept, 0);
}

TEST(LocalAccountLibraryStoreTest, UnusableDataFolderKeepsAccountsInMemoryForTheRun) {
    engine::testing::TestEngine engine;
    // No folder can be created under /proc, so the store cannot be opened on disk. The path is set
    // before the library is constructed.
    engine::Application::SetPersistentDataPath("/proc/brickyard-no-account-store");
    LocalAccountLibrary library;
    library.init(1, "", 1084, "device-1", 11, 0, 3, "");
    char* event = library.getEvent();
    // Parsed before the text is freed. The local variable engine does not hide the namespace here,
    // because a name in front of :: is looked up without regard to variables.
    auto login = engine::ParseJson(event).Value();
    library.freeAllocBuffer(event);
    // The login itself still succeeds; the error in the log is what tells that the accounts will
    // not outlast the run.
    EXPECT_EQ(engine::AsInt(login["code"]), 0);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "in memory only"));
}

} // namespace
} // namespace platform
