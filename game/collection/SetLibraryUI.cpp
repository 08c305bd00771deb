/*
 * Builds and runs a window that lists the player's opened sets on two pages, unfinished and
 * finished. BuildPages fills pages_ from the player data, SortPages reorders it, and
 * BindCurrentPage copies the page on show into shownSets_, from which ProvideCell fills the loop
 * list's cells. OnCreate depends on its order: the list is started, the pages are built, then page
 * 0 is shown. Sort and order taps change sortType_ or orderToggle_ and go through SortPages, which
 * binds the current page again. Closing normally runs through a fade whose end event calls Close.
 */
#include "game/collection/SetLibraryUI.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/collection/SetItemUI.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/GameHintUI.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/GuideMgr.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Game::UI {

namespace {

constexpr const char* kOpenState = "SetLibraryUIOpen";
constexpr const char* kCloseState = "SetLibraryUIClose";
// Ties the closing clip to OnAnimationEvent, which closes the window on this name alone.
constexpr const char* kCloseEvent = "CloseUI";
constexpr float kAnimationLength = 0.25f;
constexpr float kPageScaleOff = 0.8f;

// Without a data manager the count is 0, which still passes the "at most" checks that decide
// whether a guide is shown.
int PartFinish() {
    UserDataManager* store = UserDataManager::Instance();
    return store ? store->GetStatInt(StatKey::PartFinish, 0, false, StoreCategory::Statistics) : 0;
}

// Share of the model's stages reached: stageID 3 of 12 gives 0.25. A model with no stages rates 0,
// which avoids a division by zero.
float FinishRate(const StageData& stage, const Model_TableItem& model) {
    return model.stage() > 0 ? static_cast<float>(stage.stageID) / static_cast<float>(model.stage()) : 0.0f;
}

// A negative result puts a first.
int Compare(SetLibraryUI::SortType type, bool toggle, const Model_TableItem& a, const Model_TableItem& b) {
    PlayerMgr* player = PlayerMgr::Instance();
    const StageData* sa = player ? player->GetStageData(a.id) : nullptr;
    const StageData* sb = player ? player->GetStageData(b.id) : nullptr;
    if (!sa || !sb) return 0;
    // The later time goes first, so it yields -1; equal times yield 0.
    auto later = [](const engine::DateTime& x, const engine::DateTime& y) { return x > y ? -1 : (x < y ? 1 : 0); };
    switch (type) {
    case SetLibraryUI::SortType::FinishRate: {
        const float ra = FinishRate(*sa, a);
        const float rb = FinishRate(*sb, b);
        // Untoggled, the lower rate comes first: 0.25 against 0.75 gives -1, and 1 when toggled.
        // Equal rates are decided by time, later first: the finish time when toggled, the time
        // obtained otherwise.
        if (ra != rb) return (toggle ? ra > rb : ra < rb) ? -1 : 1;
        return toggle ? later(sa->finishTime, sb->finishTime) : later(sa->getTime, sb->getTime);
    }
    case SetLibraryUI::SortType::GetTime:
        // Newest first when untoggled; negating the result turns that into oldest first.
        return toggle ? -later(sa->getTime, sb->getTime) : later(sa->getTime, sb->getTime);
    case SetLibraryUI::SortType::Theme:
        if (a.theme == b.theme) return 0;
        // Untoggled, the higher theme value leads.
        return (toggle ? a.theme < b.theme : a.theme > b.theme) ? -1 : 1;
    default:
        return 0;
    }
}

// Makes a state with one clip that moves a CanvasGroup's alpha linearly over kAnimationLength. The
// event, when given, sits at the very end of the clip, so its handler does not cut the fade short.
engine::AnimatorState FadeState(const char* name, float from, float to, const char* endEvent) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = kAnimationLength;
    clip->curves.push_back(
        {"", engine::AnimatedProperty::CanvasGroupAlpha, engine::AnimationCurve::Linear(0.0f, from, clip->length, to)});
    if (endEvent) {
        engine::AnimationEvent end;
        end.time = clip->length;
        end.functionName = endEvent;
        clip->events.push_back(end);
    }
    engine::AnimatorState state;
    state.name = name;
    state.clip = std::move(clip);
    return state;
}

engine::ui::LoopListView* BuildList(engine::Transform* parent) {
    // Below the sort buttons; cells scrolled past its edges are not drawn.
    engine::RectTransform* view = WindowBuilder::Rect("SetListView", parent, {0, -130}, {1000, 1200});
    view->gameObject()->AddComponent<engine::ui::Mask>();
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    engine::RectTransform* content = WindowBuilder::Rect("Content", view, {0, 0}, {0, 0});
    // Anchored along the view's top edge with the pivot at the top, the content is as wide as the
    // view and extends downward as it grows.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    scroll->content = content;
    engine::GameObject* cell = engine::GameObject::Create("SetItemUI", content);
    SetItemUI::BuildTemplate(*cell);
    // The template cell stays hidden; ProvideCell asks for cells by its name and switches them on.
    cell->SetActive(false);
    auto* list = view->gameObject()->AddComponent<engine::ui::LoopListView>();
    list->itemSpacing = 20.0f;
    return list;
}

} // namespace

const char* SetLibraryUI::SortName(SortType type) {
    switch (type) {
    case SortType::FinishRate:
        return "FinishRate";
    case SortType::GetTime:
        return "GetTime";
    case SortType::Theme:
        return "Theme";
    default:
        return "None";
    }
}

void SetLibraryUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 40, true);
    root.AddComponent<engine::ui::CanvasGroup>();
    auto* window = root.AddComponent<SetLibraryUI>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "SetLibraryUI";
    controller->states = {FadeState(kOpenState, 0.0f, 1.0f, nullptr), FadeState(kCloseState, 1.0f, 0.0f, kCloseEvent)};
    window->uiAnimator = root.AddComponent<engine::Animator>();
    window->uiAnimator->runtimeAnimatorController = std::move(controller);
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1040, 1800}, engine::Color(0.95f, 0.95f, 0.97f, 1))
            ->transform();
    WindowBuilder::Label("Title", panel, {0, 820}, {800, 100}, 64, "My Sets");
    const char* pageNames[] = {"Building", "Finished"};
    for (int i = 0; i < 2; ++i) {
        // Page 0 lands at x = -250 and page 1 at 250. The position in pageBtnList and pageObjList
        // is also the page number that ShowPageSet takes.
        const float x = -250.0f + 500.0f * static_cast<float>(i);
        window->pageBtnList.emplace_back(
            WindowBuilder::TextButton("PageBtn" + std::to_string(i), panel, {x, 700}, {420, 110}, pageNames[i]));
        window->pageObjList.emplace_back(
            WindowBuilder::Panel("PageObj" + std::to_string(i), panel, {x, 640}, {420, 12}, engine::Color::black())
                ->gameObject());
    }
    window->countTxt = WindowBuilder::Label("CountTxt", panel, {-380, 580}, {200, 70}, 44);
    window->sortBtn = WindowBuilder::TextButton("SortBtn", panel, {150, 580}, {340, 90}, "");
    window->sortTypeTxt = WindowBuilder::Label("SortTypeTxt", window->sortBtn->transform(), {0, 0}, {340, 90}, 44);
    window->orderBtn = WindowBuilder::TextButton("OrderBtn", panel, {400, 580}, {120, 90}, "");
    window->orderUpObj =
        WindowBuilder::Label("OrderUpObj", window->orderBtn->transform(), {0, 0}, {120, 90}, 48, "^")->gameObject();
    window->orderUpObj->SetActive(false); // the order starts descending
    window->orderDownObj =
        WindowBuilder::Label("OrderDownObj", window->orderBtn->transform(), {0, 0}, {120, 90}, 48, "v")->gameObject();
    window->mSetListView = BuildList(panel);
    window->setBoxBtn = WindowBuilder::TextButton("SetBoxBtn", panel, {-300, -820}, {360, 110}, "Boxes");
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {440, 820}, {110, 110}, "X");
}

void SetLibraryUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(sortBtn, this, &SetLibraryUI::OnSortBtnClick);
    HintDialog::Wire(orderBtn, this, &SetLibraryUI::OnOrderBtnClick);
    HintDialog::Wire(setBoxBtn, this, &SetLibraryUI::OnSetBoxBtnClick);
    HintDialog::Wire(closeBtn, this, &SetLibraryUI::OnCloseBtnClick);
    for (std::size_t i = 0; i < pageBtnList.size(); ++i) {
        // Captures i by value, because the listener runs after the loop has ended.
        if (pageBtnList[i]) pageBtnList[i]->onClick.AddListener([this, i] { ShowPageSet(static_cast<int>(i)); });
    }
}

void SetLibraryUI::OnCreate(const std::any&) {
    if (uiAnimator) uiAnimator->Play(kOpenState);
    // Starts with zero cells because no page has been built yet; BindCurrentPage supplies the real
    // count.
    if (mSetListView)
        mSetListView->InitListView(
            0, [this](engine::ui::LoopListView& view, int index) { return ProvideCell(view, index); });
    BuildPages();
    ShowPageSet(0);
    HintWhenAllFinished();
    // The finished count is read when the delay ends, not when the window opens.
    Invoke("LibraryGuide", 0.5f, [] {
        GuideMgr* guide = GuideMgr::Instance();
        if (guide && PartFinish() <= 1) guide->ShowGuide(4);
    });
    GuideMgr* guide = GuideMgr::Instance();
    if (guide && guide->IsEarlyPlayerLevel())
        InvokeRepeating("HandHint", kHandHintPeriod, kHandHintPeriod, [this] { HandHint(); });
}

void SetLibraryUI::BuildPages() {
    pages_.clear();
    // Indexing creates both entries even when player data or tables are unavailable, so
    // ShowPageSet accepts 0 and 1 and page() finds them.
    pages_[0];
    pages_[1];
    PlayerMgr* player = PlayerMgr::Instance();
    TableMgr* tables = TableMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    if (!data || !tables) return;
    // Walks openSets from the back, so the last entry comes first; ids without a model row are
    // skipped. With openSets {3, 7, 9} and only 7 finished, page 0 holds 9, 3 and page 1 holds 7.
    for (auto id = data->openSets.rbegin(); id != data->openSets.rend(); ++id) {
        const Model_TableItem* model = tables->modelTable.GetItemByID(*id);
        if (model) pages_[player->IsStageFinished(*id) ? 1 : 0].push_back(model);
    }
}

void SetLibraryUI::ShowPageUI() {
    BuildPages();
    ShowPageSet(0);
}

void SetLibraryUI::ShowPageSet(int page) {
    if (page == currentPage_ || !pages_.contains(page)) return;
    // False only for the first page shown, while currentPage_ is still -1; there are no earlier
    // cells to refill or scroll back then.
    const bool shownBefore = currentPage_ >= 0;
    // Must be set before the bind, which reads currentPage_ to pick its page.
    currentPage_ = page;
    BindCurrentPage(shownBefore);
    for (std::size_t i = 0; i < pageBtnList.size(); ++i) {
        const bool chosen = static_cast<int>(i) == page;
        if (pageBtnList[i]) {
            pageBtnList[i]->transform()->SetLocalScale(engine::Vector3(chosen ? 1.0f : kPageScaleOff));
            if (auto* image = pageBtnList[i]->GetComponent<engine::ui::Image>())
                image->color = chosen ? engine::Color::white() : engine::Color(0.8f, 0.8f, 0.8f, 1.0f);
        }
        if (i < pageObjList.size() && pageObjList[i]) pageObjList[i]->SetActive(chosen);
    }
}

void SetLibraryUI::BindCurrentPage(bool refresh) {
    // Taken as a copy, so the indexes passed to ProvideCell keep matching the count given to the
    // list, even if pages_ is rebuilt or sorted before the next bind.
    shownSets_ = pages_[currentPage_];
    if (countTxt) countTxt->SetText(std::to_string(shownSets_.size()));
    if (!mSetListView) return;
    mSetListView->SetListItemCount(static_cast<int>(shownSets_.size()), false);
    if (!refresh) return;
    // Two pages can have the same count but different sets, so the visible cells are filled again
    // before the list returns to its top.
    mSetListView->RefreshAllShownItem();
    mSetListView->MovePanelToItemIndex(0);
}

engine::ui::LoopListViewItem* SetLibraryUI::ProvideCell(engine::ui::LoopListView& view, int index) {
    if (index < 0 || index >= static_cast<int>(shownSets_.size())) return nullptr;
    engine::ui::LoopListViewItem* item = view.NewListViewItem("SetItemUI");
    if (!item) return nullptr;
    // Init and SetBaseInfo run on every request, because a list cell may have shown another set or
    // position before.
    if (auto* cell = item->GetComponent<SetItemUI>(); cell && shownSets_[index]) {
        item->gameObject()->SetActive(true);
        cell->Init(*shownSets_[index]);
        cell->SetBaseInfo(currentPage_, index);
    }
    return item;
}

void SetLibraryUI::OnSortBtnClick() {
    const int next = static_cast<int>(sortType_) + 1;
    // Theme wraps to FinishRate (3 + 1 reaches Max), so None is never chosen. Since sortType_
    // starts at FinishRate, the first tap sorts by GetTime.
    sortType_ = next >= static_cast<int>(SortType::Max) ? SortType::FinishRate : static_cast<SortType>(next);
    SortPages();
}

void SetLibraryUI::OnOrderBtnClick() {
    orderToggle_ = !orderToggle_;
    SortPages();
}

void SetLibraryUI::SortPages() {
    for (auto& [index, models] : pages_) {
        // The test is "< 0", not "<= 0": std::sort needs false for equal elements. Ties come out
        // in no guaranteed order.
        std::sort(models.begin(), models.end(), [this](const Model_TableItem* a, const Model_TableItem* b) {
            return Compare(sortType_, orderToggle_, *a, *b) < 0;
        });
    }
    if (sortTypeTxt) sortTypeTxt->SetText(SortName(sortType_));
    if (orderUpObj) orderUpObj->SetActive(orderToggle_);
    if (orderDownObj) orderDownObj->SetActive(!orderToggle_);
    // Both pages are sorted, but only the one on show needs binding; the other is copied when it
    // is chosen.
    if (currentPage_ >= 0) BindCurrentPage(true);
}

void SetLibraryUI::HintWhenAllFinished() {
    PlayerMgr* player = PlayerMgr::Instance();
    UIMgr* windows = UIMgr::Instance();
    if (!player || !windows || !player->AreAllStagesFinished()) return;
    auto* hint =
        dynamic_cast<GameHintUI*>(windows->Open("GameHintUI", LocalizationMgr::GetText("BrickLibrary_pop_noSet")));
    if (!hint) return;
    // The hint's callback may run after this window is gone, so it holds a Ref and tests it before
    // calling Close.
    engine::Ref<SetLibraryUI> self(this);
    hint->OnClick = [self] {
        if (UIMgr* windows = UIMgr::Instance()) windows->Open("MenuUI", 0);
        if (self) self->Close();
    };
    if (GuideMgr* guide = GuideMgr::Instance(); guide && PartFinish() <= 4) guide->ShowGuide(34);
}

void SetLibraryUI::HandHint() {
    UIMgr* windows = UIMgr::Instance();
    PlayerMgr* player = PlayerMgr::Instance();
    GuideMgr* guide = GuideMgr::Instance();
    // The timer keeps ticking while another window lies on top; such a tick does nothing.
    if (!windows || !player || !guide || !windows->IsTopWindow(Window())) return;
    if (currentPage_ == 0 && !player->AreAllStagesFinished()) guide->ShowHandHint(104);
}

void SetLibraryUI::OnSetBoxBtnClick() {
    gameObject()->SetActive(false);
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("SetBoxUI");
}

void SetLibraryUI::OnCloseBtnClick() {
    // Without the animator or its closing state no end event would arrive, so the window closes
    // directly.
    if (uiAnimator && uiAnimator->HasState(kCloseState))
        uiAnimator->Play(kCloseState);
    else
        Close();
}

bool SetLibraryUI::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != kCloseEvent) return false;
    Close();
    return true;
}

} // namespace Game::UI
