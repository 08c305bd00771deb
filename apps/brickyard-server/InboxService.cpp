/*
 * Turns the operator's message file into per-user lists and moves message states. Both handlers
 * first get the user id from the guard and stop when it gives none, since it was handed the
 * response too. Messages supplies the parsed file, and Visible joins it with the user's states
 * from the store and filters it; the listing answers that result, while the status handler uses it
 * as the set of messages the user may act on. The file's list is shared under the mutex, and the
 * states are read from the store on each call.
 */
#include "apps/brickyard-server/InboxService.h"

#include "apps/brickyard-server/RequestGuard.h"
#include "apps/brickyard-server/ServerClock.h"
#include "apps/brickyard-server/ServerReply.h"
#include "apps/brickyard-server/ServerStore.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace server {
namespace {

constexpr int kDeleted = 3;

// Takes the whole text or nothing: "12" gives 12, while "12a", " 12", "+12", an empty text and a
// number beyond 64 bits give none. A leading minus is accepted, so callers check ranges
// themselves.
std::optional<std::int64_t> Decimal(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A member read as a number (0 when absent or of another kind).
std::int64_t NumberOf(const engine::Json& message, const char* key) {
    // Only a JSON integer counts: 7 gives 7, but "7" and 7.5 give 0, which InWindow reads as an
    // open bound and Visible as "any game".
    const engine::Json* value = engine::FindMember(message, key);
    return value && value->is_number_integer() ? value->get<std::int64_t>() : 0;
}

std::string TextOf(const engine::Json& message, const char* key) {
    const engine::Json* value = engine::FindMember(message, key);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

// A "sendAll" that is the boolean true settles it; otherwise the user's id must stand in
// "userIds". The ids there are compared as strings, so the entry "42" matches user 42 and the
// number 42 does not.
bool Addressed(const engine::Json& message, std::int64_t userId) {
    const engine::Json* sendAll = engine::FindMember(message, "sendAll");
    if (sendAll && sendAll->is_boolean() && sendAll->get<bool>()) return true;
    const engine::Json* users = engine::FindMember(message, "userIds");
    if (!users || !users->is_array()) return false;
    const std::string id = std::to_string(userId);
    return std::any_of(users->begin(), users->end(), [&](const engine::Json& user) {
        return user.is_string() && user.get_ref<const std::string&>() == id;
    });
}

// Both ends are inclusive, and a bound of 0 or less is open: with first 0 and last 10, the value
// 10 passes and 11 does not; with both 0 everything passes.
bool InWindow(std::int64_t value, std::int64_t first, std::int64_t last) {
    return (first <= 0 || value >= first) && (last <= 0 || value <= last);
}

// The ids of "1,2,3"; none when one of them is not a decimal id.
std::optional<std::vector<std::int64_t>> IdList(const std::string& text) {
    // std::getline yields no empty part after a trailing comma, so "1,2," would otherwise pass as
    // two ids. An empty part elsewhere, as in "1,,2", is caught by Decimal.
    if (text.empty() || text.back() == ',') return std::nullopt;
    std::vector<std::int64_t> ids;
    std::stringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) {
        const std::optional<std::int64_t> id = Decimal(part);
        if (!id) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

} // namespace

InboxService::InboxService(Parts parts, std::string messagesFile, const std::string& sampleFile)
    : parts_(parts), messagesFile_(std::move(messagesFile)) {
    // An existing message file is not overwritten. A failed copy is reported through the error
    // code instead of an exception; without a file, Messages answers its initial empty array.
    std::error_code error;
    if (!std::filesystem::exists(messagesFile_) && std::filesystem::exists(sampleFile))
        std::filesystem::copy_file(sampleFile, messagesFile_, error);
}

// Returns a copy, so callers can walk and change the messages after the mutex is released.
engine::Json InboxService::Messages() {
    std::lock_guard lock(mutex_);
    std::error_code error;
    const auto changed = std::filesystem::last_write_time(messagesFile_, error);
    // loadedTime_ is empty before the first load and equals no time, so the first call reads the
    // file. When the time cannot be read, for instance because the file is gone, the current list
    // stays in use.
    if (error || changed == loadedTime_) return messages_;
    // Set before parsing, so a malformed file is parsed and reported once per change rather than
    // on every request.
    loadedTime_ = changed;
    std::ifstream in(messagesFile_);
    std::stringstream text;
    text << in.rdbuf();
    engine::Result<engine::Json> parsed = engine::ParseJson(text.str());
    if (parsed && parsed.Value().is_array())
        messages_ = std::move(parsed).Value();
    else
        std::fprintf(stderr, "brickyard-server: %s is not a JSON array of messages; keeping the last good list\n",
                     messagesFile_.c_str());
    return messages_;
}

engine::Json InboxService::Visible(std::int64_t userId, const std::optional<ListQuery>& query) {
    const std::int64_t now = parts_.clock.NowMillis();
    const std::map<std::int64_t, int> states = parts_.store.MessageStates(userId);
    engine::Json visible = engine::Json::array();
    // Each message is a copy of its own, which lets the loop rewrite members and move it into the
    // result.
    for (engine::Json message : Messages()) {
        if (!message.is_object()) continue;
        const std::int64_t id = NumberOf(message, "id");
        const auto state = states.find(id);
        // A message without a stored state counts as 0, below the three states a client can set.
        const int status = state == states.end() ? 0 : state->second;
        const std::int64_t gameId = NumberOf(message, "gameId");
        const std::string wanted = TextOf(message, "platform");
        // An empty or absent platform in the message means every platform. A client that sent no
        // usable versionCode has version 0, so it misses any message with a positive
        // versionCodeStart.
        const bool forClient = !query || ((wanted.empty() || wanted == query->platform) &&
                                          InWindow(query->version, NumberOf(message, "versionCodeStart"),
                                                   NumberOf(message, "versionCodeEnd")));
        if ((gameId != 0 && gameId != RequestGuard::kGameId) || !forClient ||
            !InWindow(now, NumberOf(message, "startTime"), NumberOf(message, "endTime")) ||
            !Addressed(message, userId) || status == kDeleted)
            continue;
        // Clients get the content as JSON text whichever way the operator wrote it; a value that
        // is already a string passes unchanged.
        if (const engine::Json* item = engine::FindMember(message, "message"); item && item->is_object())
            message["message"] = engine::WriteJson(*item);
        // Replaces a "status" the file may carry, so the answer holds the user's own state.
        message["status"] = status;
        visible.push_back(std::move(message));
    }
    return visible;
}

void InboxService::MessageBox(const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::int64_t> userId = parts_.guard.User(request, response);
    if (!userId) return;
    const ListQuery query{request.get_param_value("platform"),
                          Decimal(request.get_param_value("versionCode")).value_or(0)};
    ServerReply::Ok(response, Visible(*userId, query));
}

void InboxService::MessageBoxStatus(const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::int64_t> userId = parts_.guard.User(request, response);
    if (!userId) return;
    const std::optional<std::vector<std::int64_t>> ids = IdList(request.get_param_value("messageBoxIds"));
    if (!ids) return ServerReply::Error(response, 400, "messageBoxIds must be decimal ids joined by ','");
    const std::optional<std::int64_t> status = Decimal(request.get_param_value("status"));
    if (!status || *status < 1 || *status > kDeleted)
        return ServerReply::Refuse(response, kReplyInvalidArgument,
                                   "status must be 1 (read), 2 (claimed) or 3 (deleted)");
    // No query is passed because this request is not filtered by platform or version; time window,
    // game, addressee and deletion still apply. An id missing from this map is therefore skipped
    // below.
    std::map<std::int64_t, int> current;
    for (const engine::Json& message : Visible(*userId, std::nullopt))
        current[NumberOf(message, "id")] = static_cast<int>(NumberOf(message, "status"));
    std::string moved;
    for (std::int64_t id : *ids) {
        // States only go up: a claimed message (2) asked to become read (1) is left alone. An id
        // is answered only if the store's raise also succeeds, which covers a state that changed
        // since the map was built.
        const auto found = current.find(id);
        if (found == current.end() || found->second >= *status ||
            !parts_.store.RaiseMessageState(*userId, id, static_cast<int>(*status)))
            continue;
        // Keeps a repeated id from being answered twice: for "7,7" with status 2 the second 7
        // finds 2 >= 2 and is skipped.
        found->second = static_cast<int>(*status);
        moved += (moved.empty() ? "" : ",") + std::to_string(id);
    }
    ServerReply::Ok(response, engine::Json{{"ids", moved}, {"status", *status}});
}

} // namespace server
