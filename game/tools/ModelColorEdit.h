#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game {

// Tool scene component: turns the placeholders below it into real bricks whose material and
// sticker can be changed by hand, and back into placeholders carrying the new ids.
class ModelColorEdit : public engine::MonoBehaviour {
public:
    // Replaces every placeholder below by its brick with the template's materials followed by the
    // table material and the sticker (only the template's when the material id is missing, logged).
    void Load();
    // Turns every brick below back into a placeholder.
    void Drawing();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Game
