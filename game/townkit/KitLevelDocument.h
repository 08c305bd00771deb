#pragma once

#include "game/build/LevelFileFields.h"

#include <pugixml.hpp>

#include <string>

namespace BE {

// The kit's level file: the configuration version that wrote it, when (so the kit clock can
// catch up on the time away) and how many build steps are done, kept as XML "item" in the
// persistent data folder, plain or enciphered.
class KitLevelDocument {
public:
    // The file's full path.
    static std::string Path(const LevelFileFields& fields);
    // Writes ConfigVersion, Time (now, UTC) and StepCount; false (logged) when the file cannot be
    // written or enciphered.
    static bool Save(const LevelFileFields& fields, int stepCount);
    // Reads the file, writing a fresh one first when there is none. A file that does not parse or
    // decipher, or a bad value, stops the load (logged, false); values read before it stay.
    static bool Load(LevelFileFields& fields, int& stepCount);
    // Takes the values of a level document's root; throws KitFileError on a bad value.
    static void Parse(const pugi::xml_document& document, LevelFileFields& fields, int& stepCount);
};

} // namespace BE
