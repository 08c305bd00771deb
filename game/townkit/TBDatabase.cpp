/*
 * Holds the kit's game data: shop packs, experience tables, building types read from XML and army
 * types built from constants. Awake publishes the object through the static instance and fills the
 * lists; the static getters for them read through that pointer and answer null, 0, an empty text
 * or -1 when there is no instance or nothing matches. ReadDocument and WriteDocument share one XML
 * layout, so a change to one needs the other.
 */
#include "game/townkit/TBDatabase.h"

#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"
#include "game/content/ResourceMgr.h"
#include "game/core/cipher/BEUtil.h"
#include "game/townkit/KitXml.h"

#include <algorithm>

namespace BE {

namespace {

// Indexed by the PayType value, so the order must follow that enum, and the 3 in GetPayTypeIcon
// must match the length.
constexpr const char* kPayIcons[] = {"Icons/Gold", "Icons/Elixir", "Icons/Gem"};

struct ArmyLevel {
    int damagePerSecond, hitPoint, trainingCost, researchCost, laboratoryLevel, researchTime;
};
// Row 0 is level 1; AddArmies reads one row per level, so an army's levels must not exceed 7.
constexpr ArmyLevel kBarbarianLevels[7] = {
    {8, 45, 25, 0, 0, 0},
    {11, 54, 40, 50000, 1, 21600},
    {14, 65, 60, 150000, 3, 86400},
    {18, 78, 100, 500000, 5, 259200},
    {23, 95, 150, 1500000, 6, 432000},
    {26, 110, 200, 4500000, 7, 864000},
    {30, 125, 250, 6000000, 8, 1209600},
};

// Gives a pointer into the list itself, or null outside it; appending to a vector may invalidate a
// pointer handed out earlier.
template <class List>
auto* At(List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

ArmyDef MakeArmyDef(const ArmyLevel& level) {
    return ArmyDef(level.damagePerSecond, level.hitPoint, level.trainingCost, level.researchCost, level.laboratoryLevel,
                   level.researchTime);
}

} // namespace

void TBDatabase::Awake() {
    instance = this;
    AddInApps();
    FillLevelTables();
    // The result is not needed to go on: Load logs its own failure, and the armies do not depend
    // on the file.
    Load();
    AddArmies();
}

void TBDatabase::OnDestroy() {
    // A database that has since taken over as instance is left in place.
    if (instance == this) instance = nullptr;
}

void TBDatabase::AddInApps() {
    InApps = {{"Pile of Diamonds", 500, "$4.99"},
              {"Pouch of Diamonds", 1200, "$9.99"},
              {"Bag of Diamonds", 2500, "$19.99"},
              {"Box of Diamonds", 6500, "$49.99"},
              {"Crate of Diamonds", 14000, "$99.99"}};
}

void TBDatabase::FillLevelTables() {
    for (int i = 0; i <= MAX_LEVEL; ++i) {
        // Levels 1, 2 and 3 get 50, 100 and 150; from level 200 on each level adds a further 450,
        // so level 200 gets 10450.
        LevelExp[static_cast<std::size_t>(i)] = 50 * i + 450 * std::max(0, i - 199);
        // The sum of 50 * k over the levels k below i: 0, 50, 150 and 300 for levels 1 to 4.
        LevelExpTotal[static_cast<std::size_t>(i)] = 25 * i * (i - 1);
    }
}

void TBDatabase::AddArmies() {
    for (const ArmyName& army : kArmies) { // the archer has the barbarian's first level
        ArmyType type(army.name, "", army.levels);
        for (int level = 0; level < army.levels; ++level) type.AddLevelDef(MakeArmyDef(kBarbarianLevels[level]));
        Armies.push_back(std::move(type));
    }
}

engine::Sprite* TBDatabase::GetPayTypeIcon(PayType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < 3 ? Game::ResourceMgr::LoadShared<engine::Sprite>(kPayIcons[index]) : nullptr;
}

engine::AudioClip* TBDatabase::GetAudio(int id) {
    if (!instance) return nullptr;
    const auto* clip = At(instance->audioClip, id);
    return clip ? clip->get() : nullptr;
}

int TBDatabase::GetInAppItemCount() { return instance ? static_cast<int>(instance->InApps.size()) : 0; }

const InAppItem* TBDatabase::GetInAppItem(int index) { return instance ? At(instance->InApps, index) : nullptr; }

int TBDatabase::GetLevel(int experience) {
    if (!instance) return -1;
    // Looks for the level whose total is reached while the next one's is not: 120 lies between 50
    // and 150 and gives level 2. The loop stops before MAX_LEVEL because it reads the entry after;
    // negative experience, or experience from the last total on, gives -1.
    for (int level = 1; level < MAX_LEVEL; ++level) {
        if (instance->LevelExpTotal[static_cast<std::size_t>(level)] <= experience &&
            experience < instance->LevelExpTotal[static_cast<std::size_t>(level) + 1])
            return level;
    }
    return -1;
}

int TBDatabase::GetLevelExp(int level) {
    const int* value = instance ? At(instance->LevelExp, level) : nullptr;
    return value ? *value : 0;
}

int TBDatabase::GetLevelExpTotal(int level) {
    const int* value = instance ? At(instance->LevelExpTotal, level) : nullptr;
    return value ? *value : 0;
}

std::string TBDatabase::GetBuildingName(int type) {
    const BuildingType* found = GetBuildingType(type);
    return found ? found->Name : std::string();
}

// The type is the position in Buildings, which follows the file's order, not the ID field.
const BuildingType* TBDatabase::GetBuildingType(int type) { return instance ? At(instance->Buildings, type) : nullptr; }

int TBDatabase::GetBuildingTypeCount() { return instance ? static_cast<int>(instance->Buildings.size()) : 0; }

// Type counts from 0 and level from 1, so type 0 with level 1 is the first type's first
// definition.
const BuildingDef* TBDatabase::GetBuildingDef(int type, int level) {
    const BuildingType* found = GetBuildingType(type);
    return found ? found->GetLevelDef(level) : nullptr;
}

int TBDatabase::GetArmyTypeCount() { return instance ? static_cast<int>(instance->Armies.size()) : 0; }

const ArmyType* TBDatabase::GetArmyType(int index) { return instance ? At(instance->Armies, index) : nullptr; }

const ArmyDef* TBDatabase::GetArmyDef(int type, int level) {
    const ArmyType* found = GetArmyType(type);
    return found ? found->GetLevelDef(level) : nullptr;
}

bool TBDatabase::Load() {
    const engine::TextAsset* text = Game::ResourceMgr::LoadShared<engine::TextAsset>("Database");
    if (!text) {
        engine::Debug::LogError("TBDatabase: no Database resource");
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->text.data(), text->text.size());
    if (!parsed) {
        engine::Debug::LogError(std::string("TBDatabase: Database does not parse: ") + parsed.description());
        return false;
    }
    try {
        ReadDocument(document);
    } catch (const KitFileError& error) {
        engine::Debug::LogError(std::string("TBDatabase: ") + error.what());
        return false;
    }
    return true;
}

void TBDatabase::ReadDocument(const pugi::xml_document& document) {
    for (const pugi::xml_node& child : document.child("Database").children()) {
        const std::string_view name = child.name();
        if (name == "ConfigVersion") {
            ConfigVersion = KitXml::Int(child, "value");
        } else if (name == "Building") {
            // A constructor that throws adds nothing to the list, so a bad element ends the
            // reading but leaves the types before it in place.
            for (const pugi::xml_node& type : child.children("BuildingType")) Buildings.emplace_back(type);
        }
    }
}

void TBDatabase::WriteDocument(pugi::xml_document& document) const {
    pugi::xml_node root = document.append_child("Database");
    root.append_child("ConfigVersion").append_attribute("value").set_value(ConfigVersion);
    pugi::xml_node buildings = root.append_child("Building");
    for (const BuildingType& type : Buildings) type.SaveXml(buildings);
}

bool TBDatabase::Save() const {
    pugi::xml_document document;
    WriteDocument(document);
    const std::string path = BEUtil::pathForDocumentsFile(dbFilename);
    if (document.save_file(path.c_str())) return true;
    engine::Debug::LogError("TBDatabase: cannot write " + path);
    return false;
}

} // namespace BE
