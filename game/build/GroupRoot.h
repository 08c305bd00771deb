#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/SavedField.h"

namespace Game {

// Marks a sub-build group of a model template.
class GroupRoot : public engine::MonoBehaviour {
public:
    bool isSkip = false; // not a sub-build of its own; hidden while building
    bool isSpilt = false;

    static void DeclareSavedFields(engine::SavedFieldList<GroupRoot>& fields) {
        fields.Add("isSkip", &GroupRoot::isSkip).Add("isSpilt", &GroupRoot::isSpilt);
    }
};

} // namespace Game
