#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/text/Result.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace BE {

// Small scene helpers of the town-builder kit and its AES-256-ECB text cipher, keyed by
// the build setting "kitKey".
class BEUtil : public engine::MonoBehaviour {
public:
    static engine::Result<std::string> Encrypt(std::string_view plain);
    static engine::Result<std::string> Decrypt(std::string_view base64);

    // "a/b/c": the first segment by scene-wide name search, the rest among direct children.
    // Throws std::out_of_range when a segment names no object.
    static engine::GameObject* GetObject(const std::string& path);
    static engine::GameObject* GetObject(engine::GameObject* object, const std::string& path);

    // Every material of the object's renderer, in order, gets the colour: the main colour, or
    // the named colour property. Nothing without an object; throws std::invalid_argument when
    // the object has no renderer.
    static void SetObjectColor(engine::GameObject* object, float r, float g, float b, float a);
    static void SetObjectColor(engine::GameObject* object, const std::string& propertyName, float r, float g, float b,
                               float a);

    static std::string pathForDocumentsFile(const std::string& fileName);
};

} // namespace BE
