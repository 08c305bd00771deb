#pragma once

#include "engine/text/DateTime.h"
#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Game {

// Kinds of gift packs.
enum class GiftPackKind : std::int32_t {
    Undefine = 0,
    NewPlayer = 1,
    DailyGift = 2,
    MasterPath = 3,
    VipGift = 4,
    ThreeChoiceOne = 5,
};

// Stand-in for the gift pack module until its subsystem is built: no pack is available and
// no offer opens; the once-a-second listeners are called each time the clock passes a whole
// second.
class GiftPackMgr : public Singleton<GiftPackMgr> {
public:
    using SecondListener = std::function<void(const engine::DateTime&)>;
    using ListenerId = std::uint32_t;

    void Init() { PlaceholderCalls::Record("GiftPackMgr.Init"); }
    void ResaveKeys() { PlaceholderCalls::Record("GiftPackMgr.ResaveKeys"); }
    // Calls the second listeners when the server clock has passed into a new second.
    void Tick();
    bool IsVipActive() const { return false; }
    bool IsDailyPackAvailable() const { return false; }
    bool IsNewYorkPackAvailable() const { return false; }
    bool IsMasterPathAvailable() const { return false; }
    bool HasVipRedPoint() const { return false; }
    bool IsNextPackFree(GiftPackKind) const { return false; }
    engine::DateTime GetPackEndTime(GiftPackKind) const { return engine::DateTime::MinValue; }
    void SetVipBuyFlag(int value) { Record("SetVipBuyFlag", value); }
    void SetVipItemGetFlag(int value) { Record("SetVipItemGetFlag", value); }
    void OpenDailyGiftPackUI() { PlaceholderCalls::Record("GiftPackMgr.OpenDailyGiftPackUI"); }
    void PopNextAutoUI() { PlaceholderCalls::Record("GiftPackMgr.PopNextAutoUI"); }
    void ShowBestOffer(int flyIconType, int mode) {
        PlaceholderCalls::Record("GiftPackMgr.ShowBestOffer(" + std::to_string(flyIconType) + "," +
                                 std::to_string(mode) + ")");
    }
    void StartNewYorkPackTimer() { PlaceholderCalls::Record("GiftPackMgr.StartNewYorkPackTimer"); }

    // Adds a listener called once a second with the server time; the id removes it.
    ListenerId AddSecondListener(SecondListener listener);
    void RemoveSecondListener(ListenerId id);
    std::size_t SecondListenerCount() const { return secondListeners_.size(); }

private:
    static void Record(const char* call, int value) {
        PlaceholderCalls::Record(std::string("GiftPackMgr.") + call + "(" + std::to_string(value) + ")");
    }

    std::vector<std::pair<ListenerId, SecondListener>> secondListeners_;
    ListenerId nextListenerId_ = 1;
    std::int64_t lastSecond_ = -1;
};

} // namespace Game
