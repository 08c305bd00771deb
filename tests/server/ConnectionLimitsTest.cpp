#include "tests/server/ServerFixture.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server::testing {
namespace {

using namespace std::chrono_literals;

// A server with short time-outs, and clients that send too slowly or too much.
class ConnectionLimitsTest : public ServerFixture {
protected:
    ConnectionLimitsTest() {
        options.limits.requestTimeout = 800ms;
        options.limits.ioTimeout = 400ms;
    }
    ~ConnectionLimitsTest() override {
        trickling_ = false;
        if (trickler_.joinable()) trickler_.join();
        for (int socket : slow_) ::close(socket);
    }

    // Clients that begin a request and then send one byte of it every 100 ms, never finishing.
    void StartSlowClients(int count) {
        for (int i = 0; i < count; ++i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            const std::string start = "POST " + Api("user/scoialLogin") + " HTTP/1.1\r\nHost: x\r\n";
            ::send(socket, start.data(), start.size(), MSG_NOSIGNAL);
            slow_.push_back(socket);
        }
        trickler_ = std::thread([this] {
            while (trickling_) {
                for (int socket : slow_) ::send(socket, "X", 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(100ms);
            }
        });
    }

    std::vector<int> slow_;
    std::atomic<bool> trickling_{true};
    std::thread trickler_;
};

TEST_F(ConnectionLimitsTest, SlowClientsTimeOutWithoutBlockingOthers) {
    StartSlowClients(static_cast<int>(options.limits.workers) + 8); // more than there are workers
    httplib::Client other("127.0.0.1", port);
    other.set_read_timeout(6s);
    const auto reply = other.Get(settings.timePath);
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
}

TEST_F(ConnectionLimitsTest, EveryBodyIsCappedChunkedIncluded) {
    const std::string json = R"({"regType":1,"socialId":"big")" + std::string(3 * 1024 * 1024, ' ') + "}";
    struct BodyCase {
        const char* kind;
        bool chunked;
    };
    for (const BodyCase& body : {BodyCase{"announced", false}, BodyCase{"chunked", true}}) {
        SCOPED_TRACE(body.kind);
        httplib::Client sender("127.0.0.1", port);
        httplib::Result reply =
            body.chunked ? sender.Post(
                               Api("user/scoialLogin"), {{"gameid", "1084"}},
                               [&json](std::size_t offset, httplib::DataSink& sink) {
                                   const std::size_t piece = std::min<std::size_t>(64 * 1024, json.size() - offset);
                                   sink.write(json.data() + offset, piece);
                                   if (offset + piece == json.size()) sink.done();
                                   return true;
                               },
                               "application/json")
                         : sender.Post(Api("user/scoialLogin"), {{"gameid", "1084"}}, json, "application/json");
        EXPECT_TRUE(!reply || reply->status != 200) << reply->body.substr(0, 200);
    }
    EXPECT_EQ(Login("after").userId, 1); // nothing was taken, and the server goes on
}

} // namespace
} // namespace server::testing
