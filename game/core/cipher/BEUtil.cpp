/*
 * Groups static helpers for text encryption, object lookup, material colours and file paths.
 * Encrypt and Decrypt mirror each other and hand failures back as results, whereas the lookup and
 * colour helpers throw. The path lookup finds its first object in the scene and then walks down
 * through the overload that takes a starting object.
 */
#include "game/core/cipher/BEUtil.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/Base64.h"
#include "engine/text/Crypto.h"
#include "engine/text/TextSplit.h"
#include "game/core/settings/BuildSettings.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace BE {

namespace {

using StringResult = engine::Result<std::string>;

engine::GameObject* RequireObject(engine::GameObject* object, const std::string& segment) {
    if (!object) throw std::out_of_range("no object named \"" + segment + "\"");
    return object;
}

// Compares only one level of children; with several of the same name the first in child order
// wins.
engine::GameObject* DirectChild(engine::GameObject* parent, const std::string& name) {
    for (engine::Transform* child : parent->transform()->children()) {
        if (child->gameObject()->name == name) return child->gameObject();
    }
    return nullptr;
}

// Cuts at the last slash: "/a/b" gives "/a", while "/a" and a path without a slash both give an
// empty string.
std::string ParentFolder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string DataPath() { return engine::Application::dataPath(); }

void SetRendererColor(engine::GameObject* object, const std::string& property, const engine::Color& color) {
    if (!object) return;
    auto* renderer = object->GetComponent<engine::Renderer>();
    if (!renderer) throw std::invalid_argument("\"" + object->name + "\" has no renderer");
    // The materials are changed in place, not copied, so other renderers that share one show the
    // new colour as well. Empty slots are skipped.
    for (const engine::Ref<engine::Material>& material : renderer->sharedMaterials) {
        if (material) material->SetColor(property, color);
    }
}

} // namespace

// The setting's characters serve directly as the key bytes, and AES-256 needs 32 of them. The
// cipher's output is binary, so Base64 turns it into text.
StringResult BEUtil::Encrypt(std::string_view plain) {
    const auto key = Game::BuildSettings::GetString("kitKey");
    if (!key) return StringResult::Fail(key.Error());
    const auto cipher =
        engine::crypto::Aes256EcbEncrypt(engine::crypto::AsBytes(key.Value()), engine::crypto::AsBytes(plain));
    if (!cipher) return StringResult::Fail(cipher.Error());
    return StringResult::Ok(engine::crypto::Base64Encode(cipher.Value()));
}

StringResult BEUtil::Decrypt(std::string_view base64) {
    // Decoding comes before the key is read, so malformed Base64 is reported as such even when the
    // key setting is missing as well.
    const auto bytes = engine::crypto::Base64Decode(base64);
    if (!bytes) return StringResult::Fail(bytes.Error());
    const auto key = Game::BuildSettings::GetString("kitKey");
    if (!key) return StringResult::Fail(key.Error());
    const auto plain = engine::crypto::Aes256EcbDecrypt(engine::crypto::AsBytes(key.Value()), bytes.Value());
    if (!plain) return StringResult::Fail(plain.Error());
    return StringResult::Ok(engine::crypto::ToText(plain.Value()));
}

engine::GameObject* BEUtil::GetObject(const std::string& path) {
    const std::vector<std::string> segments = engine::SplitToStrings(path, '/');
    engine::GameObject* object = RequireObject(engine::GameObject::Find(segments.front()), segments.front());
    // Each segment goes through the other overload, so a missing child throws with that segment's
    // name and not the whole path.
    for (size_t i = 1; i < segments.size(); ++i) object = GetObject(object, segments[i]);
    return object;
}

engine::GameObject* BEUtil::GetObject(engine::GameObject* object, const std::string& path) {
    // An empty path means the object itself. With any other path the starting object must not be
    // null, since its children are read at once.
    if (path.empty()) return object;
    for (const std::string& segment : engine::SplitToStrings(path, '/'))
        object = RequireObject(DirectChild(object, segment), segment);
    return object;
}

void BEUtil::SetObjectColor(engine::GameObject* object, float r, float g, float b, float a) {
    SetRendererColor(object, "_Color", engine::Color(r, g, b, a));
}

void BEUtil::SetObjectColor(engine::GameObject* object, const std::string& propertyName, float r, float g, float b,
                            float a) {
    SetRendererColor(object, propertyName, engine::Color(r, g, b, a));
}

std::string BEUtil::pathForDocumentsFile(const std::string& fileName) {
    std::string folder;
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::IPhonePlayer: {
        const std::string dataPath = DataPath();
        // Drops a five-character ending such as "/Data": "/x/Game.app/Data" becomes "/x/Game.app",
        // its parent is "/x", and the folder is "/x/Documents". The size test keeps the
        // subtraction from wrapping around on a shorter path.
        const std::string trimmed = dataPath.substr(0, dataPath.size() >= 5 ? dataPath.size() - 5 : 0);
        folder = (std::filesystem::path(ParentFolder(trimmed)) / "Documents").string();
        break;
    }
    case engine::RuntimePlatform::Android:
        folder = ParentFolder(engine::Application::persistentDataPath());
        break;
    default:
        folder = ParentFolder(DataPath());
        break;
    }
    // Only the path is put together here; neither the folder nor the file is created or checked.
    return (std::filesystem::path(folder) / fileName).string();
}

} // namespace BE
