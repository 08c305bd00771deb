#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/townkit/ArmyType.h"
#include "game/townkit/BuildingType.h"
#include "game/townkit/InAppItem.h"

#include <array>
#include <string>
#include <vector>

namespace BE {

// The kit's catalogue: building types read from the XML resource "Database" (and saved back as
// "Database.dat"), army types, gem packs, the player levels' experience and the kit's sounds.
// Lookups are static through the last created instance; out of range they answer none (or 0, -1).
class TBDatabase : public engine::MonoBehaviour {
public:
    static constexpr int MAX_LEVEL = 230;
    // The army types made at creation and their number of levels.
    struct ArmyName {
        const char* name;
        int levels;
    };
    static constexpr ArmyName kArmies[] = {{"Barbarian", 7}, {"Archer", 1}};
    static inline TBDatabase* instance = nullptr;

    int ConfigVersion = 1;
    std::string dbFilename = "Database.dat";
    std::vector<engine::Ref<engine::AudioClip>> audioClip; // by kit sound id
    std::vector<InAppItem> InApps;
    std::array<int, MAX_LEVEL + 1> LevelExp{};
    std::array<int, MAX_LEVEL + 1> LevelExpTotal{};
    std::vector<BuildingType> Buildings; // index = type number
    std::vector<ArmyType> Armies;

    static engine::Sprite* GetPayTypeIcon(PayType type);
    static engine::AudioClip* GetAudio(int id);
    static int GetInAppItemCount();
    static const InAppItem* GetInAppItem(int index);
    // The level whose experience band holds the amount; -1 below 0 or from the top band on.
    static int GetLevel(int experience);
    static int GetLevelExp(int level);
    static int GetLevelExpTotal(int level);
    static std::string GetBuildingName(int type);
    static const BuildingType* GetBuildingType(int type);
    static int GetBuildingTypeCount();
    // None for a level of 0 or less, or one the type does not have.
    static const BuildingDef* GetBuildingDef(int type, int level);
    static int GetArmyTypeCount();
    static const ArmyType* GetArmyType(int index);
    static const ArmyDef* GetArmyDef(int type, int level);

    // Reads the building types from the resource "Database"; a fault stops the read there (logged)
    // and keeps the types read before it. False when the resource is missing or a fault was met.
    bool Load();
    // Writes the catalogue to dbFilename in the documents folder; false (logged) when it cannot.
    bool Save() const;
    // Reads a catalogue document's building types after the ones held.
    void ReadDocument(const pugi::xml_document& document);
    // The catalogue as a document.
    void WriteDocument(pugi::xml_document& document) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddInApps();
    void FillLevelTables();
    void AddArmies();
};

} // namespace BE
