#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Material asset: a shader name with a colour, named textures and named floats.
class Material : public Object {
public:
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string shader;
    Color color = Color::white();
    std::map<std::string, Ref<Texture2D>> textures;
    std::map<std::string, float> floats;
};

} // namespace engine
