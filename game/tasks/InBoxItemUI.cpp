/*
 * Draws one message as a row in the inbox list and passes clicks on to whoever filled it. The row
 * keeps its own copy of the message; the envelope and the marks are worked out from that copy's
 * parsed content together with the state the inbox holds for its id. A change of state therefore
 * shows only after a refresh, which the inbox window asks for. The title is cut by whole
 * characters so that it fits the row.
 */
#include "game/tasks/InBoxItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/WindowBuilder.h"
#include "game/tasks/InboxMgr.h"
#include "game/tasks/MessageReadState.h"

namespace Game::UI {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without an inbox the state is 0.
int StateOf(const MessageData& message) {
    return InboxMgr::Instance() ? InboxMgr::Instance()->GetMessageState(message.id) : 0;
}

constexpr int kRead = static_cast<int>(MessageReadState::HAD_READ);
constexpr int kClaimed = static_cast<int>(MessageReadState::HAD_GETREWARD);

} // namespace

// The listener is added once and reads onClick at the time of the click, so SetItemData can
// replace the action without wiring the button again.
void InBoxItemUI::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { OnClickItemCallBack(); });
}

void InBoxItemUI::SetItemData(const MessageData& data, SelectAction action) {
    onClick = std::move(action);
    RefreshItemInfo(data);
}

void InBoxItemUI::RefreshItemInfo(const MessageData& data) {
    // Stored first, because the two refreshes below read the member and not the argument.
    message = data;
    const std::optional<MessageItem> item = MessageItem::Parse(message.message);
    // Content that cannot be parsed clears the title, so a reused row does not keep the old one.
    if (titleText) titleText->SetText(item ? ShortTitle(item->messageTitle) : std::string());
    if (dateText) dateText->SetText(DateText(message.startTime));
    RefreshMailIcon();
    RefreshRedPoint();
}

void InBoxItemUI::OnClickItemCallBack() {
    RefreshMailIcon();
    if (onClick) onClick(message);
}

std::string InBoxItemUI::ShortTitle(const std::string& title) {
    // Characters are code points: a cut never splits one.
    std::size_t bytes = 0;
    // Here count is in characters and bytes is the offset of the next one. With 16 characters of
    // three bytes each, count reaches 15 at offset 45 of 48, so the first 45 bytes and the dots
    // are returned. With exactly 15 the loop ends at offset 45 and the title comes back whole.
    for (std::size_t count = 0; bytes < title.size(); ++count) {
        if (count == kTitleLength) return title.substr(0, bytes) + "...";
        // Steps over the lead byte, then over the UTF-8 continuation bytes, whose top two bits are
        // 10.
        do ++bytes;
        while (bytes < title.size() && (static_cast<unsigned char>(title[bytes]) & 0xC0) == 0x80);
    }
    return title;
}

std::string InBoxItemUI::DateText(std::int64_t startTimeMillis) {
    // The division drops the milliseconds: 1700000000999 becomes 1700000000 seconds.
    return GameUtils::FromUnixSeconds(startTimeMillis / 1000).ToString("yyyy-MM-dd");
}

void InBoxItemUI::RefreshMailIcon() {
    const std::optional<MessageItem> item = MessageItem::Parse(message.message);
    // With unreadable content or a type outside 1 to 4, both envelopes stay as they were.
    if (!item || item->type < 1 || item->type > 4) return;
    const int state = StateOf(message);
    bool open = false;
    // Which state opens the envelope depends on the type: a read message of type 3 is open, while
    // one of type 4 stays closed until it is claimed.
    if (item->type == 1 || item->type == 2)
        open = state == kRead;
    else if (item->type == 3)
        open = state == kRead || state == kClaimed;
    else
        open = state == kClaimed;
    SetShown(openMailObj, open);
    SetShown(closeMailObj, !open);
}

void InBoxItemUI::RefreshRedPoint() {
    const std::optional<MessageItem> item = MessageItem::Parse(message.message);
    if (!item) return;
    const bool claimed = StateOf(message) == kClaimed;
    // Type 4 never shows the reward mark, and its red point ignores the item list: it stays until
    // the message is claimed.
    if (item->type == 4) {
        SetShown(rewardObj, false);
        SetShown(redPointObj, !claimed);
        return;
    }
    // Both marks stand for a reward still to collect, so a message without items shows neither,
    // even when unread.
    const bool pending = !item->items.empty() && !claimed;
    SetShown(rewardObj, pending);
    SetShown(redPointObj, pending);
}

void InBoxItemUI::SetSelected(bool selected) { SetShown(onSelectedImgObj, selected); }

// The row starts unselected with a closed envelope; the open one lies at the same spot, so only
// one of the two may be active.
void InBoxItemUI::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({400, 130});
    root.layer = 5;
    auto* image = root.AddComponent<engine::ui::Image>();
    image->color = engine::Color(1, 1, 1, 1);
    root.AddComponent<engine::ui::Button>()->targetGraphic = image;
    auto* row = root.AddComponent<InBoxItemUI>();
    engine::Transform* at = root.transform();
    row->onSelectedImgObj =
        WindowBuilder::Panel("Selected", at, {0, 0}, {400, 130}, engine::Color(1, 0.85f, 0.4f, 0.5f))->gameObject();
    row->onSelectedImgObj->SetActive(false);
    row->closeMailObj =
        WindowBuilder::Panel("CloseMail", at, {-150, 0}, {70, 56}, engine::Color(0.8f, 0.6f, 0.3f, 1))->gameObject();
    row->openMailObj =
        WindowBuilder::Panel("OpenMail", at, {-150, 0}, {70, 56}, engine::Color(0.9f, 0.9f, 0.8f, 1))->gameObject();
    row->openMailObj->SetActive(false);
    row->titleText = WindowBuilder::Label("Title", at, {40, 22}, {290, 50}, 30);
    row->dateText = WindowBuilder::Label("Date", at, {40, -30}, {290, 40}, 24);
    row->rewardObj =
        WindowBuilder::Panel("Reward", at, {165, -30}, {40, 40}, engine::Color(1, 0.8f, 0.2f, 1))->gameObject();
    row->redPointObj =
        WindowBuilder::Panel("RedPoint", at, {185, 50}, {26, 26}, engine::Color(0.9f, 0.1f, 0.1f, 1))->gameObject();
    // These graphics let the pointer through to the row's image, which is the button's target.
    for (engine::Transform* mark :
         {row->onSelectedImgObj->transform(), row->titleText->transform(), row->dateText->transform()})
        if (auto* graphic = mark->gameObject()->GetComponent<engine::ui::Graphic>()) graphic->raycastTarget = false;
}

} // namespace Game::UI
