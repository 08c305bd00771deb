#pragma once

#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "game/core/types/AdShowResult.h"
#include "game/core/types/RewardItem.h"
#include "game/core/window/UIObject.h"

#include <vector>

namespace Game::UI {

// The window "CheckInUI": the seven day plates (claimed, today, future), the countdown to
// the next UTC day and the claim buttons, at once or by a rewarded video.
class CheckInUI : public UIObject {
public:
    std::vector<engine::Ref<engine::GameObject>> rewardItemList;
    engine::Ref<engine::GameObject> leftTimeTips;
    engine::Ref<engine::ui::Text> leftTimeText;
    engine::Ref<engine::GameObject> getBtnObj;
    engine::Ref<engine::GameObject> adGetBtnObj;
    int openMode = -1;

    void OnCreate(const std::any& param) override;
    void OnUIDestroy() override;
    // Redraws the plates and the buttons.
    void RefreshUI();
    // The countdown text for the time left until the next UTC day.
    static std::string LeftTimeText(const engine::TimeSpan& span);
    void OnSecond(engine::DateTime now);
    // Claims today's reward and shows it (a set in the set reveal, closing this window).
    void ClaimToday();
    void OnGetBtnClick() { ClaimToday(); }
    void OnAdGetBtnClick();
    void OnAdResult(AdShowResult result, int code);
    void OnCloseBtnClick() { Close(); }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void RefreshPlates();
    void RefreshButtons();
    void FillPlate(engine::GameObject& plate, const RewardItem& reward, int index, bool final);
    static void FillDayLabel(engine::GameObject& plate, int index);
    static void ShowClaimed(engine::GameObject& plate);
    static void ShowToday(engine::GameObject& plate);
    static void ShowFuture(engine::GameObject& plate);
    void PlayChangeAnim(int index);
    static engine::GameObject* Plate(engine::GameObject& plate, const char* path);
    static void BuildPlate(engine::GameObject& plate);
};

} // namespace Game::UI
