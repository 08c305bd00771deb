/*
 * Holds one building type with its levels in Defs, where position i is level i + 1. Levels come
 * from code through AddLevelDef or from the BuildingDef children of an element, and both ways load
 * the level's prefab by name. Saving writes the levels in the same order, so their numbers survive
 * a reload.
 */
#include "game/townkit/BuildingType.h"

#include "game/content/ResourceMgr.h"
#include "game/townkit/KitXml.h"

namespace BE {

BuildingType::BuildingType(int id, std::string name, std::string info, int tileX, int tileZ, int levelMax, int category,
                           const std::string& maxCount)
    : ID(id), Name(std::move(name)), Info(std::move(info)), TileX(tileX), TileZ(tileZ), LevelMax(levelMax),
      Category(category), MaxCount(KitXml::SplitInts(maxCount, "MaxCount")) {}

BuildingType::BuildingType(const pugi::xml_node& element)
    : ID(KitXml::Int(element, "ID")), Name(KitXml::Text(element, "Name")), Info(KitXml::Text(element, "Info")),
      TileX(KitXml::Int(element, "TileX")), TileZ(KitXml::Int(element, "TileZ")),
      LevelMax(KitXml::Int(element, "LevelMax")), Category(KitXml::Int(element, "Category")),
      MaxCount(KitXml::IntList(element, "MaxCount")) {
    // The order of the children decides the level numbers.
    for (const pugi::xml_node& child : element.children("BuildingDef")) AddLevelDef(BuildingDef(child));
}

void BuildingType::AddLevelDef(BuildingDef definition) {
    // Added first, so that Defs.size() is already the new level's number: the first level of a
    // type loads Name_1.
    Defs.push_back(std::move(definition));
    Defs.back().prefab = Game::ResourceMgr::LoadShared<engine::GameObject>("Prefabs/Building/" + Name + "_" +
                                                                           std::to_string(Defs.size()));
}

// Levels count from 1, so 0 and numbers past the last level give null. The pointer holds only
// until the next AddLevelDef, which may move the elements of Defs.
const BuildingDef* BuildingType::GetLevelDef(int level) const {
    if (level <= 0 || level > static_cast<int>(Defs.size())) return nullptr;
    return &Defs[static_cast<std::size_t>(level - 1)];
}

// Finds the first level whose limit is above `count`: with MaxCount 1, 1, 2 and a count of 1 the
// answer is 3. It is -1 when no level allows more.
int BuildingType::GetRequiredLevel(int count) const {
    for (std::size_t i = 0; i < MaxCount.size(); ++i) {
        if (MaxCount[i] > count) return static_cast<int>(i) + 1;
    }
    return -1;
}

void BuildingType::SaveXml(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child("BuildingType");
    element.append_attribute("ID").set_value(ID);
    element.append_attribute("Name").set_value(Name.c_str());
    element.append_attribute("Info").set_value(Info.c_str());
    element.append_attribute("TileX").set_value(TileX);
    element.append_attribute("TileZ").set_value(TileZ);
    element.append_attribute("LevelMax").set_value(LevelMax);
    element.append_attribute("Category").set_value(Category);
    element.append_attribute("MaxCount").set_value(KitXml::JoinInts(MaxCount).c_str());
    for (const BuildingDef& definition : Defs) definition.SaveToXml(element);
}

} // namespace BE
