#pragma once

#include "engine/core/Resources.h"

#include <span>
#include <utility>

namespace Game {

// One window or cell template: its name under "UI/" and the function that builds it.
using WindowTemplate = std::pair<const char*, engine::Resources::TemplateFactory>;

// Registers each template under "UI/" + name unless that path has one already.
void RegisterWindowTemplates(std::span<const WindowTemplate> templates);

} // namespace Game
