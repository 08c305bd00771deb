#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/activities/BadgeRootInfo.h"
#include "game/activities/CardBoxInfo.h"
#include "game/core/window/UIObject.h"
#include "game/save/CardPickEntry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Game {

// The card choice: a card box drops and opens, one badge per card flies into each offered row,
// the player picks a row and its badges fly into their card box, each adding a card; a box that
// levels up grants a random set of its type.
class CardChoiceUI : public UIObject {
public:
    static constexpr int kMinCards = 3;
    static constexpr int kMaxCards = 10;
    static constexpr float kBadgeStep = 0.1f;
    static constexpr float kBadgeToBox = 0.2f;

    // One offered row: its button, "+n" text and click effect.
    struct Row {
        engine::Ref<engine::ui::Button> button;
        engine::Ref<engine::ui::Text> addNum;
        engine::Ref<engine::GameObject> clickEff;
    };

    std::vector<Row> ShowCardList;
    std::vector<engine::Ref<engine::GameObject>> LeftCardList, RightCardList;
    engine::Ref<engine::GameObject> HaveCardRoot, CardBoxRoot, TipsObj, TitleObj;
    std::vector<engine::Ref<CardBoxInfo>> HaveCardList;
    std::vector<engine::Ref<engine::GameObject>> HaveCardDesPosList;
    engine::Ref<engine::Transform> BadgeRootParentTrans;
    engine::Ref<engine::Animator> BgRootAnimator, CardBoxRootAnimator, HaveCardRootAnimator;
    engine::Ref<engine::ui::Button> skipBtn;
    // Run when the window closes without a level-up.
    std::function<void()> OnExitAction;

    std::vector<CardPickEntry> picks;
    std::vector<engine::Ref<BadgeRootInfo>> leftBadges, rightBadges;
    bool skipEnabled = false;
    bool hasLevelUp = false;
    std::int32_t levelUpType = 0;

    // The slots of a row that a pick of `cards` badges takes, in order (counts clamped to 3..10).
    static std::vector<int> SlotsFor(int cards);

    // The argument is the list of picks; the staged reveal starts.
    void OnCreate(const std::any& param) override;
    void OnUIDestroy() override;
    void OnFirstBtnClick();
    void OnSecondBtnClick();
    void OnSkipBtnClick();
    // Shows the main screen and its buttons again, runs the exit action and closes.
    void CloseCurUi();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    // How many picks the window shows.
    virtual std::size_t RowCount() const { return 2; }
    virtual const char* CloseState() const { return "HaveCardRootClose"; }
    static void BuildFrame(engine::GameObject& root, CardChoiceUI& window, int rows);

private:
    void SetUpPick(std::size_t index);
    void DropBox();
    void OpenBox();
    void FlyBadges();
    void EndBox();
    void ShowRows();
    void SetAddNums();
    void Choose(std::size_t row);
    engine::Routine BadgeToBox(std::size_t row, std::size_t index, engine::Vector3 target);
    void CloseStep();
    void MainScreenShown(bool shown);
    std::vector<engine::Ref<BadgeRootInfo>>& BadgesOf(std::size_t row) { return row == 0 ? leftBadges : rightBadges; }
    static void Play(const engine::Ref<engine::Animator>& animator, const char* state, float at = 0.0f);
};

} // namespace Game
