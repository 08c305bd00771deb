#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <pugixml.hpp>

#include <array>
#include <utility>

namespace BE {

enum class PayType {
    None = -1,
    Gold = 0,
    Elixir = 1,
    Gem = 2,
    Max = 3
};
enum class DamageType {
    None = 0,
    SingleTarget = 1,
    Splash = 2
};
enum class TargetType {
    None = 0,
    Ground = 1,
    Air = 2,
    GroundnAir = 3
};

// One level of a kit building type: its template, hit points, prices, build time, what it
// stores or produces, and its defence values.
class BuildingDef {
public:
    engine::Ref<engine::GameObject> prefab;
    int HitPoint = 0;
    int BuildGoldPrice = 0;
    int BuildElixirPrice = 0;
    int BuildGemPrice = 0;
    int BuildTime = 0; // seconds
    int RewardExp = 0;
    int TownHallLevelRequired = 0;
    PayType eProductionType = PayType::None;
    float ProductionRate = 0.0f; // per second
    std::array<int, 3> Capacity{};
    int TrainingQueueMax = 50;
    int TroopCapacity = 70;
    float DamagePerSecond = 0.0f;
    float DamagePerShot = 0.0f;
    float Range = 0.0f;
    float AttackSpeed = 0.0f;
    DamageType eDamageType = DamageType::None;
    TargetType eTagetType = TargetType::None;

    // RewardExp is the whole part of the square root of the build time.
    BuildingDef(int hitPoint, int goldPrice, int elixirPrice, int gemPrice, int buildTime, int townHallLevel);
    // Reads a BuildingDef element; throws KitFileError on a missing or malformed attribute.
    explicit BuildingDef(const pugi::xml_node& element);

    void SetCapacity(int gold, int elixir);
    // Production from an amount per hour.
    void SetProduction(PayType type, float perHour);
    void SetDefense(float damagePerSecond, float damagePerShot, float range, float attackSpeed, DamageType damage,
                    TargetType target);
    // Appends this level as a BuildingDef element under the parent.
    void SaveToXml(pugi::xml_node parent) const;
    // Shows the first price that is not 0 with its resource icon; nothing when all are 0.
    void ShowPrice(engine::ui::Image* icon, engine::ui::Text* text) const;
    // Writes the first price that is not 0, white when the player has that much and red when
    // not, and answers whether it is affordable; false when all are 0.
    bool ShowPriceAffordable(engine::ui::Text* text) const;
    // The first price that is not 0 and its resource, or PayType::None.
    std::pair<PayType, int> FirstPrice() const;
};

} // namespace BE
