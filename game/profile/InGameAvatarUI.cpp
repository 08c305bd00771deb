/*
 * Shows the four in-game items in use and lets the player change them on choice pages. A page
 * number from 0 to 3 ties everything together: it selects the kind, the cell template, the title
 * and the HUD operation in kPageKinds, and it indexes the previews and the pages of choice. A type
 * button opens the panel and builds the cells the first time, a tab only switches pages, and a
 * cell leads to Choose. Choose stores the item first and then brings the preview, the marks and
 * the HUD in line with it.
 */
#include "game/profile/InGameAvatarUI.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/build/BuildingUI.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/core/window/WindowBuilder.h"
#include "game/profile/AvatarMenuUI.h"
#include "game/profile/AvatarReports.h"
#include "game/save/PlayerMgr.h"

#include <algorithm>

namespace Game::UI {

namespace {

constexpr int kFirstKindAction = 11; // drawings 11, effects 12, desks 13, trays 14

// Per page: kind, choice cell template and the HUD operation.
struct PageKind {
    AvatarPartType kind;
    const char* cellTemplate;
    // A member function of BuildingUI, called by Choose with the item id, so that no switch over
    // the kinds is needed there.
    void (BuildingUI::*apply)(int);
    const char* title;
};
// The position in this table is the page number, so its order has to match the kPages comment and
// the numbers passed by OnDrawingClick and its siblings.
const PageKind kPageKinds[InGameAvatarUI::kPages] = {
    {AvatarPartType::Drawing, "Prefabs/PlayerDrawing/PlayerDrawing", &BuildingUI::ChangeDrawing, "Book"},
    {AvatarPartType::Effect, "Prefabs/PlayerEffect/PlayerEffect", &BuildingUI::ChangeEffect, "Effect"},
    {AvatarPartType::Desktop, "Prefabs/PlayerDesktop/PlayerDesktop", &BuildingUI::ChangeDesktop, "Desk"},
    {AvatarPartType::Tray, "Prefabs/PlayerTray/PlayerTray", &BuildingUI::ChangeTray, "Tray"}};
// The lists are built trays first.
constexpr int kBuildOrder[InGameAvatarUI::kPages] = {3, 0, 2, 1};

// The clamp keeps the index inside the table: page -1 reads entry 0 and page 7 reads entry 3.
const PageKind& KindInfo(int page) { return kPageKinds[std::clamp(page, 0, InGameAvatarUI::kPages - 1)]; }

// Null when there is no window manager or it finds no such window, so callers test the result.
AvatarMenuUI* Menu() { return UIMgr::Instance() ? UIMgr::Instance()->FindWindow<AvatarMenuUI>() : nullptr; }

} // namespace

AvatarPartType InGameAvatarUI::KindOf(int page) { return KindInfo(page).kind; }

void InGameAvatarUI::Awake() {
    UIObject::Awake();
    AvatarChoicePages::WireWindow(
        *transform(), kPages, [this] { OnCloseBtnClick(); }, [this] { OnCloseChooseBtnClick(); },
        [this](int page) { OnTypeBtnClick(page); });
    // The tabs get a lighter handler than the type buttons: they change the page of a panel that
    // is already open.
    choice.WireTabs([this](int page) { OnPageBtnClick(page); });
}

void InGameAvatarUI::OnCreate(const std::any&) {
    // Looked up once per opening. It stays null where no BuildingUI exists, and Choose then stores
    // the item without touching a HUD.
    buildingUI = engine::FindObjectOfType<BuildingUI>();
    for (int page = 0; page < kPages; ++page) ShowPreview(page);
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("open_UI");
}

void InGameAvatarUI::ShowPreview(int page) {
    // The row comes from the item in use at this moment, so a changed choice has to be stored
    // before this is called. Without a row the preview keeps what it showed.
    const PlayerImage_TableItem* row = PlayerImageUI::RowOf(KindOf(page), PlayerImageUI::CurrentItem(KindOf(page)));
    if (row && previews[static_cast<std::size_t>(page)]) previews[static_cast<std::size_t>(page)]->Init(*row, false);
}

// Opens the panel, in contrast to OnPageBtnClick, which expects it to be open. The cells are built
// here rather than in OnCreate, so a window opened just to look at the previews does not pay for
// them.
void InGameAvatarUI::OnTypeBtnClick(int page) {
    if (animator) animator->Play("InGameAvatarOpen");
    if (chooseRootObj) chooseRootObj->SetActive(true);
    currentPage = page;
    if (!listsBuilt) {
        listsBuilt = true;
        // The page is captured by value, so each cell chooses for the page it was built for,
        // whichever tab is current when it is clicked.
        for (int built : kBuildOrder)
            choice.BuildCells(static_cast<std::size_t>(built), [this, built](int id) { Choose(built, id); });
    }
    // Needed on every opening, not just after building, because the panel may open on a different
    // page from last time.
    choice.Refresh(currentPage);
    if (AvatarMenuUI* menu = Menu()) menu->SetDownNodeObjActive(false);
    // Page 2 reports action 13, the code PlayerImageUI::ReportCode gives for desks. The id is 0
    // because no item has been picked yet.
    AvatarReports::AvatarAction(page + kFirstKindAction, 0);
}

void InGameAvatarUI::OnPageBtnClick(int page) {
    currentPage = page;
    choice.Refresh(currentPage);
}

// Undoes the visible part of OnTypeBtnClick. The cells and listsBuilt are kept, so the next
// opening only refreshes.
void InGameAvatarUI::OnCloseChooseBtnClick() {
    if (animator) animator->Play("InGameAvatarClose");
    if (chooseRootObj) chooseRootObj->SetActive(false);
    if (AvatarMenuUI* menu = Menu()) menu->SetDownNodeObjActive(true);
}

void InGameAvatarUI::OnCloseBtnClick() {
    Close();
    if (UIMgr* ui = UIMgr::Instance()) ui->Close("AvatarMenuUI");
}

void InGameAvatarUI::Choose(int page, int id) {
    const AvatarPartType kind = KindOf(page);
    // Picking the item already in use changes nothing, so the store, the preview and the HUD are
    // all left alone.
    if (PlayerImageUI::CurrentItem(kind) == id) return;
    // Must come before ShowPreview, which reads the item in use from the player data and would
    // otherwise draw the old one.
    if (PlayerMgr* player = PlayerMgr::Instance()) player->UseAvatarItem(kind, id);
    ShowPreview(page);
    choice.UpdateMarks(static_cast<std::size_t>(page));
    // The table holds a pointer to a member function, which needs the plain object pointer, hence
    // get() on the Ref.
    if (buildingUI) (buildingUI.get()->*KindInfo(page).apply)(id);
}

void InGameAvatarUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    UIScreenBlur::AddTo(root);
    auto* window = root.AddComponent<InGameAvatarUI>();
    window->animator = root.AddComponent<engine::Animator>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 300}, {1000, 1000}, engine::Color(0.96f, 0.94f, 0.9f, 1))
            ->transform();
    window->bgObj = panel->gameObject();
    WindowBuilder::TextButton("CloseBtn", panel, {440, 440}, {100, 100}, "X");
    engine::GameObject* buttons = WindowBuilder::Rect("Buttons", panel, {0, -380}, {960, 120})->gameObject();
    window->btnRootObj = buttons;
    engine::GameObject* choose =
        WindowBuilder::Panel("Choose", root.transform(), {0, -500}, {1080, 800}, engine::Color(0.9f, 0.9f, 0.95f, 1))
            ->gameObject();
    window->chooseRootObj = choose;
    WindowBuilder::TextButton("CloseChooseBtn", choose->transform(), {460, 350}, {100, 90}, "X");
    for (int page = 0; page < kPages; ++page) {
        // Four columns 240 apart at x -360, -120, 120 and 360, shared by the previews, the type
        // buttons and the tabs, so that each column belongs to one page.
        const float x = -360.0f + 240.0f * static_cast<float>(page);
        engine::RectTransform* preview =
            WindowBuilder::Rect("Preview" + std::to_string(page), panel, {x, 80}, {200, 200});
        // Also sets the kind on the preview, which its Init needs later to find the right video
        // player.
        PlayerImageUI::BuildTemplate(*preview->gameObject(), KindOf(page));
        window->previews[static_cast<std::size_t>(page)] = preview->gameObject()->GetComponent<PlayerImageUI>();
        WindowBuilder::TextButton("TypeBtn" + std::to_string(page), panel, {x, -380}, {220, 110}, KindInfo(page).title);
        engine::GameObject* tab = WindowBuilder::TextButton("Tab" + std::to_string(page), choose->transform(), {x, 350},
                                                            {220, 90}, KindInfo(page).title)
                                      ->gameObject();
        auto* index = tab->AddComponent<IndexItemUI>();
        index->Init(page);
        index->chooseObj =
            WindowBuilder::Panel("Chosen", tab->transform(), {0, -50}, {200, 8}, engine::Color(0.98f, 0.72f, 0.12f, 1))
                ->gameObject();
        window->choice.indexList.emplace_back(index);
        engine::GameObject* pageObj =
            WindowBuilder::Rect("Page" + std::to_string(page), choose->transform(), {0, -50}, {1040, 660})
                ->gameObject();
        auto* grid = pageObj->AddComponent<engine::ui::GridLayoutGroup>();
        grid->cellSize = {160, 160};
        grid->spacing = {20, 20};
        // The loop appends tabs, pages and page objects in page order, so the same index fits all
        // three lists.
        window->choice.pages.push_back({KindOf(page), pageObj->transform(), KindInfo(page).cellTemplate, {}});
        window->choice.pageObjList.emplace_back(pageObj);
    }
    // Starts closed; OnTypeBtnClick activates it.
    choose->SetActive(false);
}

} // namespace Game::UI
