/*
 * Fills one reward cell from an item code and a value, both given as text. The code becomes an
 * item type, which decides between a plain icon and a loaded reward picture, the picture's scale
 * and whether a count is written. The claimed mark does not depend on the item: it comes from the
 * message's state in the inbox and can be refreshed alone through SetShowGetInfo.
 */
#include "game/tasks/InBoxGetItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tasks/InboxMgr.h"
#include "game/tasks/MessageReadState.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/RewardImageUI.h"

#include <algorithm>
#include <charconv>

namespace Game::UI {

namespace {

bool IsOneOf(ItemType type, std::initializer_list<ItemType> kinds) {
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

// Reads the leading digits: "12_3" gives 12. Empty, non-numeric or overflowing text gives 0,
// because from_chars then leaves the value untouched.
int IntOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void InBoxGetItemUI::SetRewardInfo(int messageId, const std::string& code, const std::string& value) {
    const auto type = static_cast<ItemType>(IntOf(code));
    ShowRewardIcon(type, value);
    if (rewardNumText) {
        const std::optional<std::string> count = CountText(type, value);
        // A kind without a count hides the label, and the next kind with one shows it again, so a
        // cell can be filled more than once.
        rewardNumText->gameObject()->SetActive(count.has_value());
        if (count) rewardNumText->SetText(*count);
    }
    SetShowGetInfo(messageId);
}

void InBoxGetItemUI::SetShowGetInfo(int messageId) {
    const InboxMgr* inbox = InboxMgr::Instance();
    // Without an inbox the mark stays off.
    const bool claimed =
        inbox && inbox->GetMessageState(messageId) == static_cast<int>(MessageReadState::HAD_GETREWARD);
    if (getImageObj) getImageObj->SetActive(claimed);
}

std::optional<std::string> InBoxGetItemUI::CountText(ItemType type, const std::string& value) {
    using enum ItemType;
    if (IsOneOf(type, {SET, TREASURE_BOX, PLAYER_ICON, PLAYER_BANNER, PLAYER_BACKGROUND, BP_PREMUIM, INGAME_DRAWING,
                       INGAME_EFFECT, INGAME_DESKTOP, INGAME_TRAY}))
        return std::nullopt;
    // The value lists sets joined by underscores, so the count is the separators plus one:
    // "101_102_103" has two and gives "x3". An empty value falls through and gives empty text
    // rather than "x1".
    if (type == MULTIPLE_SETS && !value.empty())
        return "x" + std::to_string(std::count(value.begin(), value.end(), '_') + 1);
    return value;
}

// The factor handed to LoadRewardInfo; kinds not named here keep their full size.
float InBoxGetItemUI::RewardScale(ItemType type) {
    using enum ItemType;
    if (IsOneOf(type, {PLAYER_BANNER, INGAME_EFFECT})) return 0.2f;
    if (type == PLAYER_BACKGROUND) return 0.4f;
    if (type == INGAME_DRAWING) return 0.07f;
    if (IsOneOf(type, {INGAME_DESKTOP, INGAME_TRAY})) return 0.1f;
    return 1.0f;
}

void InBoxGetItemUI::ShowRewardIcon(ItemType type, const std::string& value) {
    using enum ItemType;
    // These kinds are drawn from the type alone, and their value never reaches the picture.
    // Exactly one of icon and picture is active afterwards.
    const bool plainIcon = IsOneOf(type, {SET, BP_PREMUIM, MULTIPLE_SETS, COMPLETE_CHAPTER});
    if (rewardImage) rewardImage->gameObject()->SetActive(!plainIcon);
    if (rewardIcon) rewardIcon->gameObject()->SetActive(plainIcon);
    if (plainIcon) {
        if (rewardIcon) {
            rewardIcon->sprite = IconAtlas::Icon(PlayerMgr::GetItemIconName(type));
            // Must follow the sprite assignment, since the native size is taken from the sprite.
            if (type == BP_PREMUIM) rewardIcon->SetNativeSize();
        }
        return;
    }
    if (!rewardImage) return;
    rewardImage->LoadRewardInfo(type, IntOf(value), false, RewardScale(type), false, false);
    // The cell writes its own count, so the picture's label would show a second one.
    if (rewardImage->RewardNumText) rewardImage->RewardNumText->gameObject()->SetActive(false);
    // Passing true includes inactive children, so a button switched on later cannot be pressed
    // either.
    for (auto* button : rewardImage->GetComponentsInChildren<engine::ui::Button>(true)) button->SetInteractable(false);
}

// The picture starts visible and the plain icon and claimed mark start hidden; SetRewardInfo sets
// all three for the real item.
void InBoxGetItemUI::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({180, 220});
    root.layer = 5;
    auto* cell = root.AddComponent<InBoxGetItemUI>();
    engine::GameObject* picture = engine::GameObject::Create("RewardImageUI", root.transform());
    RewardImageUI::BuildTemplate(*picture);
    cell->rewardImage = picture->GetComponent<RewardImageUI>();
    cell->rewardIcon =
        WindowBuilder::Panel("RewardIcon", root.transform(), {0, 30}, {150, 150}, engine::Color::white());
    cell->rewardIcon->gameObject()->SetActive(false);
    cell->rewardNumText = WindowBuilder::Label("RewardNumText", root.transform(), {0, -90}, {180, 50}, 36);
    cell->getImageObj =
        WindowBuilder::Panel("GetImage", root.transform(), {0, 30}, {100, 100}, engine::Color(0.3f, 0.8f, 0.4f, 0.9f))
            ->gameObject();
    cell->getImageObj->SetActive(false);
}

} // namespace Game::UI
