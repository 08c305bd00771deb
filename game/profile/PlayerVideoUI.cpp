/*
 * Drives a selectable picture cell. BuildTemplate creates its picture, button and two marks, Init
 * ties it to a table row, and OnClick answers the button that Awake wired. The item kind must be
 * set before Init, because the marks are worked out from kind and row id together. UpdateChoose
 * reads the player's data afresh, so it has to run again after the choice or the item's state
 * changes.
 */
#include "game/profile/PlayerVideoUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/profile/AvatarReports.h"
#include "game/profile/PlayerImageUI.h"
#include "game/save/PlayerMgr.h"

namespace Game {

namespace {

constexpr int kUiLayer = 5;
constexpr float kCellSize = 140.0f, kMarkSize = 36.0f;

engine::GameObject* Mark(const char* name, engine::Transform* parent, const engine::Vector2& at,
                         const engine::Color& colour) {
    engine::GameObject* mark = engine::GameObject::Create(name, parent);
    mark->layer = kUiLayer;
    auto* rect = mark->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({kMarkSize, kMarkSize});
    rect->SetAnchoredPosition(at);
    auto* picture = mark->AddComponent<engine::ui::Image>();
    picture->color = colour;
    picture->raycastTarget = false;
    // Marks start hidden and stay so until UpdateChoose has both a row and player data.
    mark->SetActive(false);
    return mark;
}

// The analytics codes of the kinds this cell reports.
int ReportedCode(AvatarPartType kind) {
    const bool reported =
        kind == AvatarPartType::Icon || kind == AvatarPartType::Banner || kind == AvatarPartType::Background;
    // 0 stands for no report, and OnClick tests for it.
    return reported ? PlayerImageUI::ReportCode(kind) : 0;
}

} // namespace

void PlayerVideoUI::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void PlayerVideoUI::Init(const PlayerImage_TableItem& row) {
    // Only the address is kept, so the row must live as long as the cell shows it.
    resItem = &row;
    if (image && !row.image.empty()) image->sprite = engine::Resources::Load<engine::Sprite>(row.image);
    UpdateChoose();
}

void PlayerVideoUI::UpdateChoose() {
    PlayerMgr* player = PlayerMgr::Instance();
    if (!resItem || !player || !player->GetPlayerData()) return;
    // The result is null for an item the player lacks, and such an item shows neither mark.
    const AvatarData* owned = player->GetAvatarItem(type, resItem->id);
    if (chooseObj) chooseObj->SetActive(owned && PlayerImageUI::CurrentItem(type) == resItem->id);
    if (redPointObj) redPointObj->SetActive(owned && !owned->isUse);
}

void PlayerVideoUI::OnClick() {
    if (!resItem) return;
    const int id = resItem->id;
    // The visible red point is itself the sign that the item is new; the player data is not asked
    // again here.
    if (redPointObj && redPointObj->activeSelf()) {
        if (PlayerMgr* player = PlayerMgr::Instance()) player->SetAvatarItemUsed(type, id);
        if (const int code = ReportedCode(type)) AvatarReports::AvatarAction(code, id);
    }
    if (OnClickAction) OnClickAction(id);
}

void PlayerVideoUI::BuildTemplate(engine::GameObject& root) {
    root.layer = kUiLayer;
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({kCellSize, kCellSize});
    auto* cell = root.AddComponent<PlayerVideoUI>();
    cell->image = root.AddComponent<engine::ui::Image>();
    root.AddComponent<engine::ui::Button>()->targetGraphic = cell->image.get();
    // 140 / 2 - 36 / 2 = 52, so a mark reaches 52 + 18 = 70 from the centre, flush with the cell's
    // edge.
    const float corner = kCellSize / 2.0f - kMarkSize / 2.0f;
    cell->chooseObj = Mark("chooseObj", root.transform(), {-corner, -corner}, {0.3f, 0.85f, 0.3f, 1.0f});
    cell->redPointObj = Mark("redPointObj", root.transform(), {corner, corner}, {0.9f, 0.2f, 0.2f, 1.0f});
}

} // namespace Game
