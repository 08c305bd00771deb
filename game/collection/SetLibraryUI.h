#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

#include <map>
#include <vector>

namespace Game {
class Model_TableItem;
}

namespace Game::UI {

// The set library: the player's sets on two pages (being built, finished), newest first until
// sorted by finish rate, time obtained or theme; a cell switches the home scene to its set.
class SetLibraryUI : public UIObject, public engine::IAnimationEventHandler {
public:
    enum class SortType {
        None = 0,
        FinishRate = 1,
        GetTime = 2,
        Theme = 3,
        Max = 4
    };
    static constexpr float kHandHintPeriod = 5.0f;

    engine::Ref<engine::ui::LoopListView> mSetListView;
    std::vector<engine::Ref<engine::ui::Button>> pageBtnList;
    std::vector<engine::Ref<engine::GameObject>> pageObjList;
    engine::Ref<engine::ui::Text> sortTypeTxt, countTxt;
    engine::Ref<engine::GameObject> orderUpObj, orderDownObj;
    engine::Ref<engine::Animator> uiAnimator;
    engine::Ref<engine::ui::Button> sortBtn, orderBtn, setBoxBtn, closeBtn;

    static void BuildTemplate(engine::GameObject& root);
    static const char* SortName(SortType type);

    void OnCreate(const std::any& param) override;
    // Shows page 0 (in progress) or 1 (finished); the page shown already changes nothing.
    void ShowPageSet(int page);
    // Next sort type, then both pages sorted again.
    void OnSortBtnClick();
    // Flips the order, then both pages sorted again.
    void OnOrderBtnClick();
    // Hides the library and opens "SetBoxUI".
    void OnSetBoxBtnClick();
    // Plays the closing animation, which closes the window.
    void OnCloseBtnClick();
    // Rebuilds the pages from the owned sets, newest first.
    void ShowPageUI();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

    int currentPage() const { return currentPage_; }
    SortType sortType() const { return sortType_; }
    bool orderToggle() const { return orderToggle_; }
    const std::vector<const Model_TableItem*>& shownSets() const { return shownSets_; }
    const std::vector<const Model_TableItem*>& page(int index) const { return pages_.at(index); }

protected:
    void Awake() override;

private:
    void BuildPages();
    void BindCurrentPage(bool refresh);
    void SortPages();
    void HintWhenAllFinished();
    void HandHint();
    engine::ui::LoopListViewItem* ProvideCell(engine::ui::LoopListView& view, int index);

    int currentPage_ = -1;
    std::map<int, std::vector<const Model_TableItem*>> pages_;
    std::vector<const Model_TableItem*> shownSets_;
    SortType sortType_ = SortType::FinishRate;
    bool orderToggle_ = false;
};

} // namespace Game::UI
