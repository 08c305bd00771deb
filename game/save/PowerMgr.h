#pragma once

#include "engine/text/Event.h"
#include "game/core/Singleton.h"
#include "game/net/RefreshPeriod.h"

#include <cstdint>

namespace Game {

// Energy rules: the cap, one point per interval on the server clock, spending with its side
// effects, the daily purchase and ad counters, the free refill and unlimited minutes that
// wait for the energy module to open.
class PowerMgr : public Singleton<PowerMgr> {
public:
    static constexpr std::int32_t maxPower = 90;
    static constexpr std::int32_t regenIntervalSeconds = 120;
    static constexpr std::int32_t buildEnergyCost = 30;
    static constexpr std::int32_t dailyAdRefillLimit = 3;
    static constexpr std::int32_t defaultBuyPrice = 80;

    // Moves its first-run keys when the player is copied into the store.
    PowerMgr();
    ~PowerMgr() override;
    void Init();
    std::int32_t GetPower() const;
    void SetPower(std::int32_t value);
    std::int32_t GetMaxPower() const { return maxPower; }
    bool IsPowerFull() const { return GetPower() >= maxPower; }
    bool CostPower(std::int32_t amount);
    void AddPower(std::int32_t amount, bool allowOverflow);
    void RegenPower(bool keepRemainder);
    void RestartRegen(std::int32_t seconds);
    void ReportEnergySpend(std::int32_t amount);
    bool CanGetFreePower() const;
    void MarkFreePowerTaken();
    std::int32_t GetNextBuyPrice() const;
    void AddDayBuyCount();
    void AddDayAdCount();
    std::int32_t GetDayAdCount() const;
    std::int32_t GetDayBuyCount() const;
    bool HasAdRefillLeft() const { return GetDayAdCount() < dailyAdRefillLimit; }
    std::int32_t GetRegenIntervalSeconds() const { return regenIntervalSeconds; }
    std::int32_t GetBuildEnergyCost() const { return buildEnergyCost; }
    std::int32_t GetDailyAdRefillLimit() const { return dailyAdRefillLimit; }
    std::int32_t GetSecondsToNextPoint() const { return secondsToNextPoint; }
    void SaveUnlimitedTime(std::int32_t minutes);
    void ApplySavedUnlimitedTime();
    void OnDayChange(RefreshPeriod kind);
    void ResetDailyCounts();
    void ResaveDailyKeys();

    std::int32_t secondsToNextPoint = 0;
    engine::Event<> dailyResetListeners;
};

} // namespace Game
