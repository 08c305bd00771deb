#pragma once

#include "apps/brickyard-server/ServerSettings.h"

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace server {

class DeviceSecrets;
class LoginLimiter;
class ProfileBook;
class RankingService;
class RequestGuard;
class ServerClock;
class ServerStore;
class SessionTokens;

// Accounts and their data: the login that issues the token ("user/scoialLogin"), the first-run
// upload ("api/initUserData"), the data reset ("user/resetUserData"), the profile upload
// ("user/updateInfo") and the social account query ("fenbrask/user/getSocialUserData").
class AccountService {
public:
    struct Parts {
        ServerStore& store;
        SessionTokens& tokens;
        ProfileBook& profiles;
        const RequestGuard& guard;
        const ServerClock& clock;
        DeviceSecrets& secrets;
        LoginLimiter& logins;
        RankingService& ranking;
    };
    // The login's request header with the device secret, and the member of the login's answer
    // that gives a new identity its secret.
    static constexpr const char* kSecretHeader = "devicesecret";
    static constexpr const char* kSecretMember = "deviceSecret";

    AccountService(Parts parts, const ServerSettings& settings) : parts_(parts), settings_(settings) {}

    // Finds or creates the account of the login identity and answers its id and a new token; a
    // login of a bound identity without its device secret, or past the login rate, changes nothing.
    void Login(const httplib::Request& request, httplib::Response& response);
    // Keeps the deciphered user data of the first upload; a later upload answers 63.
    void InitUserData(const httplib::Request& request, httplib::Response& response);
    // Drops the user's uploaded data.
    void ResetUserData(const httplib::Request& request, httplib::Response& response);
    // Replaces the user's public profile with the figures the server takes (RankingService::CheckedFigures).
    void UpdateInfo(const httplib::Request& request, httplib::Response& response);
    // Answers the public figures of the account a social identity logs into ("0" when none).
    void SocialUserData(const httplib::Request& request, httplib::Response& response);

private:
    Parts parts_;
    ServerSettings settings_;
};

} // namespace server
