#pragma once

#include "engine/text/DateTime.h"
#include "game/core/Singleton.h"
#include "game/net/RankingRecords.h"
#include "game/net/RefreshPeriod.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// The likes ranking: reports each like gain to the game server with the player's public figures,
// keeps the undelivered gains in the saved profile's pending list and sends them again, holds the
// ranking page cache and asks for other players' cards. Raises RANKING_RESET on the UTC day change.
class RankingMgr : public Singleton<RankingMgr> {
public:
    using PageCallback = std::function<void(const RankingData*)>;

    // Follows the likes the player module reports while the ranking server is reachable; gives the
    // profile upload its public figures.
    RankingMgr();
    ~RankingMgr() override;

    // Listens to reachability and the refresh events; re-sends the pending list.
    void Init();
    // Puts the module's main-screen entries and red-dot counts in their registry (again).
    static void RegisterScreenEntries();
    bool IsAvailable() const { return true; }

    // Sends message 1000 with the gain, or with the whole pending list when `like` is 0 or less.
    void ReportRanking(int like, int levelId, bool retry, bool checkNetwork, bool errorHint,
                       std::function<void()> onNoNetwork);
    // Calls `callback` with the cache when it already holds the page, else asks the server for it.
    void GetRanking(RankPeriod period, int page, PageCallback callback);
    // Sends message 1001 for one page.
    void RequestRankingPage(RankPeriod period, int page, bool retry, bool checkNetwork, bool errorHint,
                            std::function<void()> onNoNetwork);
    // Sends message 1002; its answer opens the player card.
    void RequestUserData(int findUserId, bool retry, bool checkNetwork, bool errorHint,
                         std::function<void()> onNoNetwork);
    // Drops the page cache.
    void ClearCache() { cache_.reset(); }
    const std::optional<RankingData>& Cache() const { return cache_; }

    // Empties the pending list on an accepted report; queues the last part's likes while a board refreshes.
    void OnReportRankingSuccess(const std::string& text);
    // Keeps the direct report's gain in the pending list so that no like is lost.
    void OnReportRankingFailed(const std::string& error, int like, int levelId);
    // Merges the page into the cache (or shows the refresh tip) and answers the pending callback.
    void OnRankingPageSuccess(const std::string& text);
    // Opens "PlayerRankingInfoUI" with the player's figures.
    void OnUserDataSuccess(const std::string& text);

    // The player's public figures as the server shows them, with `like` as the gain.
    static UserRankingData PublicFigures(int like);

    // Next Monday 00:00 after the server-corrected UTC now.
    engine::DateTime GetNextWeekResetTime() const;
    // Next 00:00 after the server-corrected UTC now.
    engine::DateTime GetNextDayResetTime() const;

private:
    void OnLikesEarned(std::int32_t likes, std::int32_t modelId);

    void OnReachabilityChanged(bool reachable);
    void OnRefresh(RefreshPeriod period);
    void ResendPending();
    bool HasPending() const;
    // Removes each sent gain once from the pending list.
    void ForgetSent(const std::vector<AddRankingRecord>& sent);
    // Appends a gain (UTC milliseconds now) to the pending list.
    void KeepGain(int like, int levelId);
    void SendMessage(int messageId, std::string body, bool showConnecting, bool retry, bool checkNetwork,
                     bool errorHint, std::function<void()> onNoNetwork,
                     std::function<void(const std::string&)> onSuccess, std::function<void(const std::string&)> onFail);
    void MergePage(const RankingData& page);

    std::optional<RankingData> cache_;
    PageCallback pendingCallback_;
};

} // namespace Game
