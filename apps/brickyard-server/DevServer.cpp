/*
 * Builds the server's shared parts and services, routes HTTP paths to them and runs the HTTP loop
 * on a thread of its own. DevServer only forwards to Impl. The constructor does all the wiring,
 * Start binds the port and starts the loop, and Stop ends the loop and joins the thread. A request
 * meets the fault injector first and then its route; the error and exception handlers shape the
 * answers that no service wrote.
 */
#include "apps/brickyard-server/DevServer.h"

#include "apps/brickyard-server/AccountService.h"
#include "apps/brickyard-server/BandwidthCap.h"
#include "apps/brickyard-server/DeviceSecrets.h"
#include "apps/brickyard-server/FaultInjector.h"
#include "apps/brickyard-server/GuardedHttpServer.h"
#include "apps/brickyard-server/InboxService.h"
#include "apps/brickyard-server/LoginLimiter.h"
#include "apps/brickyard-server/PlayLimits.h"
#include "apps/brickyard-server/ProfileBook.h"
#include "apps/brickyard-server/RankingService.h"
#include "apps/brickyard-server/RequestGuard.h"
#include "apps/brickyard-server/ServerClock.h"
#include "apps/brickyard-server/ServerReply.h"
#include "apps/brickyard-server/ServerStore.h"
#include "apps/brickyard-server/SessionTokens.h"
#include "apps/brickyard-server/StoreService.h"
#include "brickyard/ContentDir.h"

#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace server {

// Owns everything the server needs. The services work on the same store, guard and clock by
// reference, so an Impl must stay where it was built.
class DevServer::Impl {
public:
    Impl(const ServerOptions& options, const ServerSettings& settings)
        : options_(options), settings_(settings), store_(options.dataDir), tokens_(store_), profiles_(store_),
          guard_(tokens_), faults_(options.delayMillis, options.failureRate, options.seed),
          limits_(std::string(BRICKYARD_CONTENT_DIR) + "/Resources/Table"), secrets_(store_), logins_(clock_),
          ranking_({store_, profiles_, guard_, clock_, limits_}),
          accounts_({store_, tokens_, profiles_, guard_, clock_, secrets_, logins_, ranking_}, settings),
          shop_({store_, guard_, clock_}, settings.storeReceiptKey),
          inbox_({store_, guard_, clock_}, options.messagesFile,
                 std::string(BRICKYARD_CONTENT_DIR) + "/server/messages.json"),
          http_(options.limits) {
        // The services were given clock_ itself, so they see this offset, and also changes made
        // later through clock().
        clock_.SetOffsetSeconds(options.clockOffsetSeconds);
        // Headers and body go out as separate writes; without this each answer waits for a delayed ACK.
        http_.set_tcp_nodelay(true);
        // Runs before routing, so injected trouble also hits the time path and the downloads.
        // Handled ends the request here, and no service sees it; Unhandled lets it go on to its
        // route.
        http_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
            // Strike also sleeps the configured delay, so it has to be called even when the
            // failure rate is 0.
            if (!faults_.Strike()) return httplib::Server::HandlerResponse::Unhandled;
            ServerReply::Error(response, 503, "failure injected by --failure-rate");
            return httplib::Server::HandlerResponse::Handled;
        });
        http_.set_error_handler([](const httplib::Request&, httplib::Response& response) { Explain(response); });
        // An exception that escapes a handler becomes a 500 answer with its text.
        http_.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
            ServerReply::Error(response, 500, "server error: " + What(error));
        });
        // Comes last because the routes refer to the finished services. It throws when a folder
        // cannot be served, and then construction fails.
        Route();
    }

    // The two bind calls report differently: one gives the port it found, the other only success.
    // Both are brought to one number, so Start(0) returns the port chosen, Start(8080) returns
    // 8080, and a failure is below 0.
    int Start(int port) {
        const int bound =
            port == 0 ? http_.bind_to_any_port("127.0.0.1") : (http_.bind_to_port("127.0.0.1", port) ? port : -1);
        if (bound < 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
        port_ = bound;
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        // The socket already listens; waiting for the loop makes a Stop right after Start safe.
        while (!http_.is_running()) std::this_thread::yield();
        return bound;
    }

    void Stop() {
        // Stopping makes listen_after_bind return, so the join can finish. The joinable test lets
        // Stop run twice or without a Start, as happens when the destructor calls it again.
        http_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int port() const { return port_; }
    ServerClock& clock() { return clock_; }
    ServerStore& store() { return store_; }
    RankingService& ranking() { return ranking_; }

private:
    template <class Service>
    using Handler = void (Service::*)(const httplib::Request&, httplib::Response&);

    // An exception_ptr cannot be looked into directly, so the error is thrown again and caught by
    // type.
    static std::string What(std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& caught) {
            return caught.what();
        } catch (...) {
            return "unknown";
        }
    }

    // Gives the library's own error answers (unknown path, body too large) the envelope.
    static void Explain(httplib::Response& response) {
        // An answer that already has a body, such as a service's refusal or the injected 503, is
        // kept as it is.
        if (!response.body.empty()) return;
        // The library's 413 reaches the client as a 400 in the envelope.
        if (response.status == 413) return ServerReply::Error(response, 400, "the request body is over 1 MB");
        if (response.status == 404) return ServerReply::Error(response, 404, "no such path");
        ServerReply::Error(response, response.status, "request refused");
    }

    void Route() {
        // Answers plain text without the envelope and without asking the guard, so a client needs
        // no token for it.
        http_.Get(settings_.timePath, [this](const httplib::Request&, httplib::Response& response) {
            ServerReply::Text(response, clock_.NowText());
        });
        const std::string api = settings_.apiPrefix;
        Post(api + "user/scoialLogin", accounts_, &AccountService::Login);
        Post(api + "api/initUserData", accounts_, &AccountService::InitUserData);
        Post(api + "user/resetUserData", accounts_, &AccountService::ResetUserData);
        Post(api + "user/updateInfo", accounts_, &AccountService::UpdateInfo);
        Post(api + "fenbrask/user/getSocialUserData", accounts_, &AccountService::SocialUserData);
        Post(api + "store/purchase", shop_, &StoreService::Purchase);
        Post(api + "store/verifyReceipt", shop_, &StoreService::VerifyReceipt);
        Post(api + "rank/addRank", ranking_, &RankingService::AddRank);
        Post(api + "rank/selectRankDay", ranking_, &RankingService::SelectRankDay);
        Post(api + "user/queryRankData", ranking_, &RankingService::QueryRankData);
        // The library matches the whole path, so the forms with and without the final slash are
        // registered separately.
        for (const char* list : {"config/messageBox", "config/messageBox/"})
            Get(api + list, inbox_, &InboxService::MessageBox);
        Get(api + "config/messageBox/messageBoxStatus", inbox_, &InboxService::MessageBoxStatus);
        // The folder must exist before it is mounted, because the library refuses to mount a
        // missing one.
        std::filesystem::create_directories(options_.filesDir);
        if (!http_.set_mount_point(settings_.downloadPrefix, options_.filesDir))
            throw std::runtime_error("cannot serve the folder " + options_.filesDir);
        // Up to three folders share one prefix, and the library tries them in the order mounted: a
        // file in filesDir hides one of the same name in packagesDir, which in turn hides a
        // sample. A missing packages folder is skipped, but one that exists and cannot be mounted
        // is an error.
        if (!options_.packagesDir.empty() && std::filesystem::is_directory(options_.packagesDir) &&
            !http_.set_mount_point(settings_.downloadPrefix, options_.packagesDir))
            throw std::runtime_error("cannot serve the folder " + options_.packagesDir);
        // Sample downloads shipped with the content (the avatar videos).
        const std::string samples = std::string(BRICKYARD_CONTENT_DIR) + "/server/files";
        if (std::filesystem::is_directory(samples) && !http_.set_mount_point(settings_.downloadPrefix, samples))
            throw std::runtime_error("cannot serve the folder " + samples);
        // The library calls this handler only for files from the mounted folders, so API answers
        // are not slowed. At 0 no cap is set, which also keeps BandwidthCap from dividing by a
        // zero rate. A setting of 64 gives 65536 bytes a second.
        if (options_.bandwidthKilobytes > 0)
            http_.set_file_request_handler(
                [cap = BandwidthCap(options_.bandwidthKilobytes * 1024)](
                    const httplib::Request&, httplib::Response& response) { cap.Apply(response); });
    }

    template <class Service>
    static httplib::Server::Handler Bound(Service& service, Handler<Service> handler) {
        // Holds the service by reference, so the service has to outlive http_, which keeps the
        // handler.
        return [&service, handler](const httplib::Request& request, httplib::Response& response) {
            (service.*handler)(request, response);
        };
    }
    template <class Service>
    void Post(const std::string& path, Service& service, Handler<Service> handler) {
        http_.Post(path, Bound(service, handler));
    }
    template <class Service>
    void Get(const std::string& path, Service& service, Handler<Service> handler) {
        http_.Get(path, Bound(service, handler));
    }

    // Members are built in this order, whatever the order of the initialiser list, and destroyed
    // in reverse. Each part must therefore stand below the ones it refers to: tokens_ below
    // store_, accounts_ below ranking_, and http_ below the services its handlers call.
    ServerOptions options_;
    ServerSettings settings_;
    ServerClock clock_;
    ServerStore store_;
    SessionTokens tokens_;
    ProfileBook profiles_;
    RequestGuard guard_;
    FaultInjector faults_;
    PlayLimits limits_;
    DeviceSecrets secrets_;
    LoginLimiter logins_;
    RankingService ranking_;
    AccountService accounts_;
    StoreService shop_;
    InboxService inbox_;
    GuardedHttpServer http_;
    std::thread thread_;
    // Stays 0 until Start has bound a port, so Origin is of use only after that.
    int port_ = 0;
};

DevServer::DevServer(const ServerOptions& options, const ServerSettings& settings)
    : impl_(std::make_unique<Impl>(options, settings)) {}

// The thread must be joined before Impl goes, since destroying a joinable std::thread ends the
// process.
DevServer::~DevServer() { Stop(); }

int DevServer::Start(int port) { return impl_->Start(port); }

void DevServer::Stop() { impl_->Stop(); }

std::string DevServer::Origin() const { return "http://127.0.0.1:" + std::to_string(impl_->port()); }

ServerClock& DevServer::clock() { return impl_->clock(); }

ServerStore& DevServer::store() { return impl_->store(); }

RankingService& DevServer::ranking() { return impl_->ranking(); }

} // namespace server
