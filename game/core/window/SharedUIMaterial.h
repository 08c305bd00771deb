#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace Game::UI {

// One material per shader name shared by every graphic that asks for it, made on first use
// and dropped when the engine resets.
class SharedUIMaterial {
public:
    // The shared material of the shader; none (and nothing made) when the engine lacks it.
    static engine::Material* Get(const std::string& shader);
};

} // namespace Game::UI
