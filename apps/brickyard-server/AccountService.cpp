/*
 * Each handler starts by asking parts_.guard for what the request proves: a login body, a user id
 * or a checked message. An empty result ends the handler at once, with the response as the guard
 * left it. After that the handler works through the store, profiles or tokens and answers through
 * ServerReply. Login hands out the token, and its order of limiter, secret and account matters.
 * SocialUserData reads back the profile that UpdateInfo put in.
 */
#include "apps/brickyard-server/AccountService.h"

#include "apps/brickyard-server/DeviceSecrets.h"
#include "apps/brickyard-server/LoginLimiter.h"
#include "apps/brickyard-server/ProfileBook.h"
#include "apps/brickyard-server/RankingService.h"
#include "apps/brickyard-server/RequestGuard.h"
#include "apps/brickyard-server/ServerClock.h"
#include "apps/brickyard-server/ServerReply.h"
#include "apps/brickyard-server/ServerStore.h"
#include "apps/brickyard-server/SessionTokens.h"
#include "engine/text/Base64.h"
#include "engine/text/Crypto.h"
#include "game/core/records/JsonRecord.h"
#include "game/net/ChangePlayerInfo.h"
#include "game/net/ChangePlayerInfoReq.h"
#include "game/net/GetSocialUserData.h"
#include "game/net/GetSocialUserDataReq.h"
#include "game/net/PlayerRegistrationData.h"
#include "game/net/PlayerRegistrationReq.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>

namespace server {
namespace {

// A body that does not convert to T gives a default T, not an error, so handlers have to check for
// themselves the fields they cannot do without, as Login does with socialId.
template <class T>
T Read(const engine::Json& body) {
    return Game::JsonRecord::FromJson<T>(body).value_or(T{});
}

// "yyyy-MM-dd'T'HH:mm:ss.fff+00:00" of a UTC time.
std::string IsoTime(std::int64_t millis) {
    using namespace std::chrono;
    const sys_time<milliseconds> time{milliseconds{millis}};
    // floor rounds towards the earlier day, so the time of day below is not negative even for a
    // time before 1970. For example, 90061007 ms is day 1 plus 3661007 ms, which prints as
    // 1970-01-02T01:01:01.007+00:00.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    // A four-digit year takes 29 characters and the closing null.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03d+00:00", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

} // namespace

void AccountService::Login(const httplib::Request& request, httplib::Response& response) {
    const std::optional<engine::Json> body = parts_.guard.Login(request, response);
    if (!body) return;
    // Asked after the guard, so a request the guard turns down never gets here, while a login with
    // an empty socialId or a wrong secret does.
    if (!parts_.logins.Take())
        return ServerReply::Refuse(response, kReplyTooManyLogins, "too many logins, try again later");
    const Game::PlayerRegistrationReq login = Read<Game::PlayerRegistrationReq>(*body);
    if (login.socialId.empty()) return ServerReply::Refuse(response, kReplyInvalidArgument, "empty socialId");
    // An identity is bound to the device of its first login (an unbound one on this login).
    const IdentityRecord identity = parts_.store.Identity(login.regType, login.socialId);
    // This must come before the account is looked up or made, so that a refused login creates
    // none. For an unbound identity the call has already stored the hash of a new secret when it
    // returns.
    const DeviceSecrets::Admission admission = parts_.secrets.Admit(login.regType, login.socialId, identity.secretHash,
                                                                    request.get_header_value(kSecretHeader));
    if (!admission.admitted)
        return ServerReply::Refuse(response, kReplyUnauthorized, "the device secret of this login does not match");
    // Starts from the identity read above. Without a user id there, FindOrCreateAccount gets the
    // address of the flag, so oldUserFlag below goes by what that call reports.
    bool existed = identity.userId.has_value();
    const std::int64_t userId =
        existed ? *identity.userId : parts_.store.FindOrCreateAccount(login.regType, login.socialId, &existed);
    Game::PlayerRegistrationData account;
    // Name and icon are echoed from the request, not read from the stored profile.
    account.name = login.name;
    account.id = static_cast<std::int32_t>(userId);
    account.userId = static_cast<std::int32_t>(userId);
    account.head_id = login.icon;
    account.token = parts_.tokens.Issue(userId);
    account.oldUserFlag = existed ? 1 : 0;
    engine::Json data = Game::JsonRecord::ToJson(account);
    // Present only when this login bound the identity. The store holds just the hash, so the
    // secret cannot be read back for a later answer.
    if (admission.newSecret) data[kSecretMember] = *admission.newSecret;
    ServerReply::Ok(response, std::move(data));
}

void AccountService::InitUserData(const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::int64_t> userId = parts_.guard.User(request, response);
    if (!userId) return;
    // The body is undone in three steps: Base64 to cipher bytes, DES-CBC to plain bytes, then text
    // to JSON. A step that fails passes its error on, so the 400 answer below names the first
    // failure.
    const auto cipher = engine::crypto::Base64Decode(request.body);
    const auto plain = cipher ? engine::crypto::DesCbcDecrypt(engine::crypto::AsBytes(settings_.desKey),
                                                              engine::crypto::AsBytes(settings_.desIv), cipher.Value())
                              : engine::Result<engine::crypto::Bytes>::Fail(cipher.Error());
    const engine::Result<engine::Json> data = plain ? engine::ParseJson(engine::crypto::ToText(plain.Value()))
                                                    : engine::Result<engine::Json>::Fail(plain.Error());
    // JSON that parses but is an array, a number or another non-object is refused too.
    if (!data || !data.Value().is_object())
        return ServerReply::Error(response, 400,
                                  "the body is not enciphered user data: " + (data ? "not an object" : data.Error()));
    // Checked after decoding, so a malformed body answers 400 even for a user who already has
    // data.
    if (parts_.store.UserData(*userId))
        return ServerReply::Refuse(response, kReplyAlreadyInitialised, "user data already initialised");
    // Stores the parsed JSON written out again, not the text as the client formatted it.
    parts_.store.PutUserData(*userId, engine::WriteJson(data.Value()));
    ServerReply::Ok(response, "");
}

void AccountService::ResetUserData(const httplib::Request& request, httplib::Response& response) {
    const std::optional<CheckedMessage> message = parts_.guard.Message(request, response);
    if (!message) return;
    // The user id comes from the checked message, not from a field read here. With the data gone,
    // InitUserData takes an upload from this user again.
    parts_.store.DeleteUserData(message->userId);
    ServerReply::Ok(response, "");
}

void AccountService::UpdateInfo(const httplib::Request& request, httplib::Response& response) {
    const std::optional<CheckedMessage> message = parts_.guard.Message(request, response);
    if (!message) return;
    const Game::ChangePlayerInfoReq change = Read<Game::ChangePlayerInfoReq>(message->body);
    // The ranking figures are the base, and the request's own name, icon, frame and background
    // then overwrite the ones inside rankData.
    Game::UserRankingData figures = change.rankData;
    figures.name = change.userName;
    figures.icon = change.icon;
    figures.frame = change.frame;
    figures.background = change.background;
    // One reading of the clock serves both the check of the figures and the profile's update time,
    // so the two agree.
    const std::int64_t now = parts_.clock.NowMillis();
    parts_.profiles.Put(message->userId, parts_.ranking.CheckedFigures(message->userId, figures, now), now);
    // Echoes the four values as requested, not the figures that CheckedFigures returned.
    ServerReply::Ok(response, Game::JsonRecord::ToJson(Game::ChangePlayerInfo{change.userName, change.icon,
                                                                              change.frame, change.background}));
}

void AccountService::SocialUserData(const httplib::Request& request, httplib::Response& response) {
    const std::optional<CheckedMessage> message = parts_.guard.Message(request, response);
    if (!message) return;
    const Game::GetSocialUserDataReq query = Read<Game::GetSocialUserDataReq>(message->body);
    Game::GetSocialUserData answer;
    // Stays "0", with the other fields at their defaults, both when no account matches and when
    // the account has no profile yet.
    answer.userId = "0";
    const std::optional<std::int64_t> owner = parts_.store.FindAccount(query.socialType, query.socialId);
    if (const std::optional<PublicProfile> profile = owner ? parts_.profiles.Find(*owner) : std::nullopt) {
        const Game::UserRankingData& figures = profile->figures;
        answer.userId = std::to_string(*owner);
        answer.playerIcon = figures.icon;
        // The profile's frame goes out under the name playerBanner.
        answer.playerBanner = figures.frame;
        answer.playerBackground = figures.background;
        answer.nickName = figures.name;
        answer.lv = figures.level;
        answer.totalLikeCount = figures.allLike;
        answer.getSetCount = figures.getSet;
        answer.completeSetCount = figures.finishSet;
        answer.completeThemeCount = figures.finishTheme;
        answer.updateTimeStamp = IsoTime(profile->updatedMillis);
    }
    ServerReply::Ok(response, Game::JsonRecord::ToJson(answer));
}

} // namespace server
