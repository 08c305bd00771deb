/*
 * Builds the theme window and keeps it filled from one of two sources: the table's themes for a
 * chapter, or the activity themes sorted by season. The chosen page writes shownList_ and then
 * calls FillCells, which reuses its cells to draw that list. Tabs go through ShowPageTheme, while
 * arrows and chapter buttons change shownChapter_ and go straight to ShowChapterPage. OnCreate has
 * to settle shownChapter_ before it shows a page, because the choice of page depends on it.
 * RememberVisit stores two values that a later OnCreate reads and then resets.
 */
#include "game/collection/ThemeLibraryUI.h"

#include "engine/core/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/ui/Mask.h"
#include "game/collection/ThemeChapterButton.h"
#include "game/collection/ThemeItemUI.h"
#include "game/content/GameUpdateMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

#include <algorithm>
#include <string>

namespace Game::UI {

namespace {

// While this guide is unfinished, the delayed call in OnCreate may disable the list; GUIDE_END
// enables it again.
constexpr int kThemeGuide = 11;
// Sets both the spacing of cells and the content width in FillCells, so the two stay in step.
constexpr float kCellWidth = 340.0f;
// Cells built into the template; MakeMissingCells adds more once a list is longer than this.
constexpr int kTemplateCells = 4;
// Distances from the shown chapter. kRedDotChapterDistance starts just past the widest offset, so
// the two need to change together.
const int kChapterOffsets[] = {-2, -1, 0, 1, 2};

// The result can be null, so callers test for null as well as for an empty list.
const std::vector<Theme_TableItem*>* ChapterThemes(int chapter) {
    TableMgr* tables = TableMgr::Instance();
    return tables ? tables->themeTable.GetThemesOfChapter(chapter) : nullptr;
}

bool HasThemes(int chapter) {
    const std::vector<Theme_TableItem*>* themes = ChapterThemes(chapter);
    return themes && !themes->empty();
}

// Gives 0 when there is no player data, which OnCreate treats as no chapter and answers with the
// activity page.
int ThemeChapter() {
    const PlayerData* data = PlayerMgr::Instance() ? PlayerMgr::Instance()->GetPlayerData() : nullptr;
    return data ? data->themeChapter : 0;
}

// Needs a live PlayerMgr, since the pointer is used without a test. Either a theme reward or a
// finished set still to be claimed is enough.
bool Claimable(int themeId) {
    PlayerMgr* player = PlayerMgr::Instance();
    return player->CanClaimThemeReward(themeId) || player->HasFinishedUnclaimedSet(themeId);
}

// The added half puts x at the middle of the cell's slot: index 0 lands at 170 and index 2 at 850.
void PlaceCell(ThemeItemUI& cell, int index) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(cell.transform()))
        rect->SetAnchoredPosition({kCellWidth * (static_cast<float>(index) + 0.5f), 0.0f});
}

// Offsets -2 to 2 give x from -360 to 360. A step of 180 against a width of 160 leaves a gap of
// 20, and adding 2 to the offset names the buttons ChapterBtn0 to ChapterBtn4.
ThemeChapterButton* ChapterButton(engine::Transform* parent, int offset) {
    const float x = 180.0f * static_cast<float>(offset);
    engine::ui::Button* button =
        WindowBuilder::TextButton("ChapterBtn" + std::to_string(offset + 2), parent, {x, 0}, {160, 120}, "");
    auto* chapter = button->gameObject()->AddComponent<ThemeChapterButton>();
    chapter->addChapter = offset;
    chapter->chapterTxt = button->GetComponentInChildren<engine::ui::Text>(true);
    chapter->progressImg = WindowBuilder::Panel("ProgressImg", button->transform(), {0, -50}, {140, 12},
                                                engine::Color(0.3f, 0.75f, 0.35f, 1));
    chapter->progressImg->type = engine::ui::ImageType::Filled;
    chapter->finishObj =
        WindowBuilder::Label("FinishObj", button->transform(), {0, -50}, {140, 30}, 24, "Done")->gameObject();
    chapter->lockObj =
        WindowBuilder::Label("LockObj", button->transform(), {0, 0}, {140, 60}, 30, "Locked")->gameObject();
    chapter->redPointObj = WindowBuilder::Panel("RedPointObj", button->transform(), {65, 45}, {30, 30},
                                                engine::Color(0.9f, 0.15f, 0.1f, 1))
                               ->gameObject();
    // The listener holds a Ref and tests it on each click, instead of relying on a raw pointer to
    // the component.
    engine::Ref<ThemeChapterButton> self(chapter);
    button->onClick.AddListener([self] {
        if (self) self->OnBtnClick();
    });
    return chapter;
}

// Index 0 sits at x -280 and index 1 at 180. With a width of 400 the second tab ends at 380, just
// short of the close button, whose left edge is at 440 - 55 = 385.
IndexItemUI* Tab(engine::Transform* parent, int index, const char* label) {
    // Left of the close button in the panel's corner.
    engine::ui::Button* button = WindowBuilder::TextButton("IndexItem" + std::to_string(index), parent,
                                                           {-280.0f + 460.0f * index, 0}, {400, 110}, "");
    auto* tab = button->gameObject()->AddComponent<IndexItemUI>();
    tab->Init(index);
    tab->nameText = button->GetComponentInChildren<engine::ui::Text>(true);
    tab->nameText->SetText(label);
    tab->chooseObj = WindowBuilder::Panel("ChooseObj", button->transform(), {0, -60}, {400, 12}, engine::Color::black())
                         ->gameObject();
    engine::Ref<IndexItemUI> self(tab);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    return tab;
}

} // namespace

// Builds the hierarchy and fills the window's references only; click handlers for the window's own
// buttons follow in Awake, and tab and chapter callbacks in OnCreate.
void ThemeLibraryUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 40, true);
    auto* window = root.AddComponent<ThemeLibraryUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1040, 1800}, engine::Color(0.95f, 0.95f, 0.97f, 1))
            ->transform();
    engine::Transform* tabs = WindowBuilder::Rect("Tabs", panel, {0, 760}, {1000, 120});
    // The order matters: ShowPageTheme compares a tab's position in this vector with the page
    // number, so chapters must stay at 0 and events at 1.
    window->indexItems = {Tab(tabs, 0, "Chapters"), Tab(tabs, 1, "Events")};
    window->chapterTitleTxt = WindowBuilder::Label("ChapterTitleTxt", panel, {-120, 620}, {500, 90}, 56);
    window->chapterTxt = WindowBuilder::Label("ChapterTxt", panel, {180, 620}, {120, 90}, 56);
    window->countTxt = WindowBuilder::Label("CountTxt", panel, {400, 620}, {200, 70}, 44);
    window->addChapterBtn1 = WindowBuilder::TextButton("AddChapterBtn1", panel, {-450, 200}, {100, 160}, "<");
    window->addChapterBtn2 = WindowBuilder::TextButton("AddChapterBtn2", panel, {450, 200}, {100, 160}, ">");
    window->addRedPointObj1 = WindowBuilder::Panel("AddRedPointObj1", window->addChapterBtn1->transform(), {40, 70},
                                                   {30, 30}, engine::Color(0.9f, 0.15f, 0.1f, 1))
                                  ->gameObject();
    window->addRedPointObj2 = WindowBuilder::Panel("AddRedPointObj2", window->addChapterBtn2->transform(), {40, 70},
                                                   {30, 30}, engine::Color(0.9f, 0.15f, 0.1f, 1))
                                  ->gameObject();
    engine::RectTransform* list = WindowBuilder::Rect("ThemeListView", panel, {0, 200}, {800, 560});
    window->mThemeListView = list->gameObject()->AddComponent<engine::ui::ScrollRect>();
    window->mThemeListView->vertical = false;
    list->gameObject()->AddComponent<engine::ui::Mask>(); // cells scrolled aside stay inside the panel
    engine::RectTransform* content = WindowBuilder::Rect("ThemeRoot", list, {0, 0}, {kCellWidth, 560});
    // Anchors and pivot sit on the left edge, so when FillCells widens the content it grows to the
    // right and its start stays put.
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
    content->SetPivot({0, 0.5f});
    window->mThemeListView->content = content;
    window->themeRoot = content;
    for (int i = 0; i < kTemplateCells; ++i) {
        engine::GameObject* cell = engine::GameObject::Create("ThemeItemUI", content);
        ThemeItemUI::BuildTemplate(*cell);
        window->themeItemList.emplace_back(cell->GetComponent<ThemeItemUI>());
        PlaceCell(*cell->GetComponent<ThemeItemUI>(), i);
    }
    window->unlockTxt = WindowBuilder::Label("UnlockTxt", panel, {0, -160}, {900, 80}, 40);
    engine::Transform* next = WindowBuilder::Rect("NextChapterRoot", panel, {0, -260}, {600, 80});
    window->nextChapterRoot = next->gameObject();
    WindowBuilder::Label("NextLabel", next, {-100, 0}, {300, 80}, 40, "Next chapter");
    window->nextChapterTxt = WindowBuilder::Label("NextChapterTxt", next, {140, 0}, {120, 80}, 44);
    engine::Transform* chapters = WindowBuilder::Rect("ChapterBtnRoot", panel, {0, -520}, {1000, 140});
    window->chapterBtnRoot = chapters->gameObject();
    // The buttons hold only an offset here; ShowChapterPage passes them the actual chapter through
    // Init.
    for (int offset : kChapterOffsets) window->chapterBtnList.emplace_back(ChapterButton(chapters, offset));
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {440, 840}, {110, 110}, "X");
}

void ThemeLibraryUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(closeBtn, this, &ThemeLibraryUI::OnCloseBtnClick);
    if (addChapterBtn1) addChapterBtn1->onClick.AddListener([this] { OnAddChapterBtnClick(-1); });
    if (addChapterBtn2) addChapterBtn2->onClick.AddListener([this] { OnAddChapterBtnClick(1); });
}

// A negative chapter means that no visit is remembered, which is how OnCreate clears the record.
// Without a store the call does nothing.
void ThemeLibraryUI::RememberVisit(int chapter, int cellIndex) {
    if (UserDataManager* store = PlayerAccess::Store()) {
        store->SetInt(kLastChapterKey, chapter, true, StoreCategory::Currencies);
        store->SetInt(kLastViewIndexKey, cellIndex, true, StoreCategory::Currencies);
    }
}

// Picks the starting chapter, hooks up the tabs and chapter buttons, shows the first page and then
// restores the scroll position, in that order.
void ThemeLibraryUI::OnCreate(const std::any&) {
    UserDataManager* store = PlayerAccess::Store();
    // The default of -1 covers both a missing store and a missing key, so the else branch below
    // can use the store without testing it again.
    const int lastChapter = store ? store->GetInt(kLastChapterKey, -1, true, StoreCategory::Currencies) : -1;
    if (lastChapter < 0) {
        shownChapter_ = ThemeChapter();
    } else {
        shownChapter_ = lastChapter;
        rememberedIndex_ = store->GetInt(kLastViewIndexKey, 0, true, StoreCategory::Currencies);
        // Resets the record once it is read, so the next ordinary opening starts from the player's
        // own chapter.
        RememberVisit(-1, 0);
    }
    for (const auto& tab : indexItems)
        if (tab) tab->onClick = [this](int page) { ShowPageTheme(page); };
    for (const auto& button : chapterBtnList)
        if (button) button->onClick = [this](int chapter) { OnChangeChapterBtnClick(chapter); };
    // A chapter of 0 or less, whether remembered or taken from the player data, opens the activity
    // page.
    ShowPageTheme(shownChapter_ <= 0 ? 1 : 0);
    // Must follow ShowPageTheme, because FillCells scrolls back to the start. Index 3 in a list of
    // 8 gives 4 / 8 = 0.5 and the last index gives 1. Index 0 needs no scrolling and is skipped.
    if (rememberedIndex_ > 0 && mThemeListView && !shownList_.empty())
        mThemeListView->SetNormalizedPosition(0, static_cast<float>(rememberedIndex_ + 1) /
                                                     static_cast<float>(shownList_.size()));
    // Runs half a second after opening and stops the list from scrolling while the theme guide is
    // still to be done and the module is open.
    Invoke("ThemeGuideLock", 0.5f, [this] {
        PlayerMgr* player = PlayerMgr::Instance();
        if (player && !player->IsGuideFinished(kThemeGuide) && player->IsModuleOpen(ModuleId::Theme) && mThemeListView)
            mThemeListView->SetEnabled(false);
    });
}

void ThemeLibraryUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    // The event's argument is not examined, so the end of any guide enables the list again.
    if (id == GameEventId::GUIDE_END && mThemeListView) mThemeListView->SetEnabled(true);
}

// shownPage_ starts at -1, so the first call from OnCreate gets past the check for the same page.
void ThemeLibraryUI::ShowPageTheme(int page) {
    if (page == shownPage_) return;
    shownPage_ = page;
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("open_UI");
    for (std::size_t i = 0; i < indexItems.size(); ++i) {
        if (!indexItems[i]) continue;
        if (static_cast<int>(i) == page)
            indexItems[i]->Show();
        else
            indexItems[i]->Hide();
    }
    if (page == 1) {
        ShowActivityPage();
        return;
    }
    // Coming from the activity page the chapter may still be unset, so the player's own chapter is
    // used.
    if (shownChapter_ <= 0) shownChapter_ = ThemeChapter();
    ShowChapterPage();
}

// The step is not clamped here; the limits come from ShowArrows, which disables an arrow that
// would lead out of range.
void ThemeLibraryUI::OnAddChapterBtnClick(int step) {
    shownChapter_ += step;
    ShowChapterPage();
}

void ThemeLibraryUI::OnChangeChapterBtnClick(int chapter) {
    // Tapping the chapter already shown would otherwise refill the cells, scroll back to the start
    // and send another report.
    if (chapter == shownChapter_) return;
    shownChapter_ = chapter;
    ShowChapterPage();
}

void ThemeLibraryUI::ShowChapterPage() {
    const int chapter = shownChapter_;
    const std::vector<Theme_TableItem*>* themes = ChapterThemes(chapter);
    // Leaves before shownList_ is written, so the cells are not refilled from a chapter without
    // themes.
    if (!themes || themes->empty()) return;
    shownList_.assign(themes->begin(), themes->end());
    ShowArrows(chapter);
    for (const auto& button : chapterBtnList)
        if (button) button->Init(chapter);
    // ShowActivityPage hides this strip, so it has to be switched on again here.
    if (chapterBtnRoot) chapterBtnRoot->SetActive(true);
    // The text carries its chapter number ("Chapter {0}"), so the number is not shown twice.
    if (chapterTitleTxt)
        chapterTitleTxt->SetText(engine::Format(LocalizationMgr::GetText("Collection_page_chapter"), chapter));
    if (chapterTxt) chapterTxt->SetText("");
    ShowNextChapter(chapter);
    // The total spans the chapters up to MaxChapterId, not just the one shown, so it stays the
    // same while the player pages through chapters.
    if (countTxt)
        countTxt->SetText(engine::Format("{0}/{1}", PlayerMgr::Instance()->CountFinishedThemes(), ChapterThemeTotal()));
    FillCells();
    Report(StatKey::OpenMainThemeLibraryUI, 1, chapter);
}

// The right arrow stops at the player's own chapter: with chapter 5 open it works on 4 but not on
// 5, even if chapter 6 has themes.
void ThemeLibraryUI::ShowArrows(int chapter) {
    const int open = ThemeChapter();
    if (addChapterBtn1) addChapterBtn1->SetInteractable(chapter > 1);
    if (addChapterBtn2)
        addChapterBtn2->SetInteractable(HasThemes(chapter + 1) && chapter < open &&
                                        chapter < GameUpdateMgr::MaxChapterId);
    // The loop below only switches dots on, so those left from the previous chapter are cleared
    // first.
    for (const auto& dot : {addRedPointObj1, addRedPointObj2})
        if (dot) dot->SetActive(false);
    TableMgr* tables = TableMgr::Instance();
    for (const auto& [id, record] : PlayerMgr::Instance()->GetPlayerData()->themeDatas) {
        const Theme_TableItem* theme = tables ? tables->themeTable.GetItemByID(id) : nullptr;
        if (!theme || !Claimable(id)) continue;
        // The chapter buttons reach two chapters to either side, so an arrow's dot stands for
        // themes beyond them. On chapter 5 the left dot answers for chapters up to 2 and the right
        // one for 8 and above.
        if (theme->chapter <= chapter - kRedDotChapterDistance && addRedPointObj1) {
            addRedPointObj1->SetActive(true);
            break;
        }
        if (theme->chapter >= chapter + kRedDotChapterDistance && addRedPointObj2) {
            addRedPointObj2->SetActive(true);
            break;
        }
    }
}

// Without a next chapter the end text is shown. Otherwise the text depends on the player's
// chapter: with 5 open, page 5 tells how many sets are missing, page 6 says locked and page 4 says
// unlocked.
void ThemeLibraryUI::ShowNextChapter(int chapter) {
    const int open = ThemeChapter();
    const bool hasNext = HasThemes(chapter + 1) && chapter + 1 <= GameUpdateMgr::MaxChapterId;
    if (nextChapterRoot) nextChapterRoot->SetActive(hasNext);
    if (!unlockTxt) return;
    if (!hasNext) {
        unlockTxt->SetText(LocalizationMgr::GetText("Collection_page_end"));
        return;
    }
    if (nextChapterTxt) nextChapterTxt->SetText(std::to_string(chapter + 1));
    if (chapter == open)
        unlockTxt->SetText(
            engine::Format(LocalizationMgr::GetText("Collection_page_unlockNum"), ThemeItemUI::SetsToNextChapter()));
    else
        unlockTxt->SetText(
            LocalizationMgr::GetText(chapter > open ? "Collection_page_locked" : "Collection_page_unlocked"));
}

// Counts once and keeps the result, with 0 meaning not counted yet. Rows with chapter 0 or less,
// or above MaxChapterId, are left out.
int ThemeLibraryUI::ChapterThemeTotal() {
    if (chapterThemeTotal_ > 0) return chapterThemeTotal_;
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return 0;
    for (const Theme_TableItem* theme : tables->themeTable.Items())
        if (theme->chapter > 0 && theme->chapter <= GameUpdateMgr::MaxChapterId) ++chapterThemeTotal_;
    return chapterThemeTotal_;
}

void ThemeLibraryUI::ShowActivityPage() {
    TableMgr* tables = TableMgr::Instance();
    // Built on first use and kept for the window's life. Seasons above kCurrentSeason are dropped,
    // and the rest run from the highest season down; themes of the same season have no guaranteed
    // order among themselves.
    if (activityList_.empty() && tables) {
        for (const Theme_TableItem* theme : tables->themeTable.GetTypedThemes())
            if (theme->season <= kCurrentSeason) activityList_.push_back(theme);
        std::sort(activityList_.begin(), activityList_.end(),
                  [](const Theme_TableItem* a, const Theme_TableItem* b) { return a->season > b->season; });
    }
    shownList_ = activityList_;
    if (chapterTitleTxt) chapterTitleTxt->SetText(LocalizationMgr::GetText("Collection_active_title"));
    if (chapterTxt) chapterTxt->SetText("");
    if (unlockTxt) unlockTxt->SetText(LocalizationMgr::GetText("Collection_page_end"));
    // These belong to the chapter page only; ShowChapterPage and ShowNextChapter decide on them
    // again when the player goes back.
    for (const auto& part : {nextChapterRoot, chapterBtnRoot})
        if (part) part->SetActive(false);
    if (countTxt)
        countTxt->SetText(
            engine::Format("{0}/{1}", PlayerMgr::Instance()->CountFinishedActivityThemes(), activityList_.size()));
    FillCells();
    Report(StatKey::OpenLimitThemeLibraryUI, 2, 0);
}

// The cell list only grows; cells that a shorter list doesn't need stay in it, hidden, for later
// use.
void ThemeLibraryUI::MakeMissingCells() {
    ResourceMgr* resources = ResourceMgr::Instance();
    while (resources && themeItemList.size() < shownList_.size()) {
        engine::GameObject* object = resources->InstantiateUnder(ThemeItemUI::kTemplate, themeRoot.get());
        auto* cell = object ? object->GetComponent<ThemeItemUI>() : nullptr;
        // Without a new cell the list size would not change and the loop would never end.
        // FillCells copes with the shortage by showing only as many themes as there are cells.
        if (!cell) return;
        object->transform()->SetSiblingIndex(static_cast<int>(themeItemList.size()) + 1);
        themeItemList.emplace_back(cell);
    }
}

void ThemeLibraryUI::FillCells() {
    MakeMissingCells();
    // Hides every cell first, so cells left over from a longer list don't remain visible behind
    // the new one.
    for (const auto& cell : themeItemList)
        if (cell) cell->gameObject()->SetActive(false);
    const std::size_t shown = std::min(shownList_.size(), themeItemList.size());
    for (std::size_t i = 0; i < shown; ++i) {
        ThemeItemUI* cell = themeItemList[i].get();
        if (!cell) continue;
        cell->Init(*shownList_[i]);
        cell->SetBaseInfo(0, static_cast<int>(i));
        PlaceCell(*cell, static_cast<int>(i));
        cell->gameObject()->SetActive(true);
    }
    // The scroll range follows the number of cells shown: 6 cells give a width of 2040. The height
    // is kept.
    if (auto* content = dynamic_cast<engine::RectTransform*>(themeRoot.get()))
        content->SetSizeDelta({kCellWidth * static_cast<float>(shown), content->sizeDelta().y});
    // Each refill starts at the first cell, so any other scroll position has to be set after this
    // call.
    if (mThemeListView) mThemeListView->SetNormalizedPosition(0, 0.0f);
}

// Runs on each page or chapter shown, not once per window. The counter is raised before it is
// read, so P_number includes the current showing; without a store it is 0.
void ThemeLibraryUI::Report(StatKey key, int type, int chapter) {
    UserDataManager* store = PlayerAccess::Store();
    if (store) store->AddStatInt(key, 1, false, StoreCategory::Statistics);
    const int opened = store ? store->GetStatInt(key, 0, false, StoreCategory::Statistics) : 0;
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_open_ui_collection", {{"type", std::to_string(type)},
                                                            {"chapter", std::to_string(chapter)},
                                                            {"P_number", std::to_string(opened)}});
}

} // namespace Game::UI
