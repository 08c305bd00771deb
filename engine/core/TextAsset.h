#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

// A file under content/Resources read as text (or raw bytes).
class TextAsset : public Object {
public:
    TextAsset(std::string assetName, std::string contents) : Object(std::move(assetName)), text(std::move(contents)) {}
    std::string text;
    const std::string& bytes() const { return text; }
};

} // namespace engine
