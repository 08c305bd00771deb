#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace RenderQueue {
inline constexpr int Geometry = 2000;
inline constexpr int Transparent = 3000;
} // namespace RenderQueue

// Material asset: a shader name with a colour, named textures and named floats.
// Shaders whose name contains "Transparent" blend over the scene; "Unlit" ones ignore lights.
// A copy is a new material (an instance) with the same values.
class Material : public Object {
public:
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}
    Material(const Material& other) = default;

    std::string shader;
    Color color = Color::white();
    std::map<std::string, Ref<Texture2D>> textures;
    std::map<std::string, float> floats;

    // "_Color" is `color`; other colour names are kept apart.
    void SetColor(const std::string& property, const Color& value);
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    // 0 when unset.
    float GetFloat(const std::string& property) const;
    bool HasProperty(const std::string& property) const;
    void SetTexture(const std::string& property, Texture2D* texture) { textures[property] = texture; }
    Texture2D* GetTexture(const std::string& property) const;
    // The "_MainTex" texture.
    Texture2D* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture2D* texture) { SetTexture("_MainTex", texture); }

    // Set explicitly, or Transparent for transparent shaders and Geometry for the rest.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool isTransparent() const { return renderQueue() >= RenderQueue::Transparent; }
    bool isUnlit() const { return shader.find("Unlit") != std::string::npos; }

private:
    std::map<std::string, Color> colors_;
    int renderQueue_ = -1;
};

} // namespace engine
