/*
 * Fills one building level from code or from a BuildingDef element, writes it back in the same
 * form and shows its price. Both constructors derive RewardExp from the build time, so it is not
 * stored in the element; the defence values are not stored either and come from SetDefense. Both
 * price displays go through FirstPrice, so they agree on which resource a level costs.
 */
#include "game/townkit/BuildingDef.h"

#include "engine/text/Format.h"
#include "game/townkit/KitXml.h"
#include "game/townkit/TBDatabase.h"
#include "game/townkit/TownResources.h"

#include <cmath>
#include <string>
#include <vector>

namespace BE {

namespace {

constexpr float kSecondsPerHour = 3600.0f;
// The order must follow PayType's values 0 to 2, because the index is cast to the enum on reading
// and taken from it on writing.
constexpr const char* kPayTypeNames[] = {"Gold", "Elixir", "Gem"};

// The cast drops the fraction: 3600 s gives 60, and 10 s gives 3.
int RewardFor(int buildTime) { return static_cast<int>(std::sqrt(static_cast<double>(buildTime))); }

} // namespace

BuildingDef::BuildingDef(int hitPoint, int goldPrice, int elixirPrice, int gemPrice, int buildTime, int townHallLevel)
    : HitPoint(hitPoint), BuildGoldPrice(goldPrice), BuildElixirPrice(elixirPrice), BuildGemPrice(gemPrice),
      BuildTime(buildTime), RewardExp(RewardFor(buildTime)), TownHallLevelRequired(townHallLevel) {}

BuildingDef::BuildingDef(const pugi::xml_node& element) {
    HitPoint = KitXml::Int(element, "HitPoint");
    const std::vector<int> prices = KitXml::IntList(element, "BuildPrice");
    // Checked before the indexing below, which would otherwise read past the end of a short list;
    // values after the third are ignored.
    if (prices.size() < 3) throw KitFileError("BuildPrice needs gold, elixir and gem prices");
    BuildGoldPrice = prices[0];
    BuildElixirPrice = prices[1];
    BuildGemPrice = prices[2];
    BuildTime = KitXml::Int(element, "BuildTime");
    TownHallLevelRequired = KitXml::Int(element, "TownHallLevelRequired");
    RewardExp = RewardFor(BuildTime);
    // The element is optional; without it the capacities stay 0.
    if (const pugi::xml_node capacity = element.child("Capacity")) {
        Capacity[0] = KitXml::Int(capacity, "Gold");
        Capacity[1] = KitXml::Int(capacity, "Elixir");
    }
    if (const pugi::xml_node production = element.child("Production")) {
        const std::string type = KitXml::Text(production, "Type");
        for (int i = 0; i < 3; ++i) {
            // A type that matches no name leaves eProductionType at None.
            if (type == kPayTypeNames[i]) eProductionType = static_cast<PayType>(i);
        }
        // Already per second in the element, unlike the hourly amount that SetProduction takes.
        ProductionRate = KitXml::Float(production, "ProductionRate");
    }
}

void BuildingDef::SetCapacity(int gold, int elixir) {
    Capacity[0] = gold;
    Capacity[1] = elixir;
}

void BuildingDef::SetProduction(PayType type, float perHour) {
    eProductionType = type;
    // 7200 per hour is stored as 2 per second.
    ProductionRate = perHour / kSecondsPerHour;
}

void BuildingDef::SetDefense(float damagePerSecond, float damagePerShot, float range, float attackSpeed,
                             DamageType damage, TargetType target) {
    DamagePerSecond = damagePerSecond;
    DamagePerShot = damagePerShot;
    Range = range;
    AttackSpeed = attackSpeed;
    eDamageType = damage;
    eTagetType = target;
}

void BuildingDef::SaveToXml(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child("BuildingDef");
    element.append_attribute("HitPoint").set_value(HitPoint);
    const std::string prices = KitXml::JoinInts({BuildGoldPrice, BuildElixirPrice, BuildGemPrice});
    element.append_attribute("BuildPrice").set_value(prices.c_str());
    element.append_attribute("BuildTime").set_value(BuildTime);
    element.append_attribute("TownHallLevelRequired").set_value(TownHallLevelRequired);
    // Left out when both are 0, which is also what the reading constructor assumes when the
    // element is absent.
    if (Capacity[0] != 0 || Capacity[1] != 0) {
        pugi::xml_node capacity = element.append_child("Capacity");
        capacity.append_attribute("Gold").set_value(Capacity[0]);
        capacity.append_attribute("Elixir").set_value(Capacity[1]);
    }
    const int payIndex = static_cast<int>(eProductionType);
    // None is -1 and Max is 3, both outside the name table, so a level without production gets no
    // element.
    if (payIndex >= 0 && payIndex < 3) {
        pugi::xml_node production = element.append_child("Production");
        production.append_attribute("Type").set_value(kPayTypeNames[payIndex]);
        production.append_attribute("ProductionRate").set_value(KitXml::FloatText(ProductionRate).c_str());
    }
}

// Gold goes before elixir and elixir before gems: prices 0, 150 and 5 give Elixir and 150.
std::pair<PayType, int> BuildingDef::FirstPrice() const {
    if (BuildGoldPrice != 0) return {PayType::Gold, BuildGoldPrice};
    if (BuildElixirPrice != 0) return {PayType::Elixir, BuildElixirPrice};
    if (BuildGemPrice != 0) return {PayType::Gem, BuildGemPrice};
    return {PayType::None, 0};
}

void BuildingDef::ShowPrice(engine::ui::Image* icon, engine::ui::Text* text) const {
    const auto [type, price] = FirstPrice();
    // A level without a price leaves the icon and text as they were.
    if (type == PayType::None) return;
    if (icon) icon->sprite = TBDatabase::GetPayTypeIcon(type);
    if (text) text->SetText(engine::Format("{0:#,##0}", price));
}

bool BuildingDef::ShowPriceAffordable(engine::ui::Text* text) const {
    const auto [type, price] = FirstPrice();
    if (type == PayType::None) return false;
    // Stock gives the player's amount of the same resource the price is in, so the two can be
    // compared.
    return TownResources::ShowAffordable(text, TownResources::Stock(type), price);
}

} // namespace BE
