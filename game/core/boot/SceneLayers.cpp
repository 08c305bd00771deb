/*
 * Stores layer names by position when a scene is written and compares them with the running layers
 * before it is placed. Record fills the list and Apply reads it.
 */
#include "game/core/boot/SceneLayers.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SavedComponents.h"

namespace Game {

namespace {
constexpr int kLayerCount = 32;
const bool kSavedTypeRegistered = engine::SavedComponents::Register<SceneLayers>("SceneLayers");
} // namespace

// Gaps stay as empty names because the index carries the number: user layers 8 and 10 give three
// entries, the middle one empty. Only empty names at the end are dropped.
void SceneLayers::Record() {
    names.clear();
    for (int layer = kFirstUserLayer; layer < kLayerCount; ++layer)
        names.push_back(engine::LayerMask::LayerToName(layer));
    while (!names.empty() && names.back().empty()) names.pop_back();
}

bool SceneLayers::Apply() const {
    bool same = true;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int layer = kFirstUserLayer + static_cast<int>(i);
        if (names[i].empty()) continue;
        if (engine::LayerMask::NameToLayer(names[i]) < 0 && engine::LayerMask::LayerToName(layer).empty())
            engine::LayerMask::Register(names[i], layer);
        // A mismatch does not end the loop, so later names still get registered.
        same = engine::LayerMask::NameToLayer(names[i]) == layer && same;
    }
    return same;
}

} // namespace Game
