/*
 * Keeps one process-wide table of 32 layer names and translates between names, layer numbers and
 * bit masks. An unnamed layer is an empty string in the table, so empty names are turned away
 * before a search. Registering a name changes the table that later lookups read.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace engine {

namespace {

constexpr int kLayerCount = 32;
constexpr int kFirstUserLayer = 8;

std::array<std::string, kLayerCount> BuiltInNames() {
    std::array<std::string, kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = BuiltInNames();
    return names;
}

} // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Without this check an empty name would match the first unnamed slot, such as layer 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const std::string& name : names) {
        const int layer = NameToLayer(name);
        // Layers 0 and 5 give 1 | 32 = 33.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

int LayerMask::Register(const std::string& name, int layer) {
    const int existing = NameToLayer(name);
    if (existing >= 0 || name.empty()) return existing;
    auto& names = Names();
    if (layer < 0) {
        // The search starts at 8, so the unnamed layers 3, 6 and 7 are taken only when asked for
        // by number.
        for (int candidate = kFirstUserLayer; candidate < kLayerCount; ++candidate) {
            if (names[static_cast<std::size_t>(candidate)].empty()) {
                layer = candidate;
                break;
            }
        }
    }
    if (layer < 0 || layer >= kLayerCount) return -1;
    names[static_cast<std::size_t>(layer)] = name;
    return layer;
}

void LayerMask::Reset() { Names() = BuiltInNames(); }

} // namespace engine
