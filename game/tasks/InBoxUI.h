#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/tasks/MessageData.h"

#include <map>
#include <optional>
#include <string>

namespace Game::UI {

class InBoxGetItemUI;
class InBoxItemUI;

// The window "InBoxUI": the list of server messages, the detail of the selected one with its
// reward cells, and the claim, delete, go and confirm buttons; it redraws on the inbox events.
class InBoxUI : public UIObject {
public:
    engine::Ref<engine::GameObject> infoRoot;
    engine::Ref<engine::GameObject> mailRoot;
    engine::Ref<engine::GameObject> noMessageTipsObj;
    engine::Ref<engine::ui::Text> detailTitleText;
    engine::Ref<engine::ui::Text> detailText;
    engine::Ref<engine::Transform> messageListParent;
    engine::Ref<engine::GameObject> getRewardBtnObj;
    engine::Ref<engine::GameObject> rewardListObj;
    engine::Ref<engine::Transform> rewardListParent;
    engine::Ref<engine::GameObject> deleteOneBtnObj;
    engine::Ref<engine::GameObject> lineImgObj;
    engine::Ref<engine::GameObject> goBtnObj;
    engine::Ref<engine::GameObject> okBtnObj;

    std::optional<MessageData> currentMessage;
    std::optional<MessageData> openMessage;
    std::map<int, engine::Ref<InBoxItemUI>> rowsById;
    std::map<int, engine::Ref<InBoxGetItemUI>> rewardCellsByCode;
    bool claimPending = false;

    void OnCreate(const std::any& param) override;
    void OnEvent(GameEventId id, const std::any& arg) override;
    void OnUIDestroy() override;

    // Sends the list request; the list is drawn when its event arrives.
    void RequestMessages();
    // Rebuilds the rows (destroying the earlier ones) and selects the opening or first message.
    void BuildMessageList();
    // Shows a message in the detail, marking it read.
    void SelectMessage(const MessageData& message);
    void RefreshButtons();
    void RefreshRow(int id);
    void RemoveRow(int id);
    void SetContentVisible(bool visible);

    void OnGetRewardBtnClick();
    void OnGetAllBtnClick();
    void OnDeleteOneBtnClick();
    void OnDeleteBtnClick();
    void OnGoBtnClick();
    void OnOkBtnClick();
    void OnCloseBtnClick() { Close(); }

    // The ids joined by "," without blanks.
    static std::string JoinIds(const std::vector<int>& ids);
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void MarkRead(const MessageData& message);
    void CreateRewardCells(const MessageData& message);
    void ClearRewardCells();
    void ClearRows();
    void RequestStatus(int id, int status);
    void OnClaimDone(bool applied);
};

} // namespace Game::UI
