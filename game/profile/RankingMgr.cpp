/*
 * Reports the likes a player earns to the ranking server, fetches ranking pages and player cards,
 * and announces the daily reset. A gain whose report fails, or whose answer carries a day or week
 * flag, goes to the pending list in the player data; ResendPending sends that list on Init, when
 * the network returns and before a page request. Page answers gather in cache_, which GetRanking
 * consults first, while pendingCallback_ holds the one caller still waiting. Requests go out
 * through SendMessage, and answers find the module again through OnModule.
 */
#include "game/profile/RankingMgr.h"

#include "engine/core/Debug.h"
#include "game/core/CallLog.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/records/JsonRecord.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/UIMgr.h"
#include "game/net/NetMessageDataPool.h"
#include "game/net/NetReachabilityMgr.h"
#include "game/net/NetWorkManager.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerEvents.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PlayerProfileUpload.h"
#include "game/shop/GiftPackMgr.h"

#include <algorithm>
#include <utility>

namespace Game {

namespace {

constexpr int kReportMessage = 1000;
constexpr int kPageMessage = 1001;
constexpr int kUserDataMessage = 1002;

// Points into the player data itself, so a change made through it must be followed by marking
// PlayerInfo dirty. Null while no data is loaded.
std::vector<AddRankingData>* PendingList() {
    PlayerData* data = PlayerAccess::Data();
    return data ? &data->playerInfo.addRankList : nullptr;
}

// Like, level and time together identify a gain when sent records are matched with saved ones.
bool SameGain(const AddRankingData& saved, const AddRankingRecord& sent) {
    return saved.like == sent.like && saved.levelId == sent.levelId && saved.time == sent.time;
}

int VipFlag() {
    const GiftPackMgr* giftPacks = GiftPackMgr::Instance();
    return giftPacks && giftPacks->IsVipActive() ? 1 : 0;
}

engine::DateTime UtcNow() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    return time ? time->UtcNow() : engine::DateTime::UtcNow();
}

// Calls the handler on the module while it still exists.
template <class Handler>
std::function<void(const std::string&)> OnModule(Handler handler) {
    // The module is looked up when the answer arrives and is not captured now, so an answer that
    // comes after its end is dropped instead of reaching a dead object.
    return [handler](const std::string& text) {
        if (RankingMgr* ranking = RankingMgr::Instance()) handler(*ranking, text);
    };
}

} // namespace

RankingMgr::RankingMgr() {
    PlayerEvents::LikesEarned.Add(this, &RankingMgr::OnLikesEarned);
    PlayerProfileUpload::rankFigures = &RankingMgr::PublicFigures;
}

void RankingMgr::OnLikesEarned(std::int32_t likes, std::int32_t modelId) {
    // A report triggered by play runs without a network check or an error hint, so a failure does
    // not disturb the player; the gain is kept for later instead.
    ReportRanking(likes, modelId, false, false, false, nullptr);
}

RankingMgr::~RankingMgr() {
    PlayerEvents::LikesEarned.Remove(this, &RankingMgr::OnLikesEarned);
    // Only the current instance clears the hook, so destroying another one leaves it in place for
    // the live module.
    if (Instance() == this) PlayerProfileUpload::rankFigures = nullptr;
    if (NetReachabilityMgr* reachability = NetReachabilityMgr::Instance())
        reachability->RemoveChangedListener(this, &RankingMgr::OnReachabilityChanged);
    if (ServerTimeMgr* time = ServerTimeMgr::Instance()) time->RemoveRefreshListener(this, &RankingMgr::OnRefresh);
}

void RankingMgr::RegisterScreenEntries() {
    MainScreenEntry entry;
    entry.name = "RankingBtn";
    entry.slot = 2;
    entry.type = EntranceType::Rank;
    entry.icon = "ui_like";
    entry.label = "Ranking";
    entry.clickType = 5;
    entry.window = "RankingUI";
    entry.shownWhen = [] {
        // Without a player this yields false, not an empty optional.
        PlayerMgr* player = PlayerMgr::Instance();
        return std::optional<bool>(player && player->IsModuleOpen(ModuleId::Ranking));
    };
    MainScreenEntries::Add(std::move(entry));
}

void RankingMgr::Init() {
    CallLog::Record("RankingMgr.Init");
    RegisterScreenEntries();
    if (NetReachabilityMgr* reachability = NetReachabilityMgr::Instance()) {
        // Removing before adding keeps a single registration when Init runs more than once.
        reachability->RemoveChangedListener(this, &RankingMgr::OnReachabilityChanged);
        reachability->AddChangedListener(this, &RankingMgr::OnReachabilityChanged);
    }
    ResendPending();
    if (ServerTimeMgr* time = ServerTimeMgr::Instance()) {
        time->RemoveRefreshListener(this, &RankingMgr::OnRefresh);
        time->AddRefreshListener(this, &RankingMgr::OnRefresh);
    }
}

UserRankingData RankingMgr::PublicFigures(int like) {
    UserRankingData figures;
    PlayerMgr* player = PlayerAccess::Player();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    // Without player data the caller gets default figures.
    if (!data) return figures;
    const PlayerInfoData& info = data->playerInfo;
    figures.userId = static_cast<std::int32_t>(info.playerUserID);
    figures.name = info.playerName;
    figures.icon = info.playerIcon;
    figures.frame = info.playerBanner;
    figures.background = info.playerBackground;
    // This is the gain passed in, while the next three are the running totals.
    figures.like = like;
    figures.allLike = data->GetCurrency(CurrencyType::LIKE);
    figures.dayLike = data->GetCurrency(CurrencyType::DAY_LIKE);
    figures.weekLike = data->GetCurrency(CurrencyType::WEEK_LIKE);
    figures.getSet = static_cast<std::int32_t>(data->openSets.size());
    figures.finishSet = player->CountFinishedSets();
    figures.finishTheme = player->CountFinishedThemes();
    figures.finishActivtyTheme = player->CountFinishedActivityThemes();
    figures.level = info.playerLevel;
    figures.vip = VipFlag();
    return figures;
}

void RankingMgr::ReportRanking(int like, int levelId, bool retry, bool checkNetwork, bool errorHint,
                               std::function<void()> onNoNetwork) {
    CallLog::Record("RankingMgr.ReportRanking(" + std::to_string(like) + "," + std::to_string(levelId) + ")");
    AddRankingDataReq body;
    body.rankData = PublicFigures(like);
    // The outer fields repeat figures held in rankData, so they are copied from it and the two
    // cannot disagree.
    body.userId = body.rankData.userId;
    body.name = body.rankData.name;
    body.icon = body.rankData.icon;
    body.frame = body.rankData.frame;
    body.level = body.rankData.level;
    body.vip = body.rankData.vip;
    body.like = like;
    body.levelId = levelId;
    // A like of 0 marks a resend, which carries the saved gains; a report with a positive like
    // carries that gain alone and leaves the list out.
    if (like <= 0)
        if (const std::vector<AddRankingData>* pending = PendingList())
            for (const AddRankingData& gain : *pending) body.rankList.push_back({gain.like, gain.levelId, gain.time});
    // The sent list is captured by value because the pending list can grow while the request is on
    // its way, and only what was sent may be removed.
    auto onSuccess = [sent = body.rankList, like, levelId](RankingMgr& ranking, const std::string& text) {
        ranking.OnReportRankingSuccess(text);
        const std::optional<AddRankingDataRes> answer = JsonRecord::Parse<AddRankingDataRes>(text);
        if (!answer || answer->code != 0) return;
        // Type 1 takes the gains this request carried off the pending list; for a positive like
        // that list is empty and ForgetSent returns at once.
        if (answer->data.type == 1) return ranking.ForgetSent(sent);
        if (like > 0 && (answer->data.dayRank == 1 || answer->data.weekRank == 1)) ranking.KeepGain(like, levelId);
    };
    auto onFail = [like, levelId](RankingMgr& ranking, const std::string& error) {
        ranking.OnReportRankingFailed(error, like, levelId);
    };
    SendMessage(kReportMessage, JsonRecord::Write(body), false, retry, checkNetwork, errorHint, std::move(onNoNetwork),
                OnModule(onSuccess), OnModule(onFail));
}

void RankingMgr::OnReportRankingSuccess(const std::string& text) {
    engine::Debug::Log("RequestAddRankingData_CallBack_Success:" + text);
}

void RankingMgr::OnReportRankingFailed(const std::string& error, int like, int levelId) {
    engine::Debug::Log("RequestAddRankingData_CallBack_Failed:" + error);
    // A failed resend needs nothing here, since its gains were never taken off the list.
    if (like > 0) KeepGain(like, levelId);
}

void RankingMgr::ForgetSent(const std::vector<AddRankingRecord>& sent) {
    std::vector<AddRankingData>* pending = PendingList();
    if (!pending || sent.empty()) return;
    for (const AddRankingRecord& gain : sent) {
        // Each sent record removes at most one match, so two identical saved gains need two sent
        // records to go.
        const auto found = std::find_if(pending->begin(), pending->end(),
                                        [&](const AddRankingData& saved) { return SameGain(saved, gain); });
        if (found != pending->end()) pending->erase(found);
    }
    PlayerAccess::Player()->MarkDirty(SyncDataKind::PlayerInfo);
}

void RankingMgr::KeepGain(int like, int levelId) {
    std::vector<AddRankingData>* pending = PendingList();
    if (!pending) return;
    AddRankingData gain;
    gain.like = like;
    gain.levelId = levelId;
    // The time is that of putting the gain aside, and it later helps SameGain to find this entry.
    gain.time = GameUtils::NowUnixTime(false);
    pending->push_back(gain);
    PlayerAccess::Player()->MarkDirty(SyncDataKind::PlayerInfo);
}

void RankingMgr::GetRanking(RankPeriod period, int page, PageCallback callback) {
    // Cleared even when the cache can answer, so a late reply to an earlier request cannot call
    // the previous asker.
    pendingCallback_ = nullptr;
    // Cached pages add up: with pages up to 3 held for this board, a request for page 2 is
    // answered at once, and one for page 4 goes to the server.
    if (cache_ && cache_->type == static_cast<std::int32_t>(period) && cache_->page >= page) {
        // The pointer leads into cache_, which later answers change, so the callback should read
        // it and not keep it.
        if (callback) callback(&*cache_);
        return;
    }
    // Pending gains go out ahead of the page request, so the server has a chance to count them
    // first.
    ResendPending();
    pendingCallback_ = std::move(callback);
    RequestRankingPage(period, page, false, true, false, nullptr);
}

void RankingMgr::RequestRankingPage(RankPeriod period, int page, bool retry, bool checkNetwork, bool errorHint,
                                    std::function<void()> onNoNetwork) {
    const RankingDataReq body{static_cast<std::int32_t>(period), page};
    SendMessage(kPageMessage, JsonRecord::Write(body), true, retry, checkNetwork, errorHint, std::move(onNoNetwork),
                OnModule([](RankingMgr& ranking, const std::string& text) { ranking.OnRankingPageSuccess(text); }),
                OnModule([](RankingMgr&, const std::string& error) {
                    engine::Debug::Log("RequestRankingData_CallBack_Failed:" + error);
                }));
}

void RankingMgr::OnRankingPageSuccess(const std::string& text) {
    const std::optional<RankingDataRes> answer = JsonRecord::Parse<RankingDataRes>(text);
    if (!answer || answer->code != 0) return;
    // A flag of 1 brings a tip in place of a merge: the cache stays as it was, and the callback
    // below still runs with it.
    if (answer->data.dayRank == 1 || answer->data.weekRank == 1) {
        if (UIMgr* ui = UIMgr::Instance()) ui->Open("GameTipsUI", LocalizationMgr::GetText("rank_tips_fresh"));
    } else {
        MergePage(answer->data);
    }
    // Taken out before the call, because the callback may ask for another page; clearing the
    // member afterwards would wipe the callback which that request had just set.
    PageCallback callback = std::move(pendingCallback_);
    pendingCallback_ = nullptr;
    if (callback) callback(cache_ ? &*cache_ : nullptr);
}

void RankingMgr::MergePage(const RankingData& page) {
    // One board is held at a time, so a page of another type replaces everything, including the
    // rows gathered so far.
    if (!cache_ || cache_->type != page.type) {
        cache_ = page;
        return;
    }
    cache_->page = page.page;
    cache_->totalPage = page.totalPage;
    cache_->myRankUser = page.myRankUser;
    // Rows are appended without a check for repeats, so the pages of a board must arrive in order
    // and once each.
    cache_->rankUserList.insert(cache_->rankUserList.end(), page.rankUserList.begin(), page.rankUserList.end());
}

void RankingMgr::RequestUserData(int findUserId, bool retry, bool checkNetwork, bool errorHint,
                                 std::function<void()> onNoNetwork) {
    const RankingUserDataReq body{findUserId};
    SendMessage(kUserDataMessage, JsonRecord::Write(body), true, retry, checkNetwork, errorHint, std::move(onNoNetwork),
                OnModule([](RankingMgr& ranking, const std::string& text) { ranking.OnUserDataSuccess(text); }),
                OnModule([](RankingMgr&, const std::string& error) {
                    engine::Debug::Log("RequestRankingUserData_CallBack_Failed:" + error);
                }));
}

void RankingMgr::OnUserDataSuccess(const std::string& text) {
    const std::optional<RankingUserDataRes> answer = JsonRecord::Parse<RankingUserDataRes>(text);
    if (!answer || answer->code != 0) return;
    // PlayerRankingInfoUI::OnCreate unpacks its parameter as UserRankingData, and any_cast accepts
    // exactly that type, so the answer's data must keep it.
    if (UIMgr* ui = UIMgr::Instance()) ui->Open("PlayerRankingInfoUI", answer->data);
}

void RankingMgr::SendMessage(int messageId, std::string body, bool showConnecting, bool retry, bool checkNetwork,
                             bool errorHint, std::function<void()> onNoNetwork,
                             std::function<void(const std::string&)> onSuccess,
                             std::function<void(const std::string&)> onFail) {
    NetWorkManager* network = NetWorkManager::Instance();
    if (!network) return;
    std::shared_ptr<NetMessageData> message = NetMessageDataPool::Instance().Get();
    message->messageId = messageId;
    message->jsonBody = std::move(body);
    // The message's handlers take a second bool that these requests do not use; it is dropped
    // here.
    message->onSuccess = [onSuccess = std::move(onSuccess)](const std::string& text, bool) { onSuccess(text); };
    message->onFail = [onFail = std::move(onFail)](const std::string& error, bool) { onFail(error); };
    message->uuid = network->GetGuid(retry);
    message->showConnecting = showConnecting;
    message->checkNetwork = checkNetwork;
    message->showErrorHint = errorHint;
    if (checkNetwork) message->onNoNetwork = std::move(onNoNetwork);
    network->Send(message);
}

bool RankingMgr::HasPending() const {
    const std::vector<AddRankingData>* pending = PendingList();
    return pending && !pending->empty();
}

void RankingMgr::ResendPending() {
    // The zero like is what makes ReportRanking attach the saved gains.
    if (HasPending()) ReportRanking(0, 0, false, false, false, nullptr);
}

void RankingMgr::OnReachabilityChanged(bool reachable) {
    if (reachable) ResendPending();
}

void RankingMgr::OnRefresh(RefreshPeriod period) {
    // Only the UTC day reset sends the event; other periods are ignored.
    if (period != RefreshPeriod::OneUTCDay) return;
    if (UIMgr* ui = UIMgr::Instance()) ui->SendEvent(GameEventId::RANKING_RESET);
}

engine::DateTime RankingMgr::GetNextWeekResetTime() const {
    const engine::DateTime now = UtcNow();
    const int weekday = static_cast<int>(now.DayOfWeek());
    // The step leads to weekday 1: from weekday 3 it is (8 - 3) % 7 = 5 days, from weekday 0 it is
    // 8 % 7 = 1 day.
    engine::DateTime next = now.Date().AddDays((8 - weekday) % 7);
    // On weekday 1 the step is 0 and gives today's midnight, which has passed unless it is
    // midnight exactly, so a week is added.
    if (next < now) next = next.AddDays(7);
    return next;
}

engine::DateTime RankingMgr::GetNextDayResetTime() const {
    const engine::DateTime now = UtcNow();
    engine::DateTime next = now.Date();
    // At 15:00 the result is the coming midnight, 9 hours ahead; at midnight exactly it is a full
    // day ahead, not zero.
    if (!(now < next)) next = next.AddDays(1);
    return next;
}

} // namespace Game
