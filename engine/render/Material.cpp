/*
 * Loads materials from JSON files and answers lookups of their named properties. A static
 * initialiser registers the loader with Resources; a load then finds the file, parses it and fills
 * a new Material through its setters. Malformed JSON or a bad value ends as a logged error and a
 * null result. Getters fall back to a default for a name that was not set, and the main colour
 * name goes to the public `color` member instead of the colour map.
 */
#include "engine/render/Material.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/SavedField.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

constexpr const char* kMainColor = "_Color";

// Resolves references while a material file is read: only asset paths lead anywhere, through
// Resources, while object ids give null.
class AssetRefs final : public SavedRefs {
public:
    int IdOf(const Object*) const override { return 0; }
    Object* ObjectOf(int) const override { return nullptr; }
    std::string AssetPathOf(const Object*) const override { return {}; }
    Object* LoadAsset(std::type_index type, const std::string& path) const override {
        return Resources::Load(type, path);
    }
};

// "shader" is the one member read without a presence check; whatever else is absent keeps the
// Material's default.
std::unique_ptr<Material> ParseMaterial(const Json& form) {
    const AssetRefs refs;
    auto material = std::make_unique<Material>(AsString(form.at("shader")));
    if (const Json* color = FindMember(form, "color")) saved::Read(*color, material->color, refs);
    if (const Json* floats = FindMember(form, "floats")) {
        for (const auto& [property, value] : AsObject(*floats)) material->SetFloat(property, AsFloat(value));
    }
    if (const Json* colors = FindMember(form, "colors")) {
        for (const auto& [property, value] : AsObject(*colors)) {
            Color color;
            saved::Read(value, color, refs);
            // A "_Color" entry lands in `color` and so replaces what the "color" member gave
            // above.
            material->SetColor(property, color);
        }
    }
    if (const Json* textures = FindMember(form, "textures")) {
        for (const auto& [property, value] : AsObject(*textures)) {
            Ref<Texture2D> texture;
            saved::Read(value, texture, refs);
            material->SetTexture(property, texture.get());
        }
    }
    // Without this member the queue stays at -1, and renderQueue() derives it from the shader
    // name.
    if (const Json* queue = FindMember(form, "renderQueue")) material->SetRenderQueue(AsInt(*queue));
    return material;
}

// Resources::Load finds materials described in JSON: shader, colour, floats, colours, textures by path.
std::unique_ptr<Material> LoadMaterialFile(const std::string& path) {
    const std::string file = Resources::FindFile(path);
    std::ifstream in(file, std::ios::binary);
    // A file that is not found or cannot be opened gives null without a log entry, unlike one with
    // bad contents.
    if (file.empty() || !in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    Result<Json> form = ParseJson(text.str());
    try {
        // Turns a parse failure into an exception so that it shares the handler below with errors
        // thrown by ParseMaterial.
        if (!form) throw JsonTypeError(form.Error());
        auto material = ParseMaterial(form.Value());
        // "props/stone" is named "stone". With no slash, npos + 1 wraps to 0 and the whole path
        // becomes the name.
        material->name = path.substr(path.find_last_of('/') + 1);
        return material;
    } catch (const std::exception& error) {
        Debug::LogError("material " + path + ": " + error.what());
        return nullptr;
    }
}

// The bool exists only so that static initialisation runs the registration.
const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<Material>(&LoadMaterialFile);
    return true;
}();

} // namespace

void Material::SetColor(const std::string& property, const Color& value) {
    if (property == kMainColor)
        color = value;
    else
        colors_[property] = value;
}

Color Material::GetColor(const std::string& property) const {
    if (property == kMainColor) return color;
    // Uses find, not operator[], because a lookup must not add an entry for an unset name.
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear() : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
}

// Tests for the key, not the value: a texture set to null still counts, and "_Color" is present on
// every material.
bool Material::HasProperty(const std::string& property) const {
    return property == kMainColor || colors_.count(property) || floats.count(property) || textures.count(property);
}

Texture2D* Material::GetTexture(const std::string& property) const {
    auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second.get();
}

// Any queue from 0 up counts as explicit and wins over the shader name. A shader named
// "Transparent/Glass" gives 3000 by default, but after SetRenderQueue(2500) it gives 2500 and
// isTransparent() turns false.
int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader.find("Transparent") != std::string::npos ? RenderQueue::Transparent : RenderQueue::Geometry;
}

} // namespace engine
