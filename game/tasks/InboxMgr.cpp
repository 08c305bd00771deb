/*
 * Keeps the mailbox list in step with the game server and grants what confirmed claims carry.
 * Requests leave through SendGet as a coroutine; the reply text comes back to OnMessagesReply,
 * which replaces `messages`, or to OnStatusReply, which passes the confirmed ids one by one to
 * ApplyStatus. The list lives in memory, while the read or claimed state of a message sits in
 * UserDataManager under a key that includes the user id, so it outlasts a reload of the list. The
 * list has to be fetched before a status reply can act, because an id that is not in `messages` is
 * skipped. Windows learn of changes through events sent by UIMgr.
 */
#include "game/tasks/InboxMgr.h"

#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Format.h"
#include "game/core/CallLog.h"
#include "game/core/GameHost.h"
#include "game/core/GiftOffers.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/records/JsonRecord.h"
#include "game/core/types/GameEventId.h"
#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/utils/LogMask.h"
#include "game/core/window/UIMgr.h"
#include "game/net/NetWorkManager.h"
#include "game/net/PlayerDataAccess.h"
#include "game/net/ServerUrls.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerDataKeys.h"
#include "game/save/PlayerMgr.h"
#include "game/tasks/MessageReadState.h"
#include "game/tasks/TaskMgr.h"
#include "game/ui/PlayerGetRewardUI.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Game {

namespace {

// kRead and kClaim are status values, as sent to and confirmed by the server; kRepairType and
// kRewardType are values of MessageItem::type. The two sets overlap in range but must not be
// mixed.
constexpr int kRead = 1;
constexpr int kClaim = 2;
constexpr int kRepairType = 4;
constexpr int kRewardType = 3;

// Accepts a text only when all of it is one int: "12" gives 12 and "-3" gives -3, while "", "12a",
// " 12" and a number too large for int give nullopt.
std::optional<int> Decimal(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Without a UIMgr the event is dropped, not queued.
void Raise(GameEventId id, const std::any& arg = {}) {
    if (UIMgr* ui = UIMgr::Instance()) ui->SendEvent(id, arg);
}

UIObject* Open(const std::string& name, const std::any& param = {}) {
    return UIMgr::Instance() ? UIMgr::Instance()->Open(name, param) : nullptr;
}

void ShowClaimToast() { Open("GameHintOneBtnUI", LocalizationMgr::GetText("claim_toast")); }

bool HasEntries(const std::optional<MessageItem>& item) { return item && !item->items.empty(); }

} // namespace

void InboxMgr::RegisterScreenEntries() {
    MainScreenEntry entry;
    entry.name = "MailBtn";
    entry.slot = 1;
    entry.type = EntranceType::Mail;
    entry.icon = "ui_tips";
    entry.label = "Mail";
    entry.tips = {RedTipType::Mail};
    entry.window = "InBoxUI";
    // The callbacks below capture nothing and look their singletons up when called, so the
    // registry holds no pointer that could outlive a manager.
    entry.shownWhen = [] {
        PlayerMgr* player = PlayerMgr::Instance();
        return std::optional<bool>(player && player->IsModuleOpen(ModuleId::Mail));
    };
    MainScreenEntries::Add(std::move(entry));
    MainScreenEntries::SetRedDotCount(RedTipType::Mail,
                                      [] { return Instance() && Instance()->HasNewMessage() ? 1 : 0; });
    MainScreenEntries::AddArrivalPopup(20, [] { return Instance() && Instance()->TryAutoPopInbox(); });
    // Fetches without notifying: the reply fills `messages` for the red dot and the automatic
    // popup, and a successful one raises no event.
    MainScreenEntries::SetArrivalAction("Inbox", [] {
        if (Instance()) Instance()->RequestAllMessages(false);
    });
}

// Registers entries but requests nothing; `messages` stays empty until RequestAllMessages gets its
// reply.
void InboxMgr::Init() {
    CallLog::Record("InboxMgr.Init");
    RegisterScreenEntries();
}

bool InboxMgr::IsMailOpen() { return PlayerMgr::Instance() && PlayerMgr::Instance()->IsModuleOpen(ModuleId::Mail); }

// Gives 0 while there is no player data, and that 0 then goes into the urls, headers and state
// keys built from it.
long long InboxMgr::UserId() {
    const PlayerData* data = PlayerDataAccess::Data();
    return data ? data->playerInfo.playerUserID : 0;
}

// The match is exact and case-sensitive: "KR" gives 11, while "kr" or a code outside the table
// gives 0. The numbers have gaps, so they can't be derived from the position in the table.
int InboxMgr::GetLanguageCode(const std::string& languageCode) {
    static const std::pair<const char*, int> codes[] = {{"ES", 1},  {"CN", 2},  {"TW", 3}, {"JP", 4},
                                                        {"FR", 5},  {"DE", 6},  {"IT", 7}, {"RU", 9},
                                                        {"KR", 11}, {"PO", 12}, {"ID", 14}};
    for (const auto& [code, number] : codes)
        if (languageCode == code) return number;
    return 0;
}

std::string InboxMgr::BuildListUrl(long long userId, const std::string& languageCode) {
    return ServerUrls::GetApiBaseUrl() +
           engine::Format("config/messageBox/?platform={0}&versionCode={1}&userId={2}&language={3}",
                          ServerUrls::GetChannelId(), ServerUrls::AppVersionCode, userId,
                          GetLanguageCode(languageCode));
}

// Values go into the url as they are, without escaping. For ids "12,15" and status 2 the query
// ends in messageBoxIds=12,15&status=2.
std::string InboxMgr::BuildStatusUrl(const std::string& ids, int status) {
    return ServerUrls::GetApiBaseUrl() +
           engine::Format("config/messageBox/messageBoxStatus?platform={0}&messageBoxIds={1}&status={2}",
                          ServerUrls::GetChannelId(), ids, status);
}

// User 1001 and message 7 give "1001_MessageState_7". The user id keeps accounts on one device
// apart; changing the format would make every saved state read as 0 again.
std::string InboxMgr::StateKey(long long userId, int id) {
    return engine::Format("{0}_{1}_{2}", userId, "MessageState", id);
}

void InboxMgr::RequestAllMessages(bool notify) {
    CallLog::Record(std::string("InboxMgr.RequestAllMessages(") + (notify ? "true" : "false") + ")");
    if (!IsMailOpen()) return;
    // One flag serves all list requests, so the latest call sets it. With the mail module closed
    // nothing is sent and no event follows, even for notify = true.
    notifyOnReply = notify;
    SendGet(BuildListUrl(UserId(), LocalizationMgr::Language()), [](const std::string& text, bool ok) {
        if (InboxMgr* inbox = Instance()) inbox->OnMessagesReply(text, ok);
    });
}

// `onDone` may be empty. Otherwise it is called once the request ends, with false if the manager
// is gone by then, so a caller can release its pending state in that callback.
void InboxMgr::RequestChangeMessageStatus(const std::string& ids, int status, StatusDone onDone) {
    SendGet(BuildStatusUrl(ids, status), [onDone = std::move(onDone)](const std::string& text, bool ok) {
        InboxMgr* inbox = Instance();
        const bool applied = inbox && inbox->OnStatusReply(text, ok);
        if (onDone) onDone(applied);
    });
}

void InboxMgr::SendGet(const std::string& url, ReplyHandler handler) {
    GameHost::StartRoutine(GetRoutine(url, std::move(handler)));
}

// `url` and `handler` are taken by value because the coroutine suspends at co_await: its frame
// then owns them, whereas references would dangle once SendGet has returned. Being static, it also
// holds no pointer to the manager while it waits.
engine::Routine InboxMgr::GetRoutine(std::string url, ReplyHandler handler) {
    auto request = engine::WebRequest::Get(std::move(url));
    request->SetRequestHeader("gameid", std::to_string(ServerUrls::GameId));
    request->SetRequestHeader("userid", std::to_string(UserId()));
    // The login token proves the user id to the game server.
    const PlayerData* data = PlayerDataAccess::Data();
    request->SetRequestHeader("token", data ? data->playerInfo.playerToken : std::string());
    request->SetTimeout(kRequestTimeoutSeconds);
    request->SetMaxReplyBytes(NetWorkManager::kMaxReplyBytes);
    co_await request->SendWebRequest();
    // The handler runs on both paths: with the error text and false here, or with the body and
    // true below.
    if (request->result() != engine::WebRequestResult::Success) {
        handler(request->error(), false);
        co_return;
    }
    const std::string& body = request->downloadHandler().text();
    engine::Debug::LogWarning("<color=red>[NetWork] Recieve MessageId: </color>" + LogMask::Excerpt(body));
    handler(body, true);
}

// Judges the reply by its text alone; the success flag is ignored, and an error text goes through
// the same checks as a body.
void InboxMgr::OnMessagesReply(const std::string& text, bool) {
    // A cheap test before parsing: a text without "code" can't be a valid reply. The list is left
    // as it was, and the event is raised whatever notifyOnReply says.
    if (text.empty() || text.find("code") == std::string::npos) {
        Raise(GameEventId::GET_ALL_MESSAGE);
        return;
    }
    std::optional<MessageCenterDataRes> reply = JsonRecord::Parse<MessageCenterDataRes>(text);
    if (!reply || reply->code != 0) return;
    // Replaces the whole list, so pointers obtained from FindMessage are invalid from here on.
    messages = std::move(reply->data);
    if (!notifyOnReply) return;
    Raise(GameEventId::GET_ALL_MESSAGE);
    notifyOnReply = false;
}

// Works from the ids and status in the reply, not from those that were requested: if 5, 9 and 12
// were sent and "5,9" comes back, 12 stays unchanged.
bool InboxMgr::OnStatusReply(const std::string& text, bool) {
    if (text.empty() || text.find("code") == std::string::npos) return false;
    const std::optional<ChangeMessageResData> reply = JsonRecord::Parse<ChangeMessageResData>(text);
    if (!reply || reply->code != 0 || reply->data.ids.empty()) return false;
    std::vector<RewardItem> shown;
    bool applied = false;
    // ApplyStatus stands left of the || so that it runs for every id; with the operands swapped,
    // the first success would skip the remaining messages. `shown` collects the rewards of all
    // ids.
    for (int id : SplitInts(reply->data.ids, ','))
        applied = ApplyStatus(id, reply->data.status, reply->data.ids, shown) || applied;
    // One reward window for the whole reply, after every message is claimed.
    if (!shown.empty()) ShowClaimedRewards(shown);
    return applied;
}

bool InboxMgr::ApplyStatus(int id, int status, const std::string& ids, std::vector<RewardItem>& shown) {
    const MessageData* message = FindMessage(id);
    const std::optional<MessageItem> item = message ? MessageItem::Parse(message->message) : std::nullopt;
    // An id that is not in the list, or whose message text does not parse, is skipped without an
    // event or a saved state.
    if (!item) return false;
    // Repair messages have their own rules: a claim writes the repair data, a read changes nothing
    // yet still counts as applied, and any other status removes the messages.
    if (item->type == kRepairType) {
        if (status == kClaim) {
            ApplyRepairData(id);
            Raise(GameEventId::REPAIR_MESSAGE, ids);
        } else if (status != kRead) {
            RemoveMessages(ids);
            Raise(GameEventId::DELETE_MESSAGE, ids);
        }
        return true;
    }
    // For the other types, a claim saves its state inside ClaimMessageRewards, while a read saves
    // it here. The event comes after that, so a window that redraws on it sees the new state.
    if (status == kClaim || status == kRead) {
        if (status == kClaim)
            ClaimMessageRewards(id, shown);
        else
            SetMessageState(id, kRead);
        Raise(GameEventId::CHANGE_MESSAGE_STATE, ids);
        return true;
    }
    SetMessageState(id, status);
    RemoveMessages(ids);
    Raise(GameEventId::DELETE_MESSAGE, ids);
    return true;
}

// Pieces that are not whole numbers are dropped silently: "5,,x7,9" split at ',' gives 5 and 9. An
// empty text gives an empty list.
std::vector<int> InboxMgr::SplitInts(const std::string& text, char separator) {
    std::vector<int> list;
    std::size_t start = 0;
    while (start <= text.size()) {
        // When no separator is left, find gives npos and min cuts it to the text's size. The last
        // piece is thus taken in full, and start = size + 1 ends the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (const std::optional<int> id = Decimal(std::string_view(text).substr(start, end - start)))
            list.push_back(*id);
        start = end + 1;
    }
    return list;
}

// The pointer leads into `messages`. Don't keep it across a list reply, GetSortedMessages or
// RemoveMessages, which replace, reorder or erase the elements.
MessageData* InboxMgr::FindMessage(int id) {
    const auto found =
        std::find_if(messages.begin(), messages.end(), [id](const MessageData& m) { return m.id == id; });
    return found == messages.end() ? nullptr : &*found;
}

// 0 stands both for "nothing saved" and for "no store".
int InboxMgr::SavedState(int id) const {
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->GetInt(StateKey(UserId(), id), 0, false, StoreCategory::Currencies) : 0;
}

int InboxMgr::GetMessageState(int id) const {
    const auto found =
        std::find_if(messages.begin(), messages.end(), [id](const MessageData& m) { return m.id == id; });
    // The server's word wins for rewards: a listed type 3 message with status 2 counts as claimed
    // even if the saved state is 0. A repair message with status 2 still goes by its saved state,
    // so a repair not yet applied here stays open.
    if (found != messages.end() && found->status == kClaim) {
        const std::optional<MessageItem> item = MessageItem::Parse(found->message);
        if (item && item->type == kRewardType) return static_cast<int>(MessageReadState::HAD_GETREWARD);
    }
    return SavedState(id);
}

void InboxMgr::SetMessageState(int id, int state) {
    if (UserDataManager* store = UserDataManager::Instance())
        store->SetInt(StateKey(UserId(), id), state, false, StoreCategory::Currencies);
}

// Also true when there is nothing to claim: an unknown id, an unreadable message or one without
// entries.
bool InboxMgr::IsRewardDone(int id) {
    const MessageData* message = FindMessage(id);
    const std::optional<MessageItem> item = message ? MessageItem::Parse(message->message) : std::nullopt;
    return !HasEntries(item) || GetMessageState(id) == static_cast<int>(MessageReadState::HAD_GETREWARD);
}

// A repair counts until it is applied, even after it was read. Other messages count while unread
// or while their entries are unclaimed: a read notice without entries does not, a read reward with
// entries does. Unreadable messages are passed over, so they can't keep the red dot lit.
bool InboxMgr::HasNewMessage() const {
    constexpr int kClaimed = static_cast<int>(MessageReadState::HAD_GETREWARD);
    for (const MessageData& message : messages) {
        const std::optional<MessageItem> item = MessageItem::Parse(message.message);
        if (!item) continue;
        const int state = GetMessageState(message.id);
        if (item->type == kRepairType) {
            if (state != kClaimed) return true;
        } else if (state == static_cast<int>(MessageReadState::NONE) || (HasEntries(item) && state != kClaimed)) {
            return true;
        }
    }
    return false;
}

// Notices (types 1 and 2) qualify once read, rewards and repairs once claimed or applied. A reward
// that was read but not claimed is therefore left out.
std::vector<int> InboxMgr::GetDeletableMessageIds() const {
    std::vector<int> ids;
    for (const MessageData& message : messages) {
        const std::optional<MessageItem> item = MessageItem::Parse(message.message);
        if (!item) continue;
        const int state = GetMessageState(message.id);
        const bool notice = item->type == 1 || item->type == 2;
        const bool reward = item->type == kRewardType || item->type == kRepairType;
        if ((notice && state == static_cast<int>(MessageReadState::HAD_READ)) ||
            (reward && state == static_cast<int>(MessageReadState::HAD_GETREWARD)))
            ids.push_back(message.id);
    }
    return ids;
}

// Goes by entries, not by type, so a repair message that is not yet applied is included too.
std::vector<int> InboxMgr::GetClaimableMessageIds() const {
    std::vector<int> ids;
    for (const MessageData& message : messages)
        if (HasEntries(MessageItem::Parse(message.message)) &&
            GetMessageState(message.id) != static_cast<int>(MessageReadState::HAD_GETREWARD))
            ids.push_back(message.id);
    return ids;
}

// The id breaks ties: with equal start times, id 7 comes before id 4. Swapping > for >= would
// break the strict order that the sort requires.
bool InboxMgr::CompareNewestFirst(const MessageData& a, const MessageData& b) {
    if (a.startTime != b.startTime) return a.startTime > b.startTime;
    return a.id > b.id;
}

// Lower weight first, then the older message, which is the reverse of the list's time order:
// weight 1 goes before weight 5 whatever their start times.
bool InboxMgr::CompareAutoPop(const MessageData& a, const MessageData& b) {
    if (a.popWeight != b.popWeight) return a.popWeight < b.popWeight;
    return a.startTime < b.startTime;
}

// Looks at the list already held and sends no request, so it returns false until a reply has
// filled `messages`. It does not change the message's state; the message stays eligible until
// something else saves one.
bool InboxMgr::TryAutoPopInbox() {
    CallLog::Record("InboxMgr.TryAutoPopInbox");
    if (!IsMailOpen()) return false;
    // Works on copies, so that sorting by weight leaves the order of `messages` alone.
    std::vector<MessageData> unread;
    for (const MessageData& message : messages)
        if (message.autoPop == 1 && GetMessageState(message.id) == static_cast<int>(MessageReadState::NONE))
            unread.push_back(message);
    if (unread.empty()) return false;
    std::stable_sort(unread.begin(), unread.end(), &CompareAutoPop);
    Open("InBoxUI", unread.front());
    return true;
}

// Returns the live list, not a copy: the reference shows later changes, and iterating over it
// while a status reply removes messages is not allowed.
std::vector<MessageData>& InboxMgr::GetSortedMessages() {
    std::stable_sort(messages.begin(), messages.end(), &CompareNewestFirst);
    return messages;
}

void InboxMgr::RemoveMessages(const std::string& ids) {
    // Searches anew for each id, because an erase shifts the elements behind it. Ids that are not
    // listed are ignored.
    for (int id : SplitInts(ids, ',')) {
        const auto found =
            std::find_if(messages.begin(), messages.end(), [id](const MessageData& m) { return m.id == id; });
        if (found != messages.end()) messages.erase(found);
    }
}

void InboxMgr::ClaimMessageRewards(int id, std::vector<RewardItem>& shown) {
    const MessageData* message = FindMessage(id);
    const std::optional<MessageItem> item = message ? MessageItem::Parse(message->message) : std::nullopt;
    if (!item) return;
    // The key of an entry is the number of an ItemType and the value its amount or set list.
    // Entries with a key that is not a number are skipped, and the rest are still granted.
    for (const auto& [key, value] : item->items)
        if (const std::optional<int> code = Decimal(key)) ClaimEntry(*code, value, shown);
    SetMessageState(id, static_cast<int>(MessageReadState::HAD_GETREWARD));
}

void InboxMgr::ClaimEntry(int code, const std::string& value, std::vector<RewardItem>& shown) {
    PlayerMgr* player = PlayerMgr::Instance();
    const auto type = static_cast<ItemType>(code);
    // Handled before the amount is read, because the value is a list and not one number: "3_8"
    // opens sets 3 and 8, but Decimal would reject it. The player gets a toast, and nothing is
    // added to `shown`.
    if (type == ItemType::MULTIPLE_SETS) {
        if (value.empty()) return;
        for (int setId : SplitInts(value, '_'))
            if (player) player->OpenSet(setId);
        ShowClaimToast();
        return;
    }
    const std::optional<int> amount = Decimal(value);
    if (!amount) return;
    // Cases that return grant their reward in their own way; those that break share the AddReward
    // call below. There is no default, so a compiler that warns about unhandled enumerators points
    // out a new ItemType here.
    switch (type) {
    case ItemType::WEEK_TASK_EXP:
        // Week score goes to TaskMgr and is not added to `shown`, so it does not appear in the
        // reward window.
        if (*amount >= 0 && TaskMgr::Instance()) TaskMgr::Instance()->AddWeekScore(*amount);
        return;
    case ItemType::GIFT_VIP:
        if (GiftOffers* packs = GiftOffers::Get()) packs->ExtendVip(*amount);
        // The amount extends the VIP time, but the window shows a count of 1: an amount of 7 is
        // still displayed as one item.
        shown.emplace_back(ItemType::GIFT_VIP, 1);
        return;
    case ItemType::COMPLETE_CHAPTER:
        // Chapters below 1 are ignored, without a toast.
        if (*amount < 1) return;
        if (player) player->CompleteUpToChapter(*amount);
        ShowClaimToast();
        return;
    case ItemType::Undefine:
    case ItemType::LIKE:
    case ItemType::DIAMOND:
    case ItemType::COIN:
    case ItemType::KEY:
    case ItemType::SET:
    case ItemType::POWER:
    case ItemType::TREASURE_BOX:
    case ItemType::TIPITEM:
    case ItemType::EXP:
    case ItemType::PLAYER_ICON:
    case ItemType::PLAYER_BANNER:
    case ItemType::PLAYER_BACKGROUND:
    case ItemType::BP_EXP:
    case ItemType::BP_PREMUIM:
    case ItemType::UNLIMIT_POWER:
    case ItemType::ICON_COIN:
    case ItemType::BANNER_COIN:
    case ItemType::BACKGROUND_COIN:
    case ItemType::DRAWING_COIN:
    case ItemType::EFFECT_COIN:
    case ItemType::DESKTOP_COIN:
    case ItemType::TRAY_COIN:
    case ItemType::REMOVE_AD:
    case ItemType::INGAME_DRAWING:
    case ItemType::INGAME_EFFECT:
    case ItemType::INGAME_DESKTOP:
    case ItemType::INGAME_TRAY:
    case ItemType::SEASON_COIN:
    case ItemType::SEASON_SCORE:
    case ItemType::PUZZLE_COIN:
    case ItemType::BP_COIN:
    case ItemType::MULTIPLE_SETS:
        break;
    }
    if (player) player->AddReward(type, *amount, RewardSource::MessageBox, false);
    // Removing ads also changes the main screen, so it is told to redraw; the other types on this
    // path send no such event here.
    if (type == ItemType::REMOVE_AD && UIMgr::Instance())
        UIMgr::Instance()->SendEvent(GameEventId::MAIN_SCREEN_REFRESH, EntranceType::Undefine);
    shown.emplace_back(type, *amount);
}

namespace {

// A repaired record the player model already holds reads the repaired text into itself (its
// holders keep their pointers); true when one did.
template <class Record>
bool ReloadHeld(RecordMap<Record>& records, const char* key, const std::string& storeKey, const std::string& text) {
    for (auto& [id, record] : records) {
        // Compares the full store key built from the record's id, since the map itself is keyed by
        // id only.
        if (PlayerData::RecordKey(key, id) != storeKey) continue;
        engine::Result<engine::Json> parsed = engine::ParseJson(text);
        // A text that is not a JSON object leaves the record as it was. The result is still true,
        // because the record was found and the other maps need no search.
        if (parsed && parsed.Value().is_object()) record->FromJson(parsed.Value());
        return true;
    }
    return false;
}

// The stage, set and theme records are read once and then held; the others load with LoadAll.
void ReloadHeldRecord(PlayerData& data, const std::string& storeKey, const std::string& text) {
    using Keys = PlayerDataKeys;
    // The || chain stops at the first map that holds the key. The last two maps share the key
    // Keys::themeDatas, so activtyThemeDatas is searched only when themeDatas has no match.
    ReloadHeld(data.stageDatas, Keys::stage_datas, storeKey, text) ||
        ReloadHeld(data.setDatas, Keys::setDatas, storeKey, text) ||
        ReloadHeld(data.themeDatas, Keys::themeDatas, storeKey, text) ||
        ReloadHeld(data.activtyThemeDatas, Keys::themeDatas, storeKey, text);
}

} // namespace

void InboxMgr::ApplyRepairData(int id) {
    if (id <= 0) return;
    const MessageData* message = FindMessage(id);
    const std::optional<MessageItem> item = message ? MessageItem::Parse(message->message) : std::nullopt;
    UserDataManager* store = UserDataManager::Instance();
    if (HasEntries(item) && store) {
        PlayerData* data = PlayerDataAccess::Data();
        for (const auto& [key, value] : item->items) {
            // Splits at the first '_' only, since store keys contain underscores themselves:
            // "2_1001_MessageState_7" means category 2 and store key "1001_MessageState_7". Keys
            // without '_' or without a number before it are skipped.
            const std::size_t split = key.find('_');
            const std::optional<int> category =
                split == std::string::npos ? std::nullopt : Decimal(key.substr(0, split));
            if (!category) continue;
            store->SetString(key.substr(split + 1), value, false, static_cast<StoreCategory>(*category));
            // Held records are updated one by one here because LoadAll, which runs once after the
            // loop, does not read them again.
            if (data) ReloadHeldRecord(*data, key.substr(split + 1), value);
        }
        // The live player model takes the repaired values, so that its next save keeps them.
        if (data) data->LoadAll();
    }
    SetMessageState(id, static_cast<int>(MessageReadState::HAD_GETREWARD));
}

// Display only: the rewards were already granted in ClaimEntry, so a window that fails to open
// costs the player nothing.
void InboxMgr::ShowClaimedRewards(const std::vector<RewardItem>& shown) {
    const auto set =
        std::find_if(shown.begin(), shown.end(), [](const RewardItem& r) { return r.itemType == ItemType::SET; });
    // A set takes precedence: the first one opens its own window, and the other rewards in `shown`
    // get no window.
    if (set != shown.end()) {
        Open("GetNewSetUI", NewSetPopupArgs{set->count, 0, NewSetSource::CardChoiceUI});
        return;
    }
    // The cast gives null both when no window was opened and when it is of another type, so one
    // test covers both.
    if (auto* popup = dynamic_cast<UI::PlayerGetRewardUI*>(Open("PlayerGetRewardUI", shown)))
        popup->OnCloseAction = [] {};
}

} // namespace Game
