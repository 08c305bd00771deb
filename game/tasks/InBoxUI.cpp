/*
 * Runs the inbox window: a list of messages on one side and the selected message with its rewards
 * and buttons on the other. Opening it only asks the inbox for messages; the list is built when
 * GET_ALL_MESSAGE arrives. Buttons likewise send a status request and change nothing on screen
 * themselves, as rows, marks and buttons are redrawn when the matching event comes back. Rows are
 * kept by message id and reward cells by item code, and both maps must be cleared whenever their
 * objects are destroyed. The current message is what the detail buttons act on.
 */
#include "game/tasks/InBoxUI.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/tasks/InBoxGetItemUI.h"
#include "game/tasks/InBoxItemUI.h"
#include "game/tasks/InboxMgr.h"
#include "game/tasks/MessageReadState.h"
#include "game/ui/RedTipsMgr.h"

#include <cctype>
#include <charconv>

namespace Game::UI {

namespace {

// Status numbers sent with change requests; MarkRead also compares against them. The claimed state
// is a separate constant taken from MessageReadState.
constexpr int kRead = 1;
constexpr int kClaim = 2;
constexpr int kDelete = 3;
constexpr int kClaimed = static_cast<int>(MessageReadState::HAD_GETREWARD);

InboxMgr* Inbox() { return InboxMgr::Instance(); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

int StateOf(int id) { return Inbox() ? Inbox()->GetMessageState(id) : 0; }

void Toast(const char* key) {
    if (UIMgr* ui = UIMgr::Instance()) ui->Open("GameTipsUI", LocalizationMgr::GetText(key));
}

// The pointer form of any_cast gives null for an empty or differently typed argument instead of
// throwing, so such an event yields no ids. The text "12,15" yields two.
std::vector<int> IdsOf(const std::any& arg) {
    const auto* text = std::any_cast<std::string>(&arg);
    return text ? InboxMgr::SplitInts(*text, ',') : std::vector<int>();
}

// Only web addresses leave the game through the system's URL handler.
bool IsWebAddress(const std::string& url) {
    std::string lower = url.substr(0, 8);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes outside ASCII can be.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

} // namespace

void InBoxUI::Awake() {
    // The paths must match the names and nesting made in BuildTemplate; renaming an object there
    // needs the same change here.
    const std::pair<const char*, void (InBoxUI::*)()> buttons[] = {
        {"Panel/InfoRoot/GetRewardButton", &InBoxUI::OnGetRewardBtnClick},
        {"Panel/InfoRoot/DeleteOneButton", &InBoxUI::OnDeleteOneBtnClick},
        {"Panel/InfoRoot/GoButton", &InBoxUI::OnGoBtnClick},
        {"Panel/InfoRoot/OkButton", &InBoxUI::OnOkBtnClick},
        {"Panel/GetAllButton", &InBoxUI::OnGetAllBtnClick},
        {"Panel/DeleteButton", &InBoxUI::OnDeleteBtnClick},
        {"Panel/CloseButton", &InBoxUI::OnCloseBtnClick},
    };
    for (const auto& [path, handler] : buttons) HintDialog::WireAt(this, path, handler);
}

void InBoxUI::OnCreate(const std::any& param) {
    // A window opened without a message leaves openMessage as it is, and the list then selects its
    // first entry.
    if (const auto* message = std::any_cast<MessageData>(&param)) openMessage = *message;
    RequestMessages();
}

void InBoxUI::OnUIDestroy() {
    UIObject::OnUIDestroy();
    // Rows and cells are made by ResourceMgr::InstantiateShared, so they are released through its
    // DestroyTracked here as on every rebuild.
    ClearRows();
    ClearRewardCells();
}

void InBoxUI::RequestMessages() {
    if (Inbox()) Inbox()->RequestAllMessages(true);
}

// The notice and the two content halves exclude each other.
void InBoxUI::SetContentVisible(bool visible) {
    SetShown(infoRoot, visible);
    SetShown(mailRoot, visible);
    SetShown(noMessageTipsObj, !visible);
}

void InBoxUI::ClearRows() {
    for (auto& [id, row] : rowsById)
        if (row) ResourceMgr::DestroyTracked(row->gameObject());
    rowsById.clear();
}

void InBoxUI::ClearRewardCells() {
    for (auto& [code, cell] : rewardCellsByCode)
        if (cell) ResourceMgr::DestroyTracked(cell->gameObject());
    rewardCellsByCode.clear();
}

void InBoxUI::BuildMessageList() {
    // The event can come repeatedly, so the old rows go first; otherwise each message would be
    // listed twice.
    ClearRows();
    std::vector<MessageData> sorted = Inbox() ? Inbox()->GetSortedMessages() : std::vector<MessageData>();
    if (sorted.empty()) {
        SetContentVisible(false);
        return;
    }
    SetContentVisible(true);
    for (const MessageData& message : sorted) {
        engine::GameObject* object = ResourceMgr::InstantiateShared("UI/InboxItemUI", messageListParent.get());
        auto* row = object ? object->GetComponent<InBoxItemUI>() : nullptr;
        // A row that could not be created is skipped and the remaining messages are still listed.
        if (!row) continue;
        // The action holds a bare pointer to the window, so rows must not outlive it; OnUIDestroy
        // removes them.
        row->SetItemData(message, [this](const MessageData& selected) { SelectMessage(selected); });
        rowsById[message.id] = row;
    }
    // The message given on opening wins over the first of the sorted list. Selecting comes after
    // the loop so that the row to highlight exists.
    SelectMessage(openMessage ? *openMessage : sorted.front());
}

void InBoxUI::MarkRead(const MessageData& message) {
    const int state = StateOf(message.id);
    // Asks only for a message that is neither read nor claimed, which avoids repeated requests and
    // keeps a claimed message from being set back to read.
    if (message.status != kClaim && state != kRead && state != kClaimed) RequestStatus(message.id, kRead);
}

void InBoxUI::SelectMessage(const MessageData& message) {
    // Stored before anything else, since RefreshButtons and the click handlers work on the current
    // message.
    currentMessage = message;
    MarkRead(message);
    // Comparing every row's id also takes the highlight off the row selected before.
    for (auto& [id, row] : rowsById)
        if (row) row->SetSelected(id == message.id);
    const std::optional<MessageItem> item = MessageItem::Parse(message.message);
    if (!item) return;
    if (detailTitleText) detailTitleText->SetText(item->messageTitle);
    if (detailText) {
        detailText->SetText(item->messageContent);
        // Keeps the width and fits the height to the content. It has to follow SetText, because
        // the preferred height depends on the text.
        if (auto* rect = detailText->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({rect->sizeDelta().x, detailText->preferredHeight()});
    }
    if (item->items.empty()) {
        SetShown(getRewardBtnObj, false);
        SetShown(rewardListObj, false);
        SetShown(lineImgObj, false);
        return;
    }
    SetShown(getRewardBtnObj, true);
    SetShown(rewardListObj, true);
    // The recorded cells are children of the list parent.
    if (rewardListParent)
        for (int i = rewardListParent->childCount() - 1; i >= 0; --i)
            ResourceMgr::DestroyTracked(rewardListParent->GetChild(i)->gameObject());
    // The objects these entries point to have just been destroyed.
    rewardCellsByCode.clear();
    // Type 4 gets neither reward cells nor the dividing line, even though its item list is not
    // empty here.
    const bool repair = item->type == 4;
    if (!repair) CreateRewardCells(message);
    SetShown(lineImgObj, !repair);
    // Runs last because it may overrule the reward button shown above: types 2 and 4 hide it
    // again, and type 3 hides it once claimed.
    RefreshButtons();
}

// Expects the list parent to be empty already; SelectMessage clears it before calling.
void InBoxUI::CreateRewardCells(const MessageData& message) {
    const std::optional<MessageItem> item = MessageItem::Parse(message.message);
    if (!item) return;
    for (const auto& [code, value] : item->items) {
        engine::GameObject* object = ResourceMgr::InstantiateShared("UI/InboxGetItemUI", rewardListParent.get());
        auto* cell = object ? object->GetComponent<InBoxGetItemUI>() : nullptr;
        if (!cell) continue;
        // Needs the message id as well as the item, because the claimed mark belongs to the
        // message.
        cell->SetRewardInfo(message.id, code, value);
        int parsed = 0;
        std::from_chars(code.data(), code.data() + code.size(), parsed);
        rewardCellsByCode[parsed] = cell;
    }
}

void InBoxUI::RefreshButtons() {
    if (!currentMessage) return;
    const std::optional<MessageItem> item = MessageItem::Parse(currentMessage->message);
    if (!item) return;
    const bool claimed = StateOf(currentMessage->id) == kClaimed;
    // The claim, go and OK buttons share one position in the template, so each case must leave at
    // most one of them visible. An unknown type changes no button.
    switch (item->type) {
    // The claim button is left as SelectMessage set it.
    case 1:
        SetShown(deleteOneBtnObj, true);
        SetShown(goBtnObj, false);
        SetShown(okBtnObj, false);
        break;
    case 2:
        SetShown(getRewardBtnObj, false);
        SetShown(deleteOneBtnObj, true);
        SetShown(goBtnObj, true);
        SetShown(okBtnObj, false);
        break;
    case 3:
        // Claim and delete take turns: an unclaimed message offers only the claim, a claimed one
        // only the delete.
        SetShown(getRewardBtnObj, !claimed);
        SetShown(deleteOneBtnObj, claimed);
        SetShown(goBtnObj, false);
        SetShown(okBtnObj, false);
        break;
    case 4:
        SetShown(getRewardBtnObj, false);
        // The same exchange as for type 3, with the OK button in place of the claim button.
        SetShown(deleteOneBtnObj, claimed);
        SetShown(goBtnObj, false);
        SetShown(okBtnObj, !claimed);
        break;
    default:
        break;
    }
}

void InBoxUI::RefreshRow(int id) {
    const auto row = rowsById.find(id);
    // Fetches the message from the inbox again, since the row's own copy may be out of date. If
    // either the row or the message is gone, nothing happens.
    const MessageData* message = Inbox() ? Inbox()->FindMessage(id) : nullptr;
    if (row != rowsById.end() && row->second && message) row->second->RefreshItemInfo(*message);
}

void InBoxUI::RemoveRow(int id) {
    const auto row = rowsById.find(id);
    if (row == rowsById.end()) return;
    if (row->second) ResourceMgr::DestroyTracked(row->second->gameObject());
    // Erased after the object is destroyed, because the iterator is still needed to reach it. An
    // id without a row was ignored above.
    rowsById.erase(row);
}

void InBoxUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    switch (id) {
    case GameEventId::GET_ALL_MESSAGE:
        BuildMessageList();
        break;
    case GameEventId::CHANGE_MESSAGE_STATE:
        if (!arg.has_value()) break;
        for (int changed : IdsOf(arg)) {
            RefreshRow(changed);
            for (auto& [code, cell] : rewardCellsByCode)
                if (cell) cell->SetShowGetInfo(changed);
        }
        RefreshButtons();
        // Ends the wait begun by OnGetRewardBtnClick, after the buttons already show the new
        // state.
        claimPending = false;
        break;
    case GameEventId::DELETE_MESSAGE: {
        if (!arg.has_value()) break;
        for (int removed : IdsOf(arg)) RemoveRow(removed);
        // Read again after the rows are removed, so that the selection moves to a message that
        // still exists. When none is left, the empty notice replaces both halves.
        const std::vector<MessageData> left = Inbox() ? Inbox()->GetSortedMessages() : std::vector<MessageData>();
        if (left.empty())
            SetContentVisible(false);
        else
            SelectMessage(left.front());
        break;
    }
    case GameEventId::REPAIR_MESSAGE:
        for (int repaired : IdsOf(arg)) RefreshRow(repaired);
        RefreshButtons();
        Toast("claim_toast");
        break;
    default:
        break;
    }
    // Runs after every event, including those the switch does not handle, so the red points
    // outside this window follow the inbox.
    if (RedTipsMgr* redTips = RedTipsMgr::Instance()) redTips->Refresh();
}

void InBoxUI::RequestStatus(int id, int status) {
    if (Inbox()) Inbox()->RequestChangeMessageStatus(std::to_string(id), status);
}

std::string InBoxUI::JoinIds(const std::vector<int>& ids) {
    std::string joined;
    // The separator is added only once something is there: 4 and 9 give "4", then "4,9". An empty
    // list gives empty text.
    for (int id : ids) joined += (joined.empty() ? "" : ",") + std::to_string(id);
    return joined;
}

void InBoxUI::OnGetRewardBtnClick() {
    // The pending flag stops a second press from sending the same claim while the first is under
    // way.
    if (claimPending || !currentMessage || !Inbox() || StateOf(currentMessage->id) == kClaimed) return;
    // Set before the request, so that a callback that runs at once can still clear it.
    claimPending = true;
    // The answer may come after the window is closed. The callback therefore holds a Ref and tests
    // it, where a captured this could dangle.
    engine::Ref<InBoxUI> self(this);
    Inbox()->RequestChangeMessageStatus(std::to_string(currentMessage->id), kClaim, [self](bool applied) {
        if (self) self->OnClaimDone(applied);
    });
}

// After a successful claim the flag stays set until CHANGE_MESSAGE_STATE arrives, which keeps the
// button blocked in between.
void InBoxUI::OnClaimDone(bool applied) {
    // A claim that did not go through leaves the button usable again.
    if (!applied) claimPending = false;
}

void InBoxUI::OnGetAllBtnClick() {
    const std::vector<int> ids = Inbox() ? Inbox()->GetClaimableMessageIds() : std::vector<int>();
    if (ids.empty()) {
        Toast("MAIL_noreward_toast");
        return;
    }
    // One request covers all the messages. The inbox is present here, because without it the id
    // list would have been empty.
    Inbox()->RequestChangeMessageStatus(JoinIds(ids), kClaim);
}

void InBoxUI::OnDeleteOneBtnClick() {
    if (!currentMessage || !Inbox()) return;
    // A message whose reward is not done is kept, and the player is told why.
    if (Inbox()->IsRewardDone(currentMessage->id))
        RequestStatus(currentMessage->id, kDelete);
    else
        Toast("Mail_delete_reward");
}

void InBoxUI::OnDeleteBtnClick() {
    const std::vector<int> ids = Inbox() ? Inbox()->GetDeletableMessageIds() : std::vector<int>();
    // With nothing to delete the button does nothing and shows no notice.
    if (!ids.empty()) Inbox()->RequestChangeMessageStatus(JoinIds(ids), kDelete);
}

void InBoxUI::OnGoBtnClick() {
    if (!currentMessage) return;
    const std::optional<MessageItem> item = MessageItem::Parse(currentMessage->message);
    // The current message decides, not the button's visibility, so a press on any other type has
    // no effect.
    if (!item || item->type != 2) return;
    if (!item->messageTargetUrl.empty()) {
        if (IsWebAddress(item->messageTargetUrl))
            engine::Application::OpenURL(item->messageTargetUrl);
        else
            engine::Debug::LogWarning("InBoxUI: not a web address, not opened: " + item->messageTargetUrl);
    }
    // Sent whether or not an address was opened: a message with items is claimed, one without is
    // only marked read.
    RequestStatus(currentMessage->id, item->items.empty() ? kRead : kClaim);
}

void InBoxUI::OnOkBtnClick() {
    if (!currentMessage) return;
    const std::optional<MessageItem> item = MessageItem::Parse(currentMessage->message);
    // For type 4, confirming is the claim; the repair itself is reported later by REPAIR_MESSAGE.
    if (item && item->type == 4) RequestStatus(currentMessage->id, kClaim);
}

// Object names here are part of the wiring, as Awake finds the buttons by path. The fields are
// filled directly from the created objects.
void InBoxUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<InBoxUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1000, 1500}, engine::Color(0.96f, 0.94f, 0.9f, 1))
            ->transform();
    WindowBuilder::Label("Title", panel, {0, 680}, {600, 90}, 60, "Mail");
    WindowBuilder::TextButton("CloseButton", panel, {440, 680}, {100, 100}, "X");
    WindowBuilder::TextButton("GetAllButton", panel, {-250, -660}, {400, 110}, "Claim all");
    WindowBuilder::TextButton("DeleteButton", panel, {250, -660}, {400, 110}, "Delete read");
    window->noMessageTipsObj =
        WindowBuilder::Label("NoMessageTips", panel, {0, 0}, {800, 80}, 40, "No mail")->gameObject();
    window->noMessageTipsObj->SetActive(false);

    engine::Transform* mail = WindowBuilder::Rect("MailRoot", panel, {-280, 0}, {420, 1200});
    window->mailRoot = mail->gameObject();
    engine::Transform* list = WindowBuilder::Rect("List", mail, {0, 0}, {420, 1200});
    auto* column = list->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 10;
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = false;
    // The layout group on this object places the rows, so a row needs no position of its own.
    window->messageListParent = list;

    engine::Transform* info = WindowBuilder::Rect("InfoRoot", panel, {220, 0}, {540, 1200});
    window->infoRoot = info->gameObject();
    window->detailTitleText = WindowBuilder::Label("DetailTitle", info, {0, 540}, {520, 70}, 40);
    window->detailText = WindowBuilder::Label("DetailText", info, {0, 300}, {520, 300}, 30);
    window->lineImgObj =
        WindowBuilder::Panel("Line", info, {0, 60}, {520, 6}, engine::Color(0.6f, 0.6f, 0.6f, 1))->gameObject();
    engine::Transform* rewards = WindowBuilder::Rect("RewardList", info, {0, -120}, {520, 240});
    window->rewardListObj = rewards->gameObject();
    // A container of its own for the cells: SelectMessage destroys all its children, so nothing
    // permanent may be put in it.
    engine::Transform* cells = WindowBuilder::Rect("Cells", rewards, {0, 0}, {520, 240});
    auto* row = cells->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childForceExpandHeight = false;
    row->childForceExpandWidth = false;
    window->rewardListParent = cells;
    // The delete button has a place of its own because it can stand beside the claim or go button.
    window->getRewardBtnObj =
        WindowBuilder::TextButton("GetRewardButton", info, {-130, -480}, {250, 100}, "Claim")->gameObject();
    window->deleteOneBtnObj =
        WindowBuilder::TextButton("DeleteOneButton", info, {130, -480}, {250, 100}, "Delete")->gameObject();
    window->goBtnObj = WindowBuilder::TextButton("GoButton", info, {-130, -480}, {250, 100}, "Go")->gameObject();
    window->okBtnObj = WindowBuilder::TextButton("OkButton", info, {-130, -480}, {250, 100}, "OK")->gameObject();
    // All four start hidden until a message is selected and its type decides which appear.
    for (const engine::Ref<engine::GameObject>& button :
         {window->getRewardBtnObj, window->deleteOneBtnObj, window->goBtnObj, window->okBtnObj})
        button->SetActive(false);
}

} // namespace Game::UI
