/*
 * Shows a theme's set progress moving up by one step and then closes itself. OnCreate counts the
 * finished sets and draws the state before the latest one; ProgressRoutine then fills the bar to
 * the current count, runs CallBack and closes the window.
 */
#include "game/collection/ThemeProgressUI.h"

#include "engine/text/Format.h"
#include "engine/tween/UITweens.h"
#include "game/activities/CardBoxMgr.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

namespace Game::UI {

void ThemeProgressUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(closeBtn, this, &ThemeProgressUI::OnCloseBtnClick);
}

void ThemeProgressUI::OnCreate(const std::any& param) {
    // A parameter that isn't an int leaves themeId as it was.
    if (const int* id = std::any_cast<int>(&param)) themeId = *id;
    TableMgr* tables = TableMgr::Instance();
    themeRow = tables ? tables->themeTable.GetItemByID(themeId) : nullptr;
    const CardBoxMgr* boxes = CardBoxMgr::Instance();
    const std::vector<std::int32_t>* sets = boxes ? boxes->GetThemeSetIds(themeId) : nullptr;
    PlayerMgr* player = PlayerMgr::Instance();
    total = sets ? static_cast<float>(sets->size()) : 0.0f;
    finished = 0.0f;
    // A set without a player record counts as unfinished.
    for (std::int32_t set : sets ? *sets : std::vector<std::int32_t>{})
        if (const SetData* record = player ? player->GetSetData(set) : nullptr; record && record->isFinish)
            finished += 1.0f;
    // Starts one set back so there is something to animate: with 3 of 8 finished the bar begins at
    // 2 / 8 = 0.25 and later fills to 0.375.
    ShowProgress(finished - 1.0f);
    StartCoroutine(ProgressRoutine());
}

void ThemeProgressUI::ShowProgress(float done) {
    // An unknown or empty theme has a total of 0, so the division is avoided and the bar stays
    // empty.
    if (RewardProgressImg) RewardProgressImg->SetFillAmount(total > 0.0f ? done / total : 0.0f);
    if (ProgressText) ProgressText->SetText(engine::Format("{0}/{1}", done, total));
}

engine::Routine ThemeProgressUI::ProgressRoutine() {
    co_await engine::WaitForSeconds(kStartWait);
    if (RewardProgressImg) {
        auto fill =
            engine::tween::FillAmount(RewardProgressImg.get(), total > 0.0f ? finished / total : 0.0f, kFillTime);
        fill->SetEase(engine::tween::Ease::Linear);
        // The tween's completion may come after the window is gone, so it holds a Ref and tests
        // it.
        engine::Ref<ThemeProgressUI> self = this;
        fill->OnComplete([self] {
            if (self && self->ProgressText)
                self->ProgressText->SetText(engine::Format("{0}/{1}", self->finished, self->total));
        });
    }
    // This wait begins together with the fill, not after it, so kStartWait also limits how much of
    // the fill is seen before closing.
    co_await engine::WaitForSeconds(kStartWait);
    // Called before Close, while the window is still open.
    if (CallBack) CallBack();
    Close();
}

void ThemeProgressUI::OnCloseBtnClick() { Close(); }

void ThemeProgressUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 45, true);
    auto* window = root.AddComponent<ThemeProgressUI>();
    WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {860, 420}, engine::Color(1.0f, 0.96f, 0.86f, 1.0f));
    WindowBuilder::Panel("ProgressBack", root.transform(), {0, 0}, {700, 60}, engine::Color(0.6f, 0.6f, 0.6f, 1.0f));
    window->RewardProgressImg = WindowBuilder::Panel("RewardProgressImg", root.transform(), {0, 0}, {700, 60},
                                                     engine::Color(0.3f, 0.8f, 0.3f, 1.0f));
    // The fill amount shows as a bar growing sideways only with this type and method; the grey
    // panel of the same size behind it shows the rest.
    window->RewardProgressImg->type = engine::ui::ImageType::Filled;
    window->RewardProgressImg->fillMethod = engine::ui::FillMethod::Horizontal;
    window->ProgressText = WindowBuilder::Label("ProgressText", root.transform(), {0, 100}, {700, 90}, 64);
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", root.transform(), {0, -150}, {300, 110}, "OK");
}

} // namespace Game::UI
