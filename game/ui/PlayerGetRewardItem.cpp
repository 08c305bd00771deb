/*
 * Builds and fills the cell that shows one reward. CreateCell picks a template and scale by kind,
 * instantiates the cell and hands over to SetRewardItemInfo, which branches into icons with a
 * number, avatar previews, set boxes loaded asynchronously and kinds that get no icon from code. A
 * reward's number is an amount for some kinds and an id for others, so label and picture depend on
 * the kind. Kind and number stay in the cell because a later click on the info button needs them.
 */
#include "game/ui/PlayerGetRewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerItemCatalog.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/AvatarPreview.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/RewardBoxTipUI.h"
#include "game/ui/SetBoxArt.h"

namespace Game {

namespace {

void SetIcon(engine::ui::Image* image, ItemType type) {
    if (image) image->sprite = UI::IconAtlas::Icon(PlayerMgr::GetItemIconName(type));
}

} // namespace

// The switch names the kinds without a label instead of using a default, so compilers that check
// enum switches (-Wswitch in GCC and Clang) can point out a newly added kind. CellTemplate and
// CellScale follow the same pattern.
std::string PlayerGetRewardItem::AvatarLabelKey(ItemType type) {
    switch (type) {
    case ItemType::PLAYER_ICON:
        return "Reward_type_icon";
    case ItemType::PLAYER_BANNER:
        return "Reward_type_banner";
    case ItemType::PLAYER_BACKGROUND:
        return "Reward_type_backgroud";
    case ItemType::INGAME_DRAWING:
        return "Reward_type_drawing";
    case ItemType::INGAME_EFFECT:
        return "Reward_type_effect";
    case ItemType::INGAME_DESKTOP:
        return "Reward_type_table";
    case ItemType::INGAME_TRAY:
        return "Reward_type_tray";
    case ItemType::Undefine:
    case ItemType::LIKE:
    case ItemType::DIAMOND:
    case ItemType::COIN:
    case ItemType::KEY:
    case ItemType::SET:
    case ItemType::POWER:
    case ItemType::TREASURE_BOX:
    case ItemType::TIPITEM:
    case ItemType::EXP:
    case ItemType::WEEK_TASK_EXP:
    case ItemType::BP_EXP:
    case ItemType::BP_PREMUIM:
    case ItemType::GIFT_VIP:
    case ItemType::UNLIMIT_POWER:
    case ItemType::ICON_COIN:
    case ItemType::BANNER_COIN:
    case ItemType::BACKGROUND_COIN:
    case ItemType::DRAWING_COIN:
    case ItemType::EFFECT_COIN:
    case ItemType::DESKTOP_COIN:
    case ItemType::TRAY_COIN:
    case ItemType::REMOVE_AD:
    case ItemType::SEASON_COIN:
    case ItemType::SEASON_SCORE:
    case ItemType::PUZZLE_COIN:
    case ItemType::BP_COIN:
    case ItemType::MULTIPLE_SETS:
    case ItemType::COMPLETE_CHAPTER:
        break;
    }
    return "";
}

// The answer comes from the item catalogue, whereas the label, template and scale switches list
// kinds by hand. A new avatar kind needs its entries there too, or it gets an empty key, the plain
// template and scale 1.
bool PlayerGetRewardItem::IsAvatarItem(ItemType type) { return PlayerItemCatalog::IsItemReward(type); }

std::string PlayerGetRewardItem::CellTemplate(ItemType type) {
    switch (type) {
    case ItemType::PLAYER_BANNER:
        return "UI/PlayerGetRewardBanner";
    case ItemType::PLAYER_BACKGROUND:
        return "UI/PlayerGetRewardBackground";
    // These five share one template; what sets them apart is the preview that ShowAvatar adds.
    case ItemType::PLAYER_ICON:
    case ItemType::INGAME_DRAWING:
    case ItemType::INGAME_EFFECT:
    case ItemType::INGAME_DESKTOP:
    case ItemType::INGAME_TRAY:
        return "UI/PlayerGetRewardIcon";
    case ItemType::BP_PREMUIM:
        return "UI/PlayerGetRewardBp";
    case ItemType::GIFT_VIP:
        return "UI/PlayerGetRewardVip";
    case ItemType::Undefine:
    case ItemType::LIKE:
    case ItemType::DIAMOND:
    case ItemType::COIN:
    case ItemType::KEY:
    case ItemType::SET:
    case ItemType::POWER:
    case ItemType::TREASURE_BOX:
    case ItemType::TIPITEM:
    case ItemType::EXP:
    case ItemType::WEEK_TASK_EXP:
    case ItemType::BP_EXP:
    case ItemType::UNLIMIT_POWER:
    case ItemType::ICON_COIN:
    case ItemType::BANNER_COIN:
    case ItemType::BACKGROUND_COIN:
    case ItemType::DRAWING_COIN:
    case ItemType::EFFECT_COIN:
    case ItemType::DESKTOP_COIN:
    case ItemType::TRAY_COIN:
    case ItemType::REMOVE_AD:
    case ItemType::SEASON_COIN:
    case ItemType::SEASON_SCORE:
    case ItemType::PUZZLE_COIN:
    case ItemType::BP_COIN:
    case ItemType::MULTIPLE_SETS:
    case ItemType::COMPLETE_CHAPTER:
        break;
    }
    // SET ends here as well: it starts as a plain cell and gets its box under the icon from
    // LoadSetBox.
    return "UI/PlayerGetRewardItem";
}

// The factor matters for in-game items alone, since ShowAvatar is its one user and replaces it
// with 1 for the player kinds.
float PlayerGetRewardItem::CellScale(ItemType type) {
    switch (type) {
    case ItemType::INGAME_DRAWING:
        return 0.15f;
    case ItemType::INGAME_EFFECT:
        return 0.5f;
    case ItemType::INGAME_DESKTOP:
        return 0.3f;
    case ItemType::INGAME_TRAY:
        return 0.25f;
    case ItemType::Undefine:
    case ItemType::LIKE:
    case ItemType::DIAMOND:
    case ItemType::COIN:
    case ItemType::KEY:
    case ItemType::SET:
    case ItemType::POWER:
    case ItemType::TREASURE_BOX:
    case ItemType::TIPITEM:
    case ItemType::EXP:
    case ItemType::PLAYER_ICON:
    case ItemType::PLAYER_BANNER:
    case ItemType::PLAYER_BACKGROUND:
    case ItemType::WEEK_TASK_EXP:
    case ItemType::BP_EXP:
    case ItemType::BP_PREMUIM:
    case ItemType::GIFT_VIP:
    case ItemType::UNLIMIT_POWER:
    case ItemType::ICON_COIN:
    case ItemType::BANNER_COIN:
    case ItemType::BACKGROUND_COIN:
    case ItemType::DRAWING_COIN:
    case ItemType::EFFECT_COIN:
    case ItemType::DESKTOP_COIN:
    case ItemType::TRAY_COIN:
    case ItemType::REMOVE_AD:
    case ItemType::SEASON_COIN:
    case ItemType::SEASON_SCORE:
    case ItemType::PUZZLE_COIN:
    case ItemType::BP_COIN:
    case ItemType::MULTIPLE_SETS:
    case ItemType::COMPLETE_CHAPTER:
        break;
    }
    return 1.0f;
}

// The result is also null when there is no ResourceMgr or the instantiated object lacks this
// component.
PlayerGetRewardItem* PlayerGetRewardItem::CreateCell(engine::Transform* parent, const RewardItem& reward) {
    ResourceMgr* resources = ResourceMgr::Instance();
    engine::GameObject* cell = resources ? resources->InstantiateUnder(CellTemplate(reward.itemType), parent) : nullptr;
    auto* item = cell ? cell->GetComponent<PlayerGetRewardItem>() : nullptr;
    if (item) item->SetRewardItemInfo(reward.itemType, reward.count, CellScale(reward.itemType));
    return item;
}

void PlayerGetRewardItem::Awake() {
    if (!itemBtn) return;
    if (auto* button = itemBtn->GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { OnItemBtnClick(); });
}

void PlayerGetRewardItem::SetRewardItemInfo(ItemType type, int count, float scale) {
    // Stored ahead of the early returns below: a treasure box leaves the method early, and its
    // button needs both values.
    kind = static_cast<int>(type);
    value = count;
    const bool avatar = IsAvatarItem(type);
    if (itemCount) {
        // For SET the number is a model id, so it must not appear as a count.
        const bool pictureOnly = type == ItemType::SET || type == ItemType::BP_PREMUIM || type == ItemType::GIFT_VIP;
        itemCount->gameObject()->SetActive(!pictureOnly);
        if (itemBtn) itemBtn->SetActive(type == ItemType::TREASURE_BOX);
        if (type == ItemType::TREASURE_BOX) {
            itemCount->SetText(LocalizationMgr::GetText("Reward_shortname_chest"));
            SetIcon(itemIcon, type);
            return;
        }
        // A count of 30 reads as 30 followed by the localised minute unit, in place of the bare
        // number other kinds show.
        if (type == ItemType::UNLIMIT_POWER) {
            itemCount->SetText(engine::Format("{0}{1}", count, LocalizationMgr::GetText("time_unit_min")));
            SetIcon(itemIcon, type);
            return;
        }
        if (avatar) {
            // Turns off the Image component and not its object; the preview made by ShowAvatar
            // takes over as the picture.
            if (itemIcon) itemIcon->SetEnabled(false);
        } else if (!pictureOnly) {
            itemCount->SetText(std::to_string(count));
        }
    }
    if (avatar) {
        ShowAvatar(type, count, scale);
        return;
    }
    if (type == ItemType::SET) {
        // From here on the count is used as a model id.
        LoadSetBox(count);
        return;
    }
    // These two have templates of their own, and whatever picture those contain is left as it is.
    if (type == ItemType::BP_PREMUIM || type == ItemType::GIFT_VIP) return;
    SetIcon(itemIcon, type);
}

void PlayerGetRewardItem::ShowAvatar(ItemType type, int id, float scale) {
    // Relies on the enum order: the in-game kinds must stay in one run from INGAME_DRAWING to
    // INGAME_TRAY, as another kind placed between them would be scaled too.
    const bool inGame = type >= ItemType::INGAME_DRAWING && type <= ItemType::INGAME_TRAY;
    if (PlayerImageReward* preview = UI::AvatarPreview::Create(type, id, transform(), inGame ? scale : 1.0f))
        preview->transform()->SetAsFirstSibling();
    // The number is an item id here, so the label names the kind instead. It is set even when no
    // preview could be created.
    if (itemCount) itemCount->SetText(LocalizationMgr::GetText(AvatarLabelKey(type)));
}

void PlayerGetRewardItem::LoadSetBox(int modelId) {
    ResourceMgr* resources = ResourceMgr::Instance();
    // EnsureUiBox must succeed before the load starts; otherwise the cell stays without a box.
    if (!resources || !itemIcon || !UI::SetBoxArt::EnsureUiBox(modelId)) return;
    // The package is put to use before the box is requested from it. Without a package manager the
    // load still goes ahead.
    if (ResPackageMgr* packages = ResPackageMgr::Instance()) packages->UseModelPackage(modelId);
    resources->InstantiateModelAsync(UI::SetBoxArt::UiBoxPath(modelId), itemIcon->transform(),
                                     [](engine::GameObject* box) {
                                         // The box arrives later, so its layer can be set no
                                         // earlier than this callback. Nothing of the cell is
                                         // captured, so the callback does not depend on the cell
                                         // still existing.
                                         if (box) UI::SetBoxArt::SetLayerRecursively(*box, UI::SetBoxArt::kUiLayer);
                                     });
}

void PlayerGetRewardItem::OnItemBtnClick() {
    // The button is hidden for other kinds, but this check also keeps a direct call from opening
    // the tip with a number that belongs to another kind.
    if (static_cast<ItemType>(kind) != ItemType::TREASURE_BOX || !UIMgr::Instance()) return;
    auto* tip = dynamic_cast<UI::RewardBoxTipUI*>(UIMgr::Instance()->Open("RewardBoxTipUI", value));
    if (tip && itemBtn) tip->SetTipPos(itemBtn->transform()->position(), true);
}

// Assigns the references that SetRewardItemInfo relies on. Without itemCount it would skip the
// special wording and the switching of the info button.
void PlayerGetRewardItem::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({220, 260});
    root.layer = 5;
    auto* cell = root.AddComponent<PlayerGetRewardItem>();
    cell->itemIcon = WindowBuilder::Panel("ItemIcon", root.transform(), {0, 30}, {160, 160}, engine::Color::white());
    cell->itemCount = WindowBuilder::Label("ItemCount", root.transform(), {0, -95}, {220, 60}, 44);
    auto* info = WindowBuilder::TextButton("ItemBtn", root.transform(), {85, 105}, {56, 56}, "i");
    // Starts hidden; SetRewardItemInfo shows it for treasure boxes.
    info->gameObject()->SetActive(false);
    cell->itemBtn = info->gameObject();
}

} // namespace Game
