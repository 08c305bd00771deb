#include "game/profile/PlayerImageUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "engine/ui/Button.h"
#include "game/net/UserDataManager.h"
#include "game/profile/AvatarReports.h"
#include "game/save/PlayerMgr.h"
#include "game/sdk/AttributionMgr.h"
#include "game/tables/TableMgr.h"

namespace Game {

namespace {

constexpr int kUiLayer = 5;
constexpr float kItemSize = 140.0f;

} // namespace

std::string PlayerImageUI::FileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Table<PlayerImage_TableItem>* PlayerImageUI::TableOf(AvatarPartType kind) {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return nullptr;
    switch (kind) {
    case AvatarPartType::Icon:
        return &tables->playerIconTable;
    case AvatarPartType::Banner:
        return &tables->playerBannerTable;
    case AvatarPartType::Background:
        return &tables->playerBackgroundTable;
    case AvatarPartType::Drawing:
        return &tables->inGameDrawingTable;
    case AvatarPartType::Effect:
        return &tables->inGameEffectTable;
    case AvatarPartType::Desktop:
        return &tables->inGameDesktopTable;
    case AvatarPartType::Tray:
        return &tables->inGameTrayTable;
    case AvatarPartType::Undefine:
        break;
    }
    return nullptr;
}

const PlayerImage_TableItem* PlayerImageUI::RowOf(AvatarPartType kind, std::int32_t id) {
    Table<PlayerImage_TableItem>* table = TableOf(kind);
    return table ? table->GetItemByID(id) : nullptr;
}

std::int32_t PlayerImageUI::CurrentItem(AvatarPartType kind) {
    PlayerMgr* player = PlayerMgr::Instance();
    PlayerData* data = player ? player->GetPlayerData() : nullptr;
    const std::int32_t* inUse = data ? data->playerInfo.ItemInUse(kind) : nullptr;
    return inUse ? *inUse : 0;
}

void PlayerImageUI::ShowCurrentSprite(engine::ui::Image* target, AvatarPartType kind) {
    const PlayerImage_TableItem* row = RowOf(kind, CurrentItem(kind));
    if (target && row && !row->image.empty()) LoadPlayerTexture(target, FileName(row->image), row->image);
}

PlayerImageUI* PlayerImageUI::ShowCurrentItem(engine::Transform* slot, AvatarPartType kind) {
    const PlayerImage_TableItem* row = RowOf(kind, CurrentItem(kind));
    if (!slot || !row) return nullptr;
    for (int i = slot->childCount() - 1; i >= 0; --i) engine::Object::Destroy(slot->GetChild(i)->gameObject());
    return InstantiateRow(*row, kind, slot);
}

void PlayerImageUI::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

int PlayerImageUI::ReportCode(AvatarPartType kind) {
    switch (kind) {
    case AvatarPartType::Icon:
        return 2;
    case AvatarPartType::Banner:
        return 3;
    case AvatarPartType::Background:
        return 4;
    case AvatarPartType::Drawing:
        return 11;
    case AvatarPartType::Effect:
        return 12;
    case AvatarPartType::Desktop:
        return 13;
    case AvatarPartType::Tray:
        return 14;
    case AvatarPartType::Undefine:
        break;
    }
    return 0;
}

void PlayerImageUI::OnClick() {
    if (!resItem) return;
    const std::int32_t id = resItem->id;
    if (PlayerMgr* player = PlayerMgr::Instance()) player->SetAvatarItemUsed(type, id);
    if (const int code = ReportCode(type)) AvatarReports::AvatarAction(code, id);
    UserDataManager* store = UserDataManager::Instance();
    if (store && store->GetInt(kChangeAvatarKey, 0, true, 0) == 0) {
        if (AttributionMgr* attribution = AttributionMgr::Instance()) attribution->ReportEvent("brick_avatar_1", "1");
        store->SetInt(kChangeAvatarKey, 1, true, 0);
    }
    if (OnClickAction) OnClickAction(id);
}

void PlayerImageUI::Init(const PlayerImage_TableItem& row, bool choiceMode) {
    resItem = &row;
    if (image && !row.image.empty()) LoadPlayerTexture(image.get(), FileName(row.image), row.image);
    if (choiceMode) UpdateChoose();
}

void PlayerImageUI::LoadPlayerTexture(engine::ui::Image* target, const std::string& assetName,
                                      const std::string& fullPath) {
    if (!target) return;
    if (!HotUpdateConfig::hotUpdate) {
        target->sprite = engine::Resources::Load<engine::Sprite>(fullPath);
        return;
    }
    HotUpdateMgr* updater = engine::Object::FindObjectOfType<HotUpdateMgr>();
    if (!updater) return;
    engine::Ref<engine::ui::Image> image = target;
    updater->LoadSpriteAsset(ResPackageMgr::GetTexturePackageName(), ResPackageMgr::TextureAssetName(assetName),
                             [image](engine::Sprite* sprite) {
                                 if (image) image->sprite = sprite;
                             });
}

void PlayerImageUI::UpdateChoose() {
    PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    if (!resItem || !data) return;
    const AvatarData* owned = player->GetAvatarItem(type, resItem->id);
    if (redPointObj) redPointObj->SetActive(owned && !owned->isUse);
    if (chooseObj) chooseObj->SetActive(CurrentItem(type) == resItem->id);
}

PlayerImageUI* PlayerImageUI::InstantiateRow(const PlayerImage_TableItem& row, AvatarPartType kind,
                                             engine::Transform* parent) {
    return InstantiateRow(row, kind, row.prefab, parent);
}

PlayerImageUI* PlayerImageUI::InstantiateRow(const PlayerImage_TableItem& row, AvatarPartType kind,
                                             const std::string& templatePath, engine::Transform* parent) {
    ResourceMgr* resources = ResourceMgr::Instance();
    if (!resources || templatePath.empty()) return nullptr;
    if (!engine::Resources::HasTemplate(templatePath))
        engine::Resources::RegisterTemplate(templatePath,
                                            [kind](engine::GameObject& root) { BuildTemplate(root, kind); });
    engine::GameObject* copy = resources->InstantiateUnder(templatePath, parent);
    auto* item = copy ? copy->GetComponent<PlayerImageUI>() : nullptr;
    if (item) item->Init(row, false);
    return item;
}

void PlayerImageUI::BuildTemplate(engine::GameObject& root, AvatarPartType kind) {
    root.layer = kUiLayer;
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({kItemSize, kItemSize});
    auto* item = root.AddComponent<PlayerImageUI>();
    item->type = kind;
    item->image = root.AddComponent<engine::ui::Image>();
    auto* button = root.AddComponent<engine::ui::Button>();
    button->targetGraphic = item->image.get();
}

} // namespace Game
