#pragma once

#include "game/core/types/ItemType.h"
#include "game/tables/PlayerImage_TableItem.h"
#include "game/ui/PlayerImageReward.h"

#include <string>

namespace engine {
class Transform;
}

namespace Game::UI {

// The picture of an avatar reward: the frame template of its kind with the item shown under
// the frame's root.
class AvatarPreview {
public:
    // The item's row in its table, or none.
    static const PlayerImage_TableItem* Row(ItemType kind, int id);
    // "UI/PlayerImageIcon", "UI/PlayerImageBanner", "UI/PlayerImageBackground" or "UI/PlayerImageDrawing".
    static std::string FrameTemplate(ItemType kind);
    // The row's own template for the player items, the kind's shared one for the in-game items.
    static std::string ItemTemplate(ItemType kind, const PlayerImage_TableItem& row);
    // A tracked frame under `parent` with the item under its root scaled by `scale` and the name
    // hidden; none when the row or a template is missing.
    static PlayerImageReward* Create(ItemType kind, int id, engine::Transform* parent, float scale);
};

} // namespace Game::UI
