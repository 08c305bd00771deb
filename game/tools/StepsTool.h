#pragma once

#include "engine/core/GameObject.h"

#include <optional>
#include <string>

namespace Game {

// The steps command: regroups a model template's bricks into generated steps with their view
// yaws and saves the template.
class StepsTool {
public:
    static constexpr int kMaxFrames = 200000;

    // The template path of a Model table id, or `model` itself when it is no id.
    static std::string TemplatePath(const std::string& model);
    // A copy of the model's template named after it; none (logged) when there is no such template.
    static engine::GameObject* PlaceModel(const std::string& model);
    // Regroups every step after the model's first on top of it (then, with `split`, splits the steps
    // the camera cannot see whole), drops the parts left empty and saves `outFolder`/<name>.json; the
    // file written, or none (logged) when the template is missing, the grouping failed or the file
    // cannot be written. Needs the tool modules.
    static std::optional<std::string> Run(const std::string& model, const std::string& outFolder, bool split = false);
};

} // namespace Game
