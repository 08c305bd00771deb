/*
 * Builds the picture of an avatar reward from an item kind and id. Create finds the table row,
 * instantiates the frame template for the kind and has RewardHooks place the item's picture under
 * the frame's root. Row, FrameTemplate and ItemTemplate each translate the item kind through
 * PlayerMgr::AvatarKindOf, so that mapping decides the table, the frame and the item template
 * alike.
 */
#include "game/ui/AvatarPreview.h"

#include "engine/core/GameObject.h"
#include "game/content/ResourceMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/RewardHooks.h"

namespace Game::UI {

// Ids are looked up within the table of their kind, so an id has meaning only together with its
// kind. The result is null when the table manager does not exist or the kind is not an avatar
// part.
const PlayerImage_TableItem* AvatarPreview::Row(ItemType kind, int id) {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return nullptr;
    Table<PlayerImage_TableItem>* table = nullptr;
    switch (PlayerMgr::AvatarKindOf(kind)) {
    case AvatarPartType::Icon:
        table = &tables->playerIconTable;
        break;
    case AvatarPartType::Banner:
        table = &tables->playerBannerTable;
        break;
    case AvatarPartType::Background:
        table = &tables->playerBackgroundTable;
        break;
    case AvatarPartType::Drawing:
        table = &tables->inGameDrawingTable;
        break;
    case AvatarPartType::Effect:
        table = &tables->inGameEffectTable;
        break;
    case AvatarPartType::Desktop:
        table = &tables->inGameDesktopTable;
        break;
    case AvatarPartType::Tray:
        table = &tables->inGameTrayTable;
        break;
    case AvatarPartType::Undefine:
        return nullptr;
    }
    return table->GetItemByID(id);
}

std::string AvatarPreview::FrameTemplate(ItemType kind) {
    switch (PlayerMgr::AvatarKindOf(kind)) {
    case AvatarPartType::Icon:
        return "UI/PlayerImageIcon";
    case AvatarPartType::Banner:
        return "UI/PlayerImageBanner";
    case AvatarPartType::Background:
        return "UI/PlayerImageBackground";
    // The in-game kinds (drawing, effect, desktop and tray) share this frame. Undefine would get
    // it too, but Create stops earlier for that kind because Row returns null.
    default:
        return "UI/PlayerImageDrawing";
    }
}

std::string AvatarPreview::ItemTemplate(ItemType kind, const PlayerImage_TableItem& row) {
    switch (PlayerMgr::AvatarKindOf(kind)) {
    case AvatarPartType::Drawing:
        return "Prefabs/PlayerDrawing/PlayerDrawing";
    case AvatarPartType::Effect:
        return "Prefabs/PlayerEffect/PlayerEffect";
    case AvatarPartType::Desktop:
        return "Prefabs/PlayerDesktop/PlayerDesktop";
    case AvatarPartType::Tray:
        return "Prefabs/PlayerTray/PlayerTray";
    // Icons, banners and backgrounds name their own prefab in the row, whereas each in-game kind
    // has one prefab for all its rows.
    default:
        return row.prefab;
    }
}

PlayerImageReward* AvatarPreview::Create(ItemType kind, int id, engine::Transform* parent, float scale) {
    const PlayerImage_TableItem* row = Row(kind, id);
    ResourceMgr* resources = ResourceMgr::Instance();
    // The row and the resource manager are checked before anything is instantiated, so an unknown
    // item leaves no frame under the parent.
    engine::GameObject* copy = row && resources ? resources->InstantiateUnder(FrameTemplate(kind), parent) : nullptr;
    auto* frame = copy ? copy->GetComponent<PlayerImageReward>() : nullptr;
    if (!frame) return nullptr;
    if (frame->name) frame->name->gameObject()->SetActive(false);
    // A frame without a root is still returned, but without a picture.
    if (frame->root) {
        // Scales the root rather than the frame object, so the item placed under it takes the
        // scale while the frame's own transform keeps its size.
        frame->root->SetLocalScale(engine::Vector3(scale));
        frame->itemImage = RewardHooks::MakeAvatarPicture(*row, PlayerMgr::AvatarKindOf(kind), ItemTemplate(kind, *row),
                                                          frame->root.get());
    }
    return frame;
}

} // namespace Game::UI
