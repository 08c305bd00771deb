#pragma once

#include "engine/core/GameObject.h"
#include "engine/text/Json.h"
#include "engine/text/Result.h"

#include <string>
#include <vector>

namespace engine {

// Object trees as JSON template files: each object's name, activity, layer, tag, local pose,
// children and the components of registered types (SavedComponents) with their saved fields.
// References inside the tree are local ids; references to assets are Resources paths.
class TemplateFile {
public:
    // The file form of `root`'s tree. Components of unregistered types are left out.
    static Json ToJson(const GameObject& root);
    // Writes the tree to `file` as a whole (a failed write leaves any earlier file as it was).
    static Result<bool> Save(const GameObject& root, const std::string& file);

    // Builds the tree of a file form as a template (inactive space, outside every scene).
    // A malformed form builds nothing and gives the reason.
    static Result<GameObject*> FromJson(const Json& form);
    // Reads and builds the template file `file`.
    static Result<GameObject*> Load(const std::string& file);
    // Clones the children of the template `holder` as roots of the active scene, in order, with the
    // references between them kept; their Awake runs root by root. Returns the new roots.
    static std::vector<GameObject*> PlaceChildren(const GameObject& holder);
    // True for JSON that is a template file form.
    static bool IsTemplateForm(const Json& form);
};

} // namespace engine
