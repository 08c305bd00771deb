#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// Layer name table: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI";
// others registered by name.
class LayerMask {
public:
    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    // Empty for an unnamed layer.
    static std::string LayerToName(int layer);
    // Bit mask of the named layers (unknown names ignored).
    static int GetMask(std::initializer_list<std::string> names);
    // Names `layer`, or the first free user layer (8..31) when layer is -1. Returns the layer,
    // -1 when none is free. An already registered name returns its layer.
    static int Register(const std::string& name, int layer = -1);
    // Back to the built-in names.
    static void Reset();
};

} // namespace engine
