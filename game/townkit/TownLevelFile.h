#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/build/LevelFileFields.h"
#include "game/build/SceneTown.h"

#include <pugixml.hpp>

#include <string>

namespace BE {

// A kit level file kept by a scene of its own (the kit's demo scene): its fields and, when no
// build controller is linked, its own step count.
class TownLevelFile : public engine::MonoBehaviour, public LevelFileFields {
public:
    int stepCount = 0;                // build steps done, when no build controller is linked
    engine::Ref<SceneTown> sceneTown; // with its stage root, the file keeps that root's step count

    // The file's full path.
    std::string LevelPath() const;
    // Writes the file (see KitLevelDocument::Save).
    bool Save();
    // Reads the file (see KitLevelDocument::Load).
    bool Load();
    // Takes the values of a level document's root; throws KitFileError on a bad value.
    void ParseLevel(const pugi::xml_document& document);

protected:
    // Inside the build scene the file is "/Level{0}.dat" with its model id.
    void Awake() override;

private:
    // The linked stage root's step count, else this file's own.
    int& StepCount();
};

} // namespace BE
