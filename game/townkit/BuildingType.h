#pragma once

#include "game/townkit/BuildingDef.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace BE {

// A kit building type: name, footprint, category, how many may stand at each town-hall level,
// and one definition per level.
class BuildingType {
public:
    int ID = 0;
    std::string Name;
    std::string Info;
    int TileX = 0;
    int TileZ = 0;
    int LevelMax = 0;
    int Category = 0;
    std::vector<int> MaxCount;
    std::vector<BuildingDef> Defs; // level 1 first

    // `maxCount` is a ","-separated list of whole numbers.
    BuildingType(int id, std::string name, std::string info, int tileX, int tileZ, int levelMax, int category,
                 const std::string& maxCount);
    // Reads a BuildingType element with its BuildingDef children; throws KitFileError.
    explicit BuildingType(const pugi::xml_node& element);

    // Appends the level with the template "Prefabs/Building/<Name>_<level>" (none when missing).
    void AddLevelDef(BuildingDef definition);
    // The level's definition; none for a level outside 1 to the number of levels.
    const BuildingDef* GetLevelDef(int level) const;
    const BuildingDef* GetMaxLevelDef() const { return Defs.empty() ? nullptr : &Defs.back(); }
    // The town-hall level (1 on) from which one more than `count` may stand; -1 when never.
    int GetRequiredLevel(int count) const;
    // Appends the type as a BuildingType element under the parent.
    void SaveXml(pugi::xml_node parent) const;
};

} // namespace BE
