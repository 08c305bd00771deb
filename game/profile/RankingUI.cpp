/*
 * Shows one ranking board at a time and adds a page when the list is pulled past its end. A tab
 * choice, a reset event or a released pull leads to LoadPage, which asks the ranking module and
 * gets its answer in OnPage; that stores the board pointer and page number and resizes the list.
 * The list then calls ItemAt for its items, one footer following the rows. footerState ties the
 * drag handlers, the page answer and the footer drawing together. BuildTemplate makes the objects
 * whose names and order the other methods rely on.
 */
#include "game/profile/RankingUI.h"

#include "engine/ui/ScrollRect.h"
#include "game/activities/ListViewBuilder.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/WindowBuilder.h"
#include "game/profile/AvatarReports.h"
#include "game/profile/RankingMgr.h"

#include <iterator>

namespace Game::UI {

namespace {

RankingMgr* Ranking() { return RankingMgr::Instance(); }

// `name` may be a path such as "Root/Arrow"; a missing child gives null, which SetShown accepts.
engine::GameObject* Child(engine::Component& item, const char* name) {
    engine::Transform* child = item.transform()->Find(name);
    return child ? child->gameObject() : nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The tabs: name and board.
constexpr std::pair<const char*, RankPeriod> kTabs[] = {
    {"Today", RankPeriod::DayRank}, {"This week", RankPeriod::WeekRank}, {"All time", RankPeriod::AllRank}};

} // namespace

void RankingUI::Awake() {
    UIObject::Awake();
    if (engine::Transform* close = transform()->Find("Panel/CloseBtn"))
        if (auto* button = close->gameObject()->GetComponent<engine::ui::Button>())
            button->onClick.AddListener([this] { Close(); });
    // Each listener keeps its own copy of `i`, because OnBtnSelect derives the board from the
    // tab's position in this list.
    for (std::size_t i = 0; i < rankingBtnList.size(); ++i)
        if (rankingBtnList[i] && rankingBtnList[i]->btn)
            rankingBtnList[i]->btn->onClick.AddListener([this, i] { OnBtnSelect(static_cast<int>(i)); });
}

void RankingUI::OnCreate(const std::any&) {
    if (mLoopListView) {
        mLoopListView->InitListView(0,
                                    [this](engine::ui::LoopListView& view, int index) { return ItemAt(view, index); });
        mLoopListView->onDrag.AddListener([this](engine::ui::PointerEventData&) { OnListDrag(); });
        mLoopListView->onEndDrag.AddListener([this](engine::ui::PointerEventData&) { OnListEndDrag(); });
    }
    // Comes after the list setup because a cached page can be answered at once, and OnPage then
    // sets the item count.
    OnBtnSelect(0);
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("open_UI");
    AvatarReports::CountOpening(StatKey::OpenRankingUI, "brick_open_ui_rank", "number");
}

void RankingUI::OnBtnSelect(int index) {
    // Board values run one above the tab positions: tab 0 gives 1 and tab 2 gives 3.
    const auto period = static_cast<RankPeriod>(index + 1);
    if (period == shownPeriod) return;
    // Set before LoadPage, which requests this period; OnPage compares the answer with it.
    shownPeriod = period;
    LoadPage(1);
    for (std::size_t i = 0; i < rankingBtnList.size(); ++i)
        if (rankingBtnList[i]) rankingBtnList[i]->SetSelect(static_cast<int>(i) == index);
}

void RankingUI::LoadPage(int page) {
    // Past the last page nothing is requested: with totalPage 3, page 4 only resets the footer.
    // Page 1 gets through even while shownData still belongs to another tab, because no total is
    // both above 0 and below 1.
    if (shownData && shownData->totalPage > 0 && shownData->totalPage < page) {
        footerState = FooterState::None;
        Redraw();
        return;
    }
    if (RankingMgr* ranking = Ranking())
        ranking->GetRanking(shownPeriod, page, [this](const RankingData* board) { OnPage(board); });
}

void RankingUI::OnPage(const RankingData* board) {
    footerState = FooterState::None;
    // An answer can arrive after the player has changed tabs: a board of type 1 is not shown while
    // tab 1 expects type 2. The rows and currentPage then stay as they were, and a waiting footer
    // is released.
    if (!board || board->type != static_cast<std::int32_t>(shownPeriod)) {
        Redraw();
        if (myRankingItemUI) myRankingItemUI->InitMyData(shownPeriod);
        return;
    }
    shownData = board;
    currentPage = board->page;
    if (myRankingItemUI) myRankingItemUI->Init(&board->myRankUser, shownPeriod);
    // The extra item is the footer: 20 rows give a count of 21, with the footer at index 20. The
    // second argument is true just for page 1, so a further page does not count as a new list.
    if (mLoopListView) mLoopListView->SetListItemCount(RowCount() + 1, currentPage == 1);
    Redraw();
}

int RankingUI::RowCount() const { return shownData ? static_cast<int>(shownData->rankUserList.size()) : 0; }

engine::ui::LoopListViewItem* RankingUI::ItemAt(engine::ui::LoopListView& view, int index) {
    if (index < 0) return nullptr;
    // Tested before the data check, so the footer can be made without a board too: RowCount is 0
    // then, and index 0 is the footer.
    if (index == RowCount()) {
        engine::ui::LoopListViewItem* footer = view.NewListViewItem(kFooterItem);
        if (footer) DrawFooter(*footer);
        return footer;
    }
    if (!shownData || index > RowCount()) return nullptr;
    engine::ui::LoopListViewItem* item = view.NewListViewItem(kRowItem);
    if (auto* row = item ? item->GetComponent<RankingItemUI>() : nullptr)
        row->Init(&shownData->rankUserList[static_cast<std::size_t>(index)], shownPeriod);
    return item;
}

void RankingUI::DrawFooter(engine::ui::LoopListViewItem& footer) const {
    engine::GameObject* root = Child(footer, "Root");
    auto* text = root ? root->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    auto* rect = footer.GetComponent<engine::RectTransform>();
    switch (footerState) {
    case FooterState::WaitLoad:
        SetShown(root, true);
        SetShown(Child(footer, "Root/Arrow"), false);
        SetShown(Child(footer, "Root/Waiting"), true);
        if (text) text->SetText(LocalizationMgr::GetText("loadingPage_update_2"));
        if (rect) rect->SetSizeDelta({rect->sizeDelta().x, footerHeight});
        break;
    case FooterState::WaitRelease:
        SetShown(root, true);
        if (text) text->SetText("");
        SetShown(Child(footer, "Root/Arrow"), true);
        SetShown(Child(footer, "Root/Waiting"), false);
        if (rect) rect->SetSizeDelta({rect->sizeDelta().x, footerHeight});
        break;
    // The hidden footer also gets height 0, so that it leaves no gap under the last row.
    case FooterState::None:
        SetShown(root, false);
        if (rect) rect->SetSizeDelta({rect->sizeDelta().x, 0});
        break;
    // The remaining states leave the footer as it was last drawn.
    default:
        break;
    }
}

void RankingUI::RedrawFooter() {
    if (!mLoopListView) return;
    if (engine::ui::LoopListViewItem* footer = mLoopListView->GetShownItemByItemIndex(RowCount())) DrawFooter(*footer);
}

void RankingUI::Redraw() {
    if (!mLoopListView) return;
    mLoopListView->RefreshAllShownItem();
    mLoopListView->StopMovement();
}

// A pull counts while both the last row and the footer are among the shown items. WaitLoad refuses
// it, so one pull starts one load; the footer becomes ready again when OnPage or the page limit in
// LoadPage sets None.
bool RankingUI::PullAllowed() const {
    if (!mLoopListView || mLoopListView->shownItemCount() == 0) return false;
    if (footerState != FooterState::None && footerState != FooterState::WaitRelease) return false;
    return mLoopListView->GetShownItemByItemIndex(RowCount()) != nullptr &&
           mLoopListView->GetShownItemByItemIndex(RowCount() - 1) != nullptr;
}

void RankingUI::OnListDrag() {
    if (!PullAllowed()) return;
    engine::ui::LoopListViewItem* last = mLoopListView->GetShownItemByItemIndex(RowCount() - 1);
    auto* view = mLoopListView->GetComponent<engine::RectTransform>();
    auto* row = last->GetComponent<engine::RectTransform>();
    if (!view || !row) return;
    const engine::Rect rowRect = row->rect();
    // The row's lower left corner is brought into the view's own space, since the two rects have
    // different origins.
    const engine::Vector3 corner =
        view->InverseTransformPoint(row->TransformPoint({rowRect.xMin(), rowRect.yMin(), 0}));
    const float y = corner.y - view->rect().yMax();
    const FooterState before = footerState;
    // The sum is the height of the row's lower edge above the view's lower edge. For a view from
    // -600 to 600 and a corner at -500, y is -1100, and adding 1200 gives 100, which just reaches
    // a footerHeight of 100. Dragging back under that height withdraws the offer.
    if (y + view->rect().height >= footerHeight) {
        if (footerState == FooterState::None) footerState = FooterState::WaitRelease;
    } else if (footerState == FooterState::WaitRelease) {
        footerState = FooterState::None;
    }
    if (footerState != before) RedrawFooter();
}

void RankingUI::OnListEndDrag() {
    if (!PullAllowed()) return;
    // DrawFooter switches the footer between height 0 and footerHeight during the drag, so the
    // list has to be told about the new size of that item.
    mLoopListView->OnItemSizeChanged(RowCount());
    if (footerState != FooterState::WaitRelease) return;
    // Set before LoadPage, because a cached page may be answered inside that call and OnPage then
    // resets the state to None. In the other order WaitLoad would remain and block later pulls.
    footerState = FooterState::WaitLoad;
    RedrawFooter();
    LoadPage(currentPage + 1);
}

void RankingUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    // The chosen tab stays; its board starts again from the first page.
    if (id == GameEventId::RANKING_RESET) LoadPage(1);
}

void RankingUI::OnUIDestroy() {
    UIObject::OnUIDestroy();
    // The window does not own the board, which may lie in the cache dropped below, so the pointer
    // is cleared first.
    shownData = nullptr;
    if (RankingMgr* ranking = Ranking()) ranking->ClearCache();
}

void RankingUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 50, true);
    auto* window = root.AddComponent<RankingUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1040, 1700}, engine::Color(0.93f, 0.93f, 0.97f, 1))
            ->transform();
    WindowBuilder::TextButton("CloseBtn", panel, {460, 800}, {100, 100}, "X");
    // Tabs are centred at x -330, 0 and 330. They must be added in the order of the board values,
    // as OnBtnSelect works from the position and not from rankingType.
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        engine::ui::Button* button = WindowBuilder::TextButton(
            "Tab" + std::to_string(i), panel, {-330.0f + 330.0f * static_cast<float>(i), 680}, {310, 140}, "");
        auto* tab = button->gameObject()->AddComponent<RankingBtn>();
        tab->rankingType = kTabs[i].second;
        tab->btn = button;
        tab->unselectText =
            WindowBuilder::Label("Unselect", button->transform(), {0, 20}, {300, 60}, 38, kTabs[i].first);
        tab->selectText = WindowBuilder::Label("Select", button->transform(), {0, 20}, {300, 60}, 42, kTabs[i].first);
        tab->timeText = WindowBuilder::Label("Time", button->transform(), {0, -40}, {300, 50}, 28);
        window->rankingBtnList.emplace_back(tab);
    }
    engine::ui::LoopListView* list = ListViewBuilder::List("List", panel, {0, -20}, {1000, 1200});
    // ItemAt requests both templates by these names, and DrawFooter looks up "Root", "Arrow",
    // "Waiting" and "Text" below the footer. Arrow and Waiting share one place because only one of
    // them is shown at a time.
    engine::GameObject* footer = ListViewBuilder::ItemTemplate(*list, kFooterItem, 100);
    engine::GameObject* footerRoot =
        WindowBuilder::Rect("Root", footer->transform(), {0, 0}, {1000, 100})->gameObject();
    WindowBuilder::Panel("Arrow", footerRoot->transform(), {-200, 0}, {60, 60}, engine::Color(0.4f, 0.4f, 0.5f, 1));
    WindowBuilder::Panel("Waiting", footerRoot->transform(), {-200, 0}, {60, 60}, engine::Color(0.3f, 0.6f, 0.9f, 1));
    WindowBuilder::Label("Text", footerRoot->transform(), {60, 0}, {500, 80}, 34);
    RankingItemUI::BuildRow(*ListViewBuilder::ItemTemplate(*list, kRowItem, 160));
    window->mLoopListView = list;
    engine::GameObject* own = WindowBuilder::Rect("MyRanking", panel, {0, -730}, {1000, 160})->gameObject();
    RankingItemUI::BuildRow(*own);
    window->myRankingItemUI = own->GetComponent<RankingItemUI>();
}

} // namespace Game::UI
