/*
 * Turns the theme ids that the session state lists as unlocked into a row of box cells, and later
 * hands those boxes to the fly window. OnCreate fills cells_ once and schedules a sound; the close
 * button then starts a coroutine that walks the same cells_ in order. cells_ therefore fixes the
 * layout, the shown count, the scroll width and the launch order. The window stays alive, with its
 * canvas off, until the coroutine has waited out the last box.
 */
#include "game/collection/PlayerUnlockedUI.h"

#include "engine/core/RectTransform.h"
#include "game/activities/CardBoxMgr.h"
#include "game/collection/FlyBoxUI.h"
#include "game/content/ResourceMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/shop/SetBoxItemUI.h"
#include "game/tables/TableMgr.h"
#include "game/ui/RedTipsMgr.h"

#include <string>

namespace Game::UI {

namespace {

constexpr float kCellWidth = 280.0f;
constexpr std::size_t kScrolledCells = 2;

} // namespace

void PlayerUnlockedUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 70, true);
    auto* window = root.AddComponent<PlayerUnlockedUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1000, 800}, engine::Color::white())->transform();
    WindowBuilder::Label("Title", panel, {0, 320}, {900, 90}, 56, "New sets unlocked");
    window->countText = WindowBuilder::Label("CountText", panel, {0, 230}, {300, 70}, 48);
    engine::RectTransform* view = WindowBuilder::Rect("ScrollRect", panel, {0, 0}, {900, 360});
    window->scrollRect = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    window->scrollRect->vertical = false;
    // The content is anchored and pivoted at its left middle, so widening it in FillSetBoxes grows
    // it to the right and cell positions count from its left edge.
    engine::RectTransform* content = WindowBuilder::Rect("RewardRoot", view, {0, 0}, {0, 360});
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
    content->SetPivot({0, 0.5f});
    window->scrollRect->content = content;
    window->rewardRoot = content;
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {0, -300}, {360, 120}, "OK");
}

void PlayerUnlockedUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(closeBtn, this, &PlayerUnlockedUI::OnCloseBtnClick);
}

void PlayerUnlockedUI::OnCreate(const std::any&) {
    FillSetBoxes();
    Invoke("UpdateStore", kSoundDelay, [] {
        if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("UpdateStore");
    });
}

void PlayerUnlockedUI::FillSetBoxes() {
    PlayerMgr* player = PlayerMgr::Instance();
    CardBoxMgr* boxes = CardBoxMgr::Instance();
    TableMgr* tables = TableMgr::Instance();
    ResourceMgr* resources = ResourceMgr::Instance();
    if (!player || !boxes || !tables || !resources) return;
    for (const std::int32_t themeId : player->GetFinishSessionState().unlockedThemeIDs) {
        const std::vector<std::int32_t>* sets = boxes->GetThemeSetIds(themeId);
        // A theme without a set list yields an empty vector, so it adds no cells.
        for (const std::int32_t setId : sets ? *sets : std::vector<std::int32_t>{}) {
            const Set_TableItem* set = tables->setTable.GetItemByID(setId);
            const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
            engine::GameObject* object =
                model ? resources->InstantiateUnder(SetBoxItemUI::kTemplate, rewardRoot.get()) : nullptr;
            auto* cell = object ? object->GetComponent<SetBoxItemUI>() : nullptr;
            if (!cell) continue;
            cell->Init(*model, setId);
            // cells_ has not grown yet, so its size is this cell's index: the centres land at 140,
            // 420, 700 and so on. Sets skipped above leave no gap in the row.
            if (auto* rect = dynamic_cast<engine::RectTransform*>(object->transform()))
                rect->SetAnchoredPosition({kCellWidth * (static_cast<float>(cells_.size()) + 0.5f), 0.0f});
            cells_.emplace_back(cell);
        }
    }
    if (countText) countText->SetText(std::to_string(cells_.size()));
    if (auto* content = dynamic_cast<engine::RectTransform*>(rewardRoot.get()))
        content->SetSizeDelta({kCellWidth * static_cast<float>(cells_.size()), content->sizeDelta().y});
    if (cells_.size() > kScrolledCells && scrollRect) scrollRect->SetNormalizedPosition(0, 0.0f);
}

void PlayerUnlockedUI::OnCloseBtnClick() {
    if (flying_) return;
    StartCoroutine(FlyOutRoutine());
}

engine::Routine PlayerUnlockedUI::FlyOutRoutine() {
    UIMgr* windows = UIMgr::Instance();
    // An empty row has nothing to fly: the fly window would never be closed.
    auto* fly = windows && !cells_.empty() ? dynamic_cast<FlyBoxUI*>(windows->Open("FlyBoxUI")) : nullptr;
    // With boxes to fly but no fly window, the routine ends before flying_ is set, so another
    // click can try again. An empty row passes through with a null fly, skips the loop and closes
    // after kCloseAfter.
    if (!fly && !cells_.empty()) co_return;
    flying_ = true;
    // Hides the window instead of closing it, because the loop below still reads cells_ and their
    // boxObj.
    if (UICanvas()) UICanvas()->SetEnabled(false);
    engine::Ref<FlyBoxUI> target(fly);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        co_await engine::WaitForSeconds(kLaunchGap);
        SetBoxItemUI* cell = cells_[i].get();
        // The fly window is tested again after each wait. The third argument is true for the last
        // cell alone; with three cells the calls come about 0.1, 0.2 and 0.3 seconds in, and the
        // window closes at about 1.3.
        if (target)
            target->SetBoxReward(cell ? cell->boxObj.get() : nullptr, true, i + 1 == cells_.size(), NewSetSource::None);
    }
    co_await engine::WaitForSeconds(kCloseAfter);
    if (RedTipsMgr* tips = RedTipsMgr::Instance()) tips->ShowTipAgain(RedTipType::UnLockSet);
    Close();
}

} // namespace Game::UI
