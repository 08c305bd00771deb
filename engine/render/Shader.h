#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <set>
#include <string>

namespace engine {

// Shaders are named by their material's shader string; this holds what every shader sees:
// the global textures by property name (cleared when the engine resets), and which names
// the engine can draw.
class Shader {
public:
    // UI shaders of the engine: outlined text from the extra vertex channels, greyed
    // graphics, a blurred texture ("_BlurRadius" in texels, 4 by default), and additive
    // particles clipped to "_MinX".."_MaxY".
    static constexpr const char* kUiOutlineEx = "Custom/UI-OutlineEx";
    static constexpr const char* kUiGray = "Custom/UI-Gray";
    static constexpr const char* kUiBlur = "Custom/UI-Blur";
    static constexpr const char* kMaskAdditive = "Custom/MaskAdditive";

    // True for a shader name the engine draws (built in and not removed).
    static bool Find(const std::string& name);
    // Takes a built-in name away (true) or gives it back; every name is back after an engine reset.
    static void SetRemoved(const std::string& name, bool removed);

    static void SetGlobalTexture(const std::string& name, Texture2D* texture);
    // None when unset or destroyed.
    static Texture2D* GetGlobalTexture(const std::string& name);

private:
    static void RegisterReset();

    static inline std::map<std::string, Ref<Texture2D>> globalTextures_;
    static inline std::set<std::string> removed_;
};

} // namespace engine
