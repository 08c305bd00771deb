#pragma once

#include "engine/core/Routine.h"
#include "game/core/Singleton.h"
#include "game/core/types/RewardItem.h"
#include "game/tasks/MessageData.h"
#include "game/tasks/MessageItem.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// The mailbox of server messages: fetches the player's list from the game server, keeps it in
// memory with a saved state per message, sends read, claim and delete changes and applies what
// the server confirms (rewards, data repairs, removals), telling the open windows by events.
class InboxMgr : public Singleton<InboxMgr> {
public:
    using ReplyHandler = std::function<void(const std::string& text, bool ok)>;
    // Told whether a status request was confirmed and applied (false: failed, refused or nothing moved).
    using StatusDone = std::function<void(bool applied)>;

    static constexpr int kRequestTimeoutSeconds = 15;

    void Init();
    // Puts the module's main-screen entries and red-dot counts in their registry (again).
    static void RegisterScreenEntries();

    // Asks for the message list when the mail module is open; `notify` raises GET_ALL_MESSAGE on the reply.
    void RequestAllMessages(bool notify);
    // Sends a status change (1 read, 2 claim or apply, 3 delete) for ids joined by ",".
    void RequestChangeMessageStatus(const std::string& ids, int status, StatusDone onDone = nullptr);
    void OnMessagesReply(const std::string& text, bool ok);
    // Applies a confirmed status change; true when the reply confirmed at least one id.
    bool OnStatusReply(const std::string& text, bool ok);

    MessageData* FindMessage(int id);
    // The state of a listed message, or the saved one when it is no longer listed.
    int GetMessageState(int id) const;
    // Saves a message's state; raises nothing.
    void SetMessageState(int id, int state);
    bool IsRewardDone(int id);
    bool HasNewMessage() const;
    std::vector<int> GetDeletableMessageIds() const;
    std::vector<int> GetClaimableMessageIds() const;
    // Opens "InBoxUI" on the first unread automatic message; false when there is none.
    bool TryAutoPopInbox();
    // The list, newest first (sorted in place).
    std::vector<MessageData>& GetSortedMessages();
    // Removes the first message of each id of the ","-joined text.
    void RemoveMessages(const std::string& ids);
    // Grants a message's entries, appending the shown ones, and saves it as claimed.
    void ClaimMessageRewards(int id, std::vector<RewardItem>& shown);
    // Writes a repair message's entries into the store, reloads the player model, saves it as applied.
    void ApplyRepairData(int id);
    void ShowClaimedRewards(const std::vector<RewardItem>& shown);

    static bool CompareNewestFirst(const MessageData& a, const MessageData& b);
    static bool CompareAutoPop(const MessageData& a, const MessageData& b);
    static int GetLanguageCode(const std::string& languageCode);
    static std::string BuildListUrl(long long userId, const std::string& languageCode);
    static std::string BuildStatusUrl(const std::string& ids, int status);
    // The saved-state key "{user}_MessageState_{id}".
    static std::string StateKey(long long userId, int id);
    // The decimal numbers of a text split at `separator`; other pieces are left out.
    static std::vector<int> SplitInts(const std::string& text, char separator);

    std::vector<MessageData> messages;
    bool notifyOnReply = false;

private:
    static bool IsMailOpen();
    static long long UserId();
    int SavedState(int id) const;
    void ClaimEntry(int code, const std::string& value, std::vector<RewardItem>& shown);
    // Acts on one confirmed id by the message's type; false when it was skipped.
    bool ApplyStatus(int id, int status, const std::string& ids, std::vector<RewardItem>& shown);
    void SendGet(const std::string& url, ReplyHandler handler);
    static engine::Routine GetRoutine(std::string url, ReplyHandler handler);
};

} // namespace Game
