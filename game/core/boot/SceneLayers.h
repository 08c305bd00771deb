#pragma once

#include "engine/core/Component.h"
#include "engine/core/SavedField.h"

#include <string>
#include <vector>

namespace Game {

// Kept on a scene file's root: the names of the user layers when the file was written, by number,
// so that the layer numbers saved in it can be checked against the running game's layers.
class SceneLayers : public engine::Component {
public:
    static constexpr int kFirstUserLayer = 8;

    std::vector<std::string> names; // layer kFirstUserLayer + index; "" for none

    // Records the registered user layers.
    void Record();
    // True when every recorded layer has its number here; a recorded name not registered yet is
    // registered under its number when that number is free.
    bool Apply() const;

    static void DeclareSavedFields(engine::SavedFieldList<SceneLayers>& fields) {
        fields.Add("names", &SceneLayers::names);
    }
};

} // namespace Game
