#include "engine/render/Material.h"

namespace engine {

namespace {
constexpr const char* kMainColor = "_Color";
}

void Material::SetColor(const std::string& property, const Color& value) {
    if (property == kMainColor)
        color = value;
    else
        colors_[property] = value;
}

Color Material::GetColor(const std::string& property) const {
    if (property == kMainColor) return color;
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear() : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return property == kMainColor || colors_.count(property) || floats.count(property) || textures.count(property);
}

Texture2D* Material::GetTexture(const std::string& property) const {
    auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second.get();
}

int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader.find("Transparent") != std::string::npos ? RenderQueue::Transparent : RenderQueue::Geometry;
}

} // namespace engine
