#pragma once

#include "game/core/types/ItemType.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace engine {
class Transform;
}

namespace Game {

// The picture of a player's avatar item (an icon, a banner, a background) for windows of lower
// floors; the profile windows install the function that places it.
class AvatarItemView {
public:
    // Places the item's picture under `parent`; whether the item has one.
    using Show = std::function<bool(ItemType type, std::int32_t id, engine::Transform* parent)>;

    // Makes `show` the function that places the pictures (replacing any before).
    static void Install(Show show) { show_ = std::move(show); }
    // Places the picture of the avatar item `id` of that type under `parent`; false when the item
    // has none or no function is installed.
    static bool ShowItem(ItemType type, std::int32_t id, engine::Transform* parent) {
        return show_ && show_(type, id, parent);
    }

private:
    static inline Show show_;
};

} // namespace Game
