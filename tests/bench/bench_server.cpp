// Development server: "rank/selectRankDay" pages of a board of N ranked users asked by 16
// concurrent loopback clients (goal: over 5,000 requests per second), beside a static file of the
// same size served by the same server; and a device's repeated login beside a request of the same
// server that does one SQLite update ("user/resetUserData"). Each reports requests per second and
// the p99 latency.
#include "apps/brickyard-server/AccountService.h"
#include "apps/brickyard-server/DevServer.h"
#include "apps/brickyard-server/RankingService.h"
#include "apps/brickyard-server/ServerClock.h"
#include "apps/brickyard-server/ServerOptions.h"
#include "apps/brickyard-server/ServerSettings.h"
#include "brickyard/ContentDir.h"
#include "engine/text/Json.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kClients = 16;
constexpr int kRequestsPerClient = 500;
constexpr const char* kStaticFile = "/bench/page.json";

struct LoggedIn {
    std::string device;
    std::string userId;
    std::string token;
    std::string secret; // the device secret its first login handed out
};

// One server on a fresh data folder with `users` ranked users on today's board, and one logged-in
// player per client. Kept for the whole run, so both benchmarks ask the same server.
class BenchServer {
public:
    explicit BenchServer(int users) {
        std::string pattern = (fs::temp_directory_path() / "brickyard-bench-server-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        server::ServerOptions options;
        options.dataDir = folder_.string();
        options.filesDir = (folder_ / "files").string();
        options.messagesFile = (folder_ / "messages.json").string();
        settings_ = server::ServerSettings::Load(std::string(BRICKYARD_CONTENT_DIR) + "/settings/build.json");
        server_ = std::make_unique<server::DevServer>(options, settings_);
        Rank(users);
        port_ = server_->Start(0);
        for (int client = 0; client < kClients; ++client) players_.push_back(Login("bench-" + std::to_string(client)));
        WriteStaticFile(options.filesDir);
    }
    ~BenchServer() {
        server_.reset();
        fs::remove_all(folder_);
    }

    int port() const { return port_; }
    // Lets the server's login limiter refill at every look at the clock, which then runs ahead.
    void LiftLoginLimit() {
        auto ticks = std::make_shared<std::atomic<std::int64_t>>(server_->clock().NowMillis());
        server_->clock().SetSource([ticks] { return ticks->fetch_add(1000); });
    }
    const server::ServerSettings& settings() const { return settings_; }
    const LoggedIn& player(int client) const { return players_[static_cast<std::size_t>(client)]; }

private:
    void Rank(int users) {
        const std::int64_t now = server_->clock().NowMillis();
        std::vector<server::LikeGain> gains;
        std::mt19937 random(7);
        for (int user = 1; user <= users; ++user)
            for (const server::LikeGain& gain :
                 server::RankingService::GainsOf(100000 + user, random() % 10000 + 1, now - user))
                gains.push_back(gain);
        server_->ranking().AddGains(gains);
    }
    LoggedIn Login(const std::string& device) {
        httplib::Client client("127.0.0.1", port_);
        auto reply = client.Post(settings_.apiPrefix + "user/scoialLogin", {{"gameid", "1084"}},
                                 R"({"regType":1,"socialId":")" + device + "\"}", "application/json");
        if (!reply || reply->status != 200) std::abort();
        const engine::Json data = engine::ParseJson(reply->body).Value()["data"];
        return {device, std::to_string(data["userId"].get<std::int64_t>()), data["token"].get<std::string>(),
                data[server::AccountService::kSecretMember].get<std::string>()};
    }
    // A file as large as a page answer, so that both measure the same bytes.
    void WriteStaticFile(const std::string& filesDir) {
        httplib::Client client("127.0.0.1", port_);
        auto page = client.Post(settings_.apiPrefix + "rank/selectRankDay", Headers(players_.front()),
                                R"({"type":1,"page":1})", "application/json");
        if (!page || page->status != 200) std::abort();
        fs::create_directories(filesDir + "/bench");
        std::ofstream(filesDir + kStaticFile) << page->body;
    }

public:
    static httplib::Headers Headers(const LoggedIn& player) {
        return {
            {"gameid", "1084"},     {"userid", player.userId},      {"channel", "2"},
            {"svrversion", "1"},    {"timestamp", "1709546400000"}, {"uuid", "0b6c3c1e-0000-4000-8000-000000000001"},
            {"token", player.token}};
    }

private:
    fs::path folder_;
    server::ServerSettings settings_;
    std::unique_ptr<server::DevServer> server_;
    int port_ = 0;
    std::vector<LoggedIn> players_;
};

BenchServer& Server(int users) {
    static std::unique_ptr<BenchServer> shared;
    static int sharedUsers = -1;
    if (sharedUsers != users) {
        shared.reset();
        shared = std::make_unique<BenchServer>(users);
        sharedUsers = users;
    }
    return *shared;
}

// One request of client `client` (its own connection); true when it was answered with 200.
using Request = std::function<bool(httplib::Client&, int client, std::mt19937& random)>;

// Runs kClients threads of kRequestsPerClient requests each; sets the time, requests per second and p99.
void Load(benchmark::State& state, BenchServer& bench, const Request& request) {
    std::vector<double> latencies;
    std::int64_t failures = 0;
    double seconds = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> perClient(kClients);
        std::vector<std::int64_t> failed(kClients, 0);
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> clients;
        for (int client = 0; client < kClients; ++client) {
            clients.emplace_back([&, client] {
                httplib::Client http("127.0.0.1", bench.port());
                http.set_keep_alive(true);
                http.set_tcp_nodelay(true);
                std::mt19937 random(static_cast<std::uint32_t>(client + 1));
                for (int i = 0; i < kRequestsPerClient; ++i) {
                    const auto sent = std::chrono::steady_clock::now();
                    if (!request(http, client, random)) ++failed[static_cast<std::size_t>(client)];
                    perClient[static_cast<std::size_t>(client)].push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
                }
            });
        }
        for (std::thread& client : clients) client.join();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        for (int client = 0; client < kClients; ++client) {
            latencies.insert(latencies.end(), perClient[static_cast<std::size_t>(client)].begin(),
                             perClient[static_cast<std::size_t>(client)].end());
            failures += failed[static_cast<std::size_t>(client)];
        }
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["requests_per_s"] = static_cast<double>(latencies.size()) / seconds;
    state.counters["p99_ms"] = latencies.empty() ? 0.0 : latencies[latencies.size() * 99 / 100];
    state.counters["failed"] = static_cast<double>(failures);
}

void BM_SelectRankDayPages(benchmark::State& state) {
    BenchServer& bench = Server(static_cast<int>(state.range(0)));
    const std::string path = bench.settings().apiPrefix + "rank/selectRankDay";
    Load(state, bench, [&](httplib::Client& http, int client, std::mt19937& random) {
        const int page = static_cast<int>(random() % 100) + 1;
        auto reply = http.Post(path, BenchServer::Headers(bench.player(client)),
                               R"({"type":1,"page":)" + std::to_string(page) + "}", "application/json");
        return reply && reply->status == 200;
    });
}

// Baseline: a static file of the page's size from the same server.
void BM_StaticFile(benchmark::State& state) {
    BenchServer& bench = Server(static_cast<int>(state.range(0)));
    const std::string path = bench.settings().downloadPrefix + kStaticFile;
    Load(state, bench, [&](httplib::Client& http, int, std::mt19937&) {
        auto reply = http.Get(path);
        return reply && reply->status == 200;
    });
}

// The same device logging in again (its secret in the header): a new token for its account.
void BM_RepeatedLogin(benchmark::State& state) {
    BenchServer& bench = Server(static_cast<int>(state.range(0)));
    bench.LiftLoginLimit();
    const std::string path = bench.settings().apiPrefix + "user/scoialLogin";
    Load(state, bench, [&](httplib::Client& http, int client, std::mt19937&) {
        const LoggedIn& player = bench.player(client);
        auto reply = http.Post(path, {{"gameid", "1084"}, {server::AccountService::kSecretHeader, player.secret}},
                               R"({"regType":1,"socialId":")" + player.device + "\"}", "application/json");
        return reply && reply->status == 200 && reply->body.find("\"token\"") != std::string::npos;
    });
}

// Baseline: a request of the same server that checks the token and does one SQLite update.
void BM_OneUpdateRequest(benchmark::State& state) {
    BenchServer& bench = Server(static_cast<int>(state.range(0)));
    const std::string path = bench.settings().apiPrefix + "user/resetUserData";
    Load(state, bench, [&](httplib::Client& http, int client, std::mt19937&) {
        auto reply = http.Post(path, BenchServer::Headers(bench.player(client)), "{}", "application/json");
        return reply && reply->status == 200;
    });
}

BENCHMARK(BM_StaticFile)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SelectRankDayPages)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
// The login runs the server clock ahead, so it comes last.
BENCHMARK(BM_OneUpdateRequest)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RepeatedLogin)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
