/*
 * Runs WebRequest against a loopback HTTP server and checks what the caller sees and what went
 * over the wire. A typical test registers a reply on server_, sends a request, steps engine_ until
 * the operation is done, then reads the request's result, error, code and body, or the server's
 * log of received requests. Stepping is essential: a reply completes its operation during a frame,
 * so a test that only slept would wait in vain. Abort and Engine::Reset are the exceptions, ending
 * an operation without a further frame.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

namespace engine {
namespace {

using engine::testing::LoopbackReply;
using engine::testing::LoopbackServer;
using Clock = std::chrono::steady_clock;

// An empty component, needed because a coroutine has to be started on a MonoBehaviour;
// RoutineAwaitsTheRequest attaches it to a GameObject.
class Host : public MonoBehaviour {};

// Each test gets a fresh engine and server, so registered replies and request counts start anew.
// Members are destroyed in reverse order: server_ goes first, while engine_ still exists.
class WebRequestTest : public ::testing::Test {
protected:
    // Runs frames (each a real millisecond apart) until `done` or `seconds` of real time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the clock, so one that already holds returns true without
        // running a frame, and one that comes true in the last frame still counts even if the
        // limit has just passed.
        while (!done()) {
            if (Clock::now() > end) return false;
            engine_.Step();
            // Real time has to pass between frames because the server and its delayed replies run
            // on the wall clock; without the pause the loop would spin through frames at full
            // processor load.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Sends the request and steps frames until it ends, for at most StepUntil's default of ten
    // seconds. The check is EXPECT rather than ASSERT because ASSERT can't be used in a function
    // that returns a value, so after a time-out the caller still gets the request, unfinished.
    // Replies delayed by ten seconds or more therefore don't fit this helper.
    std::shared_ptr<WebRequest> Finish(std::shared_ptr<WebRequest> request) {
        auto operation = request->SendWebRequest();
        EXPECT_TRUE(StepUntil([&] { return operation->isDone(); }));
        return request;
    }

    // Binary mode keeps line ends and zero bytes as stored, so the result can be compared with a
    // payload byte for byte. A file that can't be opened yields an empty string, not an error.
    std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    engine::testing::TestEngine engine_;
    LoopbackServer server_;
};

TEST_F(WebRequestTest, GetReturnsStatusAndBodyOnTheMainThreadFrame) {
    server_.SetReply("/hello", {200, "hello world", {}});
    auto request = WebRequest::Get(server_.Url("/hello"));
    auto operation = request->SendWebRequest();
    // No frame has run since the send, so the operation must still be open here even if the
    // loopback reply has already arrived.
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::InProgress);
    ASSERT_TRUE(StepUntil([&] { return operation->isDone(); }));
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->downloadHandler().text(), "hello world");
    EXPECT_EQ(request->error(), "");
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    ASSERT_EQ(server_.RequestCount(), 1u);
    EXPECT_EQ(server_.Requests()[0].method, "GET");
}

TEST_F(WebRequestTest, HttpErrorStatusIsAProtocolErrorThatKeepsTheBody) {
    struct Case {
        int status;
        const char* error;
    };
    // The expected error is the status line with its reason phrase, while the JSON body stays
    // readable through the download handler. Setting the reply for the same path again on each
    // pass replaces the previous one.
    for (const Case& test : {Case{404, "HTTP/1.1 404 Not Found"}, Case{500, "HTTP/1.1 500 Internal Server Error"},
                             Case{403, "HTTP/1.1 403 Forbidden"}}) {
        SCOPED_TRACE(test.status);
        server_.SetReply("/fail", {test.status, "{\"code\":1}", {}});
        auto request = Finish(WebRequest::Get(server_.Url("/fail")));
        EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
        EXPECT_EQ(request->responseCode(), test.status);
        EXPECT_EQ(request->error(), test.error);
        EXPECT_EQ(request->downloadHandler().text(), "{\"code\":1}");
    }
}

// No reply is registered for this path, so the server answers 404 by itself.
// DownloadToFileWritesTheBodyOnlyOnSuccess relies on the same behaviour for its missing file.
TEST_F(WebRequestTest, UnknownPathOfTheServerIs404) {
    auto request = Finish(WebRequest::Get(server_.Url("/nothing")));
    EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(request->responseCode(), 404);
}

TEST_F(WebRequestTest, TimeOutEndsASlowRequestAsConnectionError) {
    // The fourth reply field delays the answer in seconds. Five seconds is well beyond the
    // one-second time-out below, yet within the ten seconds Finish waits.
    server_.SetReply("/slow", {200, "late", {}, 5.0});
    auto request = WebRequest::Get(server_.Url("/slow"));
    request->SetTimeout(1);
    const auto start = Clock::now();
    Finish(request);
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
    EXPECT_EQ(request->downloadHandler().text(), "");
    // The lower bound shows that the request really waited for its time-out, with a tenth of a
    // second of slack for timer rounding. The upper bound shows that the time-out ended it and not
    // the reply, which would come only after five seconds.
    EXPECT_GE(elapsed, 0.9);
    EXPECT_LT(elapsed, 3.0);
}

// The reply takes longer than the one-second limit used in the test above, so this would fail if
// such a limit applied without SetTimeout being called.
TEST_F(WebRequestTest, NoTimeOutWaitsForASlowReply) {
    server_.SetReply("/slow", {200, "late", {}, 1.5});
    auto request = Finish(WebRequest::Get(server_.Url("/slow")));
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->downloadHandler().text(), "late");
}

TEST_F(WebRequestTest, FramesKeepRunningWhileTheServerIsSlow) {
    server_.SetReply("/slow", {200, "late", {}, 1.0});
    auto request = WebRequest::Get(server_.Url("/slow"));
    auto operation = request->SendWebRequest();
    auto longest = Clock::duration::zero();
    int frames = 0;
    // The condition steps the engine itself so that it can time a single frame. StepUntil steps
    // once more after each unfinished check, so about two frames run per pass, but only the one in
    // here is counted and timed.
    ASSERT_TRUE(StepUntil([&] {
        const auto start = Clock::now();
        engine_.Step();
        longest = std::max(longest, Clock::now() - start);
        ++frames;
        return operation->isDone();
    }));
    // With the reply held back for one second, a send that blocked would show up as very few
    // frames or as one frame of about a second. More than 50 frames, none of them reaching 0.2
    // seconds, rules out both and leaves room for a busy machine.
    EXPECT_GT(frames, 50);
    EXPECT_LT(std::chrono::duration<double>(longest).count(), 0.2);
}

TEST_F(WebRequestTest, MalformedAndBinaryBodiesPassThroughUnchanged) {
    const std::string malformed = "{\"code\":0,\"data\":";
    // The length is given explicitly because the literal begins with a zero byte; built from the
    // bare pointer, the string would end there and be empty.
    const std::string binary("\x00\xff\x01{\x00}", 6);
    for (const std::string& body : {malformed, binary}) {
        server_.SetReply("/body", {200, body, {{"Content-Type", "application/json"}}});
        auto request = Finish(WebRequest::Get(server_.Url("/body")));
        EXPECT_EQ(request->result(), WebRequestResult::Success);
        EXPECT_EQ(request->downloadHandler().text(), body);
        // This has to be an ASSERT: std::equal below reads as many bytes from data() as body holds
        // and would run past the end of a shorter reply.
        ASSERT_EQ(request->downloadHandler().data().size(), body.size());
        // The cast matters where char is signed: the byte 0xff would be -1 as a char and 255 as a
        // uint8_t, and the two would compare unequal.
        EXPECT_TRUE(std::equal(body.begin(), body.end(), request->downloadHandler().data().begin(),
                               [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
    }
}

// Servers compress for the encodings offered; brotli at their default quality takes longer
// than a package file's idle time-out allows on a busy machine.
TEST_F(WebRequestTest, ALargeTextReplyIsOfferedOnlyFastEncodingsAndArrivesWhole) {
    std::string table;
    // Rows are added until the table reaches at least 204800 bytes. Row 0 adds 21 bytes, its
    // number plus 20 fixed ones. The running number makes rows differ, so a lost, repeated or
    // swapped piece shows up in the comparison.
    for (int row = 0; table.size() < 200 * 1024; ++row) table += std::to_string(row) + "\t2024-06-01\t7\tDaily\n";
    server_.SetReply("/Table/DailyActivity.txt", {200, table, {{"Content-Type", "text/plain"}}});
    auto request = Finish(WebRequest::Get(server_.Url("/Table/DailyActivity.txt")));
    EXPECT_EQ(request->downloadHandler().text(), table);
    ASSERT_EQ(server_.Requests().size(), 1u);
    EXPECT_EQ(server_.Requests()[0].Header("Accept-Encoding"), "gzip, deflate");
}

TEST_F(WebRequestTest, ConnectionRefusedIsAConnectionErrorWithoutResponse) {
    // The address is taken while the server is still running; after Stop nothing listens there, so
    // the connection itself fails. A response code of 0 then means that no status line was
    // received.
    const std::string url = server_.Url("/hello");
    server_.Stop();
    auto request = Finish(WebRequest::Post(url, "{}"));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, DroppedConnectionIsAConnectionError) {
    LoopbackReply drop;
    drop.dropConnection = true;
    server_.SetReply("/drop", drop);
    auto request = Finish(WebRequest::Get(server_.Url("/drop")));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(request->error().empty());
    // The server did receive the request before it dropped the connection, and the count of one
    // also shows that the request wasn't silently sent again.
    EXPECT_EQ(server_.RequestCount(), 1u);
}

TEST_F(WebRequestTest, HeadersGoOutInTheOrderTheyWereSet) {
    server_.SetReply("/api", {200, "ok", {}});
    auto request = WebRequest::Post(server_.Url("/api"), "{}");
    request->SetRequestHeader("gameid", "1084");
    request->SetRequestHeader("userid", "0");
    request->SetRequestHeader("channel", "2");
    request->SetRequestHeader("svrversion", "1");
    request->SetRequestHeader("Content-type", "application/json; charset=utf-8");
    request->SetRequestHeader("timestamp", "1767225600000");
    // A header with an empty value must still be sent, not left out; the expected list ends with
    // it.
    request->SetRequestHeader("uuid", "");
    request->SetRequestHeader("UserId", "42"); // replaces in place
    Finish(request);
    ASSERT_EQ(server_.RequestCount(), 1u);
    std::vector<std::pair<std::string, std::string>> ours;
    const auto received = server_.Requests()[0];
    for (const auto& header : received.headers) {
        // The transport adds headers of its own, so only names that the request set are kept, in
        // the order received. Names are compared with exact case, so a header sent in another
        // spelling would be missing from ours and fail the comparison.
        for (const auto& sent : request->requestHeaders()) {
            if (sent.first == header.first) ours.push_back(header);
        }
    }
    // Setting "UserId" matched the earlier "userid" regardless of case: the value becomes 42,
    // while the second position and the first spelling stay.
    const std::vector<std::pair<std::string, std::string>> expected{{"gameid", "1084"},
                                                                    {"userid", "42"},
                                                                    {"channel", "2"},
                                                                    {"svrversion", "1"},
                                                                    {"Content-type", "application/json; charset=utf-8"},
                                                                    {"timestamp", "1767225600000"},
                                                                    {"uuid", ""}};
    EXPECT_EQ(ours, expected);
    // An Expect header would ask the server for an interim answer before the body is sent, which
    // costs a round trip or a wait on servers that don't give one.
    EXPECT_FALSE(received.HasHeader("Expect"));
}

// A line break inside a value would end the header and start another one on the wire, and a name
// may be neither empty nor contain a space. Each call throws at once, and the last check shows
// that a refused header leaves the list unchanged.
TEST_F(WebRequestTest, HeaderWithLineBreakOrBadNameIsRefused) {
    auto request = WebRequest::Get(server_.Url("/"));
    EXPECT_THROW(request->SetRequestHeader("token", "a\r\nX-Injected: 1"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("bad name", "1"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("", "1"), std::invalid_argument);
    EXPECT_TRUE(request->requestHeaders().empty());
}

TEST_F(WebRequestTest, PostSendsTheRawBodyAsItStands) {
    server_.SetReply("/post", {200, "ok", {}});
    const std::string body = "{\"name\":\"積木\",\"n\":1}";
    const std::string large(300 * 1024, 'x');
    // The three bodies cover multi-byte text, an empty body and one of 307200 bytes.
    // Content-Length has to count bytes: in UTF-8 the first body has 19 characters but 23 bytes.
    for (const std::string& sent : {body, std::string(), large}) {
        auto request = WebRequest::Post(server_.Url("/post"), sent);
        request->SetRequestHeader("Content-Type", "application/octet-stream");
        Finish(request);
        EXPECT_EQ(request->result(), WebRequestResult::Success);
        // This holds for the empty body too, where zero of zero bytes sent must read as complete.
        EXPECT_FLOAT_EQ(request->uploadProgress(), 1.0f);
        const auto received = server_.Requests().back();
        EXPECT_EQ(received.method, "POST");
        // Comparing inside EXPECT_TRUE keeps a failure from printing both 300 KB strings; the
        // message gives the received size and status instead.
        EXPECT_TRUE(received.body == sent)
            << received.body.size() << " bytes received, code " << request->responseCode();
        EXPECT_EQ(received.Header("Content-Length"), std::to_string(sent.size()));
    }
    EXPECT_EQ(server_.RequestCount(), 3u);
}

TEST_F(WebRequestTest, DownloadToFileWritesTheBodyOnlyOnSuccess) {
    const auto folder = std::filesystem::path(engine_.dataPath());
    const std::string payload(200 * 1024, 'b');
    server_.SetReply("/file", {200, payload, {{"Content-Type", "application/octet-stream"}}});
    auto request = WebRequest::Get(server_.Url("/file"));
    request->SetDownloadFile((folder / "file.bin").string());
    Finish(request);
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(ReadFile(folder / "file.bin"), payload);
    // A body that goes to a file isn't kept in memory as well, so the text stays empty and
    // downloadedBytes is the way to learn its size.
    EXPECT_EQ(request->downloadHandler().text(), "");
    EXPECT_EQ(request->downloadedBytes(), payload.size());

    auto missing = WebRequest::Get(server_.Url("/missing"));
    missing->SetDownloadFile((folder / "missing.bin").string());
    Finish(missing);
    EXPECT_EQ(missing->result(), WebRequestResult::ProtocolError);
    // The 404 has a status but no wanted content, so no file, not even an empty one, may be left
    // at the target path.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.bin"));
}

TEST_F(WebRequestTest, AFileDownloadLongerThanItsLimitIsCutOffThereAndRemoved) {
    const auto file = std::filesystem::path(engine_.dataPath()) / "limited.bin";
    const std::string payload(300 * 1024, 'c');
    server_.SetReply("/file", {200, payload, {{"Content-Type", "application/octet-stream"}}});
    // The limit is inclusive: 307200 bytes pass with a limit of 307200 and fail with 307199. The
    // limit of 1000 cuts the transfer off early.
    const std::pair<std::size_t, WebRequestResult> cases[] = {
        {payload.size(), WebRequestResult::Success},
        {payload.size() - 1, WebRequestResult::DataProcessingError},
        {1000, WebRequestResult::DataProcessingError}};
    for (const auto& [limit, result] : cases) {
        auto request = WebRequest::Get(server_.Url("/file"));
        request->SetDownloadFile(file.string());
        request->SetMaxReplyBytes(limit);
        Finish(request);
        EXPECT_EQ(request->result(), result) << limit;
        EXPECT_LE(request->downloadedBytes(), limit) << limit;
        // All passes share one path, and the first leaves a complete file there. The failing
        // passes thus also require that the older file doesn't remain, where it could be mistaken
        // for the new download.
        EXPECT_EQ(std::filesystem::exists(file), result == WebRequestResult::Success) << limit;
        EXPECT_EQ(request->downloadHandler().text(), "") << limit;
    }
}

TEST_F(WebRequestTest, AReplyInMemoryIsCappedWithoutALimitOfItsOwnAndADownloadIsNot) {
    const std::size_t cap = DownloadHandler::kDefaultMaxMemoryBytes;
    const auto file = std::filesystem::path(engine_.dataPath()) / "big.bin";
    struct Case {
        std::size_t bytes;
        bool toFile;
        WebRequestResult result;
    };
    // None of these requests calls SetMaxReplyBytes, so the default applies: exactly cap bytes fit
    // in memory and one more fails. Four times the cap fails in memory but succeeds when written
    // to a file, where the default doesn't apply.
    for (const Case& test :
         {Case{cap, false, WebRequestResult::Success}, Case{cap + 1, false, WebRequestResult::DataProcessingError},
          Case{4 * cap, false, WebRequestResult::DataProcessingError},
          Case{4 * cap, true, WebRequestResult::Success}}) {
        server_.SetReply("/big", {200, std::string(test.bytes, 'd'), {}});
        auto request = WebRequest::Get(server_.Url("/big"));
        if (test.toFile) request->SetDownloadFile(file.string());
        Finish(request);
        EXPECT_EQ(request->result(), test.result) << test.bytes << (test.toFile ? " to a file" : "");
        EXPECT_LE(request->downloadHandler().text().size(), cap) << test.bytes;
        if (test.toFile) {
            EXPECT_EQ(std::filesystem::file_size(file), test.bytes);
        }
    }
}

TEST_F(WebRequestTest, UnwritableDownloadFileIsADataProcessingError) {
    server_.SetReply("/file", {200, "data", {}});
    auto request = WebRequest::Get(server_.Url("/file"));
    request->SetDownloadFile((std::filesystem::path(engine_.dataPath()) / "no-such-folder" / "f.bin").string());
    auto operation = request->SendWebRequest();
    // The failure is reported like other outcomes, through the operation in the next frame, so a
    // caller can still attach its listener after sending. The server's count of zero shows that
    // the file problem ended the request before it was sent.
    EXPECT_FALSE(operation->isDone());
    engine_.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(server_.RequestCount(), 0u);
}

TEST_F(WebRequestTest, AbortEndsTheRequestAtOnceAndItNeverCompletesAgain) {
    server_.SetReply("/slow", {200, "late", {}, 5.0});
    auto request = WebRequest::Get(server_.Url("/slow"));
    auto operation = request->SendWebRequest();
    int completions = 0;
    operation->AddCompleted([&](AsyncOperation&) { ++completions; });
    // Waiting until the server has seen the request makes sure that Abort hits a transfer in
    // flight and not one that is still to start.
    ASSERT_TRUE(StepUntil([&] { return server_.RequestCount() == 1; }));
    request->Abort();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    // No frame has run since Abort, so the listener was called from within it. The further frames
    // and the second Abort below must not call it again.
    EXPECT_EQ(completions, 1);
    engine_.Step(5);
    request->Abort();
    EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, DroppingEveryReferenceCancelsTheTransfer) {
    server_.SetReply("/slow", {200, "late", {}, 5.0});
    server_.SetReply("/fast", {200, "fast", {}});
    {
        // The operation that SendWebRequest returns is discarded at once, and the request goes at
        // the end of the block while the server still holds back its reply. The fast request that
        // follows shows that the cancelled transfer doesn't disturb later ones.
        auto dropped = WebRequest::Get(server_.Url("/slow"));
        dropped->SendWebRequest();
        ASSERT_TRUE(StepUntil([&] { return server_.RequestCount() == 1; }));
    }
    auto request = Finish(WebRequest::Get(server_.Url("/fast")));
    EXPECT_EQ(request->downloadHandler().text(), "fast");
}

TEST_F(WebRequestTest, EngineResetAbortsRunningRequests) {
    server_.SetReply("/slow", {200, "late", {}, 5.0});
    auto request = WebRequest::Get(server_.Url("/slow"));
    auto operation = request->SendWebRequest();
    engine_.Step();
    Engine::Reset();
    // Reset completes the operation itself; no frame runs between the two lines. Code waiting on
    // it is thus released rather than left hanging.
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebRequestTest, SendingTwiceIsRefused) {
    server_.SetReply("/hello", {200, "hi", {}});
    auto request = Finish(WebRequest::Get(server_.Url("/hello")));
    // A request is good for one send, even after it has finished successfully; another attempt
    // needs a new WebRequest.
    EXPECT_THROW(request->SendWebRequest(), std::logic_error);
}

TEST_F(WebRequestTest, ManyConcurrentRequestsEachGetTheirOwnReply) {
    constexpr int kCount = 40;
    for (int i = 0; i < kCount; ++i) {
        // The delays cycle through 0, 0.05, 0.10 and 0.15 seconds, so replies come back in a
        // different order than the requests went out: item 3 is held back longer than item 4. A
        // mix-up between transfers would show as a wrong reply number.
        server_.SetReply("/item/" + std::to_string(i), {200, "reply " + std::to_string(i), {}, (i % 4) * 0.05});
    }
    std::vector<std::shared_ptr<WebRequestAsyncOperation>> operations;
    for (int i = 0; i < kCount; ++i) {
        auto request = WebRequest::Post(server_.Url("/item/" + std::to_string(i)), "body " + std::to_string(i));
        request->SetTimeout(20);
        // The loop's own request pointer ends with each pass; from here on the request is reached
        // only through the operation's webRequest.
        operations.push_back(request->SendWebRequest());
    }
    ASSERT_TRUE(StepUntil(
        [&] { return std::ranges::all_of(operations, [](const auto& operation) { return operation->isDone(); }); },
        30.0));
    for (int i = 0; i < kCount; ++i) {
        const auto& request = *operations[i]->webRequest;
        EXPECT_EQ(request.result(), WebRequestResult::Success) << i << " " << request.error();
        EXPECT_EQ(request.downloadHandler().text(), "reply " + std::to_string(i));
    }
    EXPECT_EQ(server_.RequestCount(), static_cast<std::size_t>(kCount));
    for (const auto& received : server_.Requests()) {
        // The server logs requests in the order they arrive, which needn't be the order sent, so
        // the body is matched by path: "/item/7" must carry "body 7".
        EXPECT_EQ(received.body, "body " + received.path.substr(std::string("/item/").size()));
    }
}

TEST_F(WebRequestTest, CompletionListenerMayStartTheNextRequest) {
    server_.SetReply("/first", {200, "1", {}});
    server_.SetReply("/second", {200, "2", {}});
    std::shared_ptr<WebRequestAsyncOperation> second;
    auto first = WebRequest::Get(server_.Url("/first"))->SendWebRequest();
    // The listener runs while the first request is being completed, so sending from inside it must
    // not upset that work. Until then second is null, which is why the wait below tests the
    // pointer first.
    first->AddCompleted([&](AsyncOperation&) { second = WebRequest::Get(server_.Url("/second"))->SendWebRequest(); });
    ASSERT_TRUE(StepUntil([&] { return second && second->isDone(); }));
    EXPECT_EQ(second->webRequest->downloadHandler().text(), "2");
}

// The request is taken by value so that the coroutine holds its own reference while suspended; a
// reference parameter could dangle by then. The string behind seen belongs to the caller and must
// outlive the coroutine.
Routine AwaitReply(std::shared_ptr<WebRequest> request, std::string* seen) {
    auto operation = request->SendWebRequest();
    co_await operation;
    *seen = request->downloadHandler().text();
}

TEST_F(WebRequestTest, RoutineAwaitsTheRequest) {
    server_.SetReply("/hello", {200, "from routine", {}});
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::string seen;
    host->StartCoroutine(AwaitReply(WebRequest::Get(server_.Url("/hello")), &seen));
    // A non-empty string is the only sign that the routine has finished, so the reply body must
    // not be empty.
    ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, "from routine");
}

TEST_F(WebRequestTest, QueryAndPathReachTheServer) {
    // The reply is registered under the bare path and still answers the address with a query. The
    // server logs the query separately, without its question mark.
    server_.SetReply("/timezone", {200, "2024-03-04 10:00:00", {}});
    auto request = Finish(WebRequest::Get(server_.Url("/timezone?zone=UTC")));
    EXPECT_EQ(request->downloadHandler().text(), "2024-03-04 10:00:00");
    EXPECT_EQ(server_.Requests()[0].query, "zone=UTC");
}

} // namespace
} // namespace engine
