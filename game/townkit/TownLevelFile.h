#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/build/SceneTown.h"

#include <pugixml.hpp>

#include <string>

namespace BE {

// The kit's level file of the build scene: the configuration version that wrote it, when (so
// the kit clock can catch up on the time away) and how many build steps are done, kept as XML
// "item" in the persistent data folder, plain or enciphered.
class TownLevelFile : public engine::MonoBehaviour {
public:
    bool encipherLevelFile = false;
    bool firstRun = true; // the last load found no file and wrote a new one
    std::string levelFileName = "/Config.dat";
    int configVersion = 1;
    bool InLoading = false;
    int stepCount = 0;                // build steps done, when no build controller is linked
    engine::Ref<SceneTown> sceneTown; // with its stage root, the file keeps that root's step count

    // The file's full path.
    std::string LevelPath() const;
    // Writes ConfigVersion, Time (now, UTC) and StepCount; false (logged) when the file cannot be
    // written or enciphered.
    bool Save();
    // Reads the file, writing a fresh one first when there is none. A file that does not parse or
    // decipher, or a bad value, stops the load (logged, false); values read before it stay.
    bool Load();
    // Takes the values of a level document's root; throws KitFileError on a bad value.
    void ParseLevel(const pugi::xml_document& document);

protected:
    // Inside the build scene the file is "/Level{0}.dat" with its model id.
    void Awake() override;

private:
    void Read();
    // The linked stage root's step count, else this file's own.
    int& StepCount();
};

} // namespace BE
