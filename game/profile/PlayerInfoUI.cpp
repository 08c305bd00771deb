/*
 * Runs the profile window: it fills the figures from the player data, shows the current icon,
 * banner and background, and lets the player pick others on three choice pages. BuildTemplate
 * creates the objects and fills the references, Awake connects the buttons, and OnCreate draws the
 * content. Page numbers 0 to 2 tie everything together: they select the avatar kind, the tab, the
 * cell page and the reported action. Choose applies a pick immediately and sets `changed`, which
 * OnUIDestroy reads to decide whether to upload.
 */
#include "game/profile/PlayerInfoUI.h"

#include "engine/anim/Animator.h"
#include "engine/text/Format.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/profile/AvatarMenuUI.h"
#include "game/profile/AvatarReports.h"
#include "game/profile/ProfileFigureTitle.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/GuideMgr.h"

#include <algorithm>

namespace Game::UI {

namespace {

constexpr int kProfileGuide = 21;
constexpr int kNameAction = 5;
constexpr int kFirstKindAction = 2; // icons 2, banners 3, backgrounds 4

void SetNumber(const engine::Ref<engine::ui::Text>& text, std::int64_t value) {
    if (text) text->SetText(std::to_string(value));
}

// Looked up on each use instead of being stored, so callers must test for null.
AvatarMenuUI* Menu() { return UIMgr::Instance() ? UIMgr::Instance()->FindWindow<AvatarMenuUI>() : nullptr; }

} // namespace

// Returns 0 when the tables or both rows are absent. Callers that draw a bar treat 0 as "no
// requirement" and show it full, so they must not divide by the result unchecked.
std::int32_t PlayerInfoUI::GetLevelExp(std::int32_t level) {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return 0;
    const Player_TableItem* row = tables->playerTable.GetItemByID(level);
    if (!row) row = tables->playerTable.GetItemByID(tables->valueTable.player_lvup_default);
    return row ? row->exp : 0;
}

AvatarPartType PlayerInfoUI::KindOf(int page) {
    static constexpr AvatarPartType kinds[kPages] = {AvatarPartType::Icon, AvatarPartType::Banner,
                                                     AvatarPartType::Background};
    // Clamping keeps the array access in range: -1 gives Icon and 5 gives Background.
    return kinds[std::clamp(page, 0, kPages - 1)];
}

void PlayerInfoUI::Awake() {
    UIObject::Awake();
    AvatarChoicePages::WireWindow(
        *transform(), kPages, [this] { OnCloseBtnClick(); }, [this] { OnCloseChooseBtnClick(); },
        [this](int page) { OnTypeBtnClick(page); });
    choice.WireTabs([this](int page) { OnPageBtnClick(page); });
    // The path must match the names given in BuildTemplate. If either changes alone, the lookup
    // fails quietly and the edit button does nothing.
    if (engine::Transform* name = transform()->Find("Panel/NameBtn"))
        if (auto* button = name->gameObject()->GetComponent<engine::ui::Button>())
            button->onClick.AddListener([this] { OnPlayerNameClick(); });
}

void PlayerInfoUI::OnCreate(const std::any&) {
    FillFigures();
    ShowCurrentItems();
    PlayerMgr* player = PlayerAccess::Player();
    // The guide is requested on every opening until the player has finished it.
    if (player && !player->IsGuideFinished(kProfileGuide))
        if (GuideMgr* guide = GuideMgr::Instance()) guide->ShowGuide(kProfileGuide);
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("open_UI");
    AvatarReports::CountOpening(StatKey::OpenPlayerInfoUI, "brick_open_ui_player", "number");
}

void PlayerInfoUI::FillFigures() {
    PlayerMgr* player = PlayerAccess::Player();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    // Without player data the labels keep whatever the template gave them. Past this check
    // `player` is also known to be non-null, since `data` came from it, so the Count calls below
    // need no test.
    if (!data) return;
    const PlayerInfoData& info = data->playerInfo;
    const std::int32_t need = GetLevelExp(info.playerLevel);
    SetNumber(levelTxt, info.playerLevel);
    if (expTxt) expTxt->SetText(engine::Format("{0}/{1}", info.playerExp, need));
    // With 30 experience of 120 needed the bar fills to 0.25. The cast to float matters, because
    // integer division would give 0 until the level is complete.
    if (expImg) expImg->SetFillAmount(need > 0 ? static_cast<float>(info.playerExp) / static_cast<float>(need) : 1.0f);
    SetNumber(likeTxt, data->GetCurrency(CurrencyType::LIKE));
    SetNumber(dayLikeTxt, data->GetCurrency(CurrencyType::DAY_LIKE));
    SetNumber(weekLikeTxt, data->GetCurrency(CurrencyType::WEEK_LIKE));
    SetNumber(openSetTxt, static_cast<std::int64_t>(data->openSets.size()));
    SetNumber(finishSetTxt, player->CountFinishedSets());
    SetNumber(finishThemeTxt, player->CountFinishedThemes());
    SetNumber(finishActivtyThemeTxt, player->CountFinishedActivityThemes());
    if (userIdTxt) userIdTxt->SetText(engine::Format("ID: {0}", info.playerUserID));
    if (nameTxt) nameTxt->SetText(info.playerName);
}

// The icon and banner are instantiated from their items' templates into slots, while the
// background is only a sprite loaded into an image that already exists.
void PlayerInfoUI::ShowCurrentItems() {
    PlayerImageUI::ShowCurrentItem(iconSlot.get(), AvatarPartType::Icon);
    PlayerImageUI::ShowCurrentItem(bannerSlot.get(), AvatarPartType::Banner);
    ShowBackground(backgroundImage.get(), PlayerImageUI::CurrentItem(AvatarPartType::Background));
}

// The loader needs both the full path and the bare asset name, so the name is cut from the row's
// path: "a/b/c" gives "c". An unknown id leaves the present picture in place.
void PlayerInfoUI::ShowBackground(engine::ui::Image* image, std::int32_t backgroundId) {
    const PlayerImage_TableItem* row = PlayerImageUI::RowOf(AvatarPartType::Background, backgroundId);
    if (image && row) PlayerImageUI::LoadPlayerTexture(image, PlayerImageUI::FileName(row->image), row->image);
}

void PlayerInfoUI::OnTypeBtnClick(int page) {
    if (animator) animator->Play("PlayerInfoUIOpen");
    if (chooseRootObj) chooseRootObj->SetActive(true);
    // Must be set before RefreshPage, which reads currentPage to choose what to build and show.
    currentPage = page;
    RefreshPage();
    // The menu's lower node is hidden while the choice panel is open; OnCloseChooseBtnClick turns
    // it back on, so the two calls must stay paired.
    if (AvatarMenuUI* menu = Menu()) menu->SetDownNodeObjActive(false);
    // Page 1, the banners, is reported as action 1 + 2 = 3.
    AvatarReports::AvatarAction(page + kFirstKindAction, 0);
}

// Switches tabs inside the open panel, so unlike OnTypeBtnClick it plays no animation and reports
// nothing.
void PlayerInfoUI::OnPageBtnClick(int page) {
    currentPage = page;
    RefreshPage();
}

void PlayerInfoUI::OnCloseChooseBtnClick() {
    if (animator) animator->Play("PlayerInfoUIClose");
    if (chooseRootObj) chooseRootObj->SetActive(false);
    if (AvatarMenuUI* menu = Menu()) menu->SetDownNodeObjActive(true);
}

void PlayerInfoUI::RefreshPage() {
    const auto page = static_cast<std::size_t>(std::clamp(currentPage, 0, kPages - 1));
    // Cells are built the first time a page is shown, so pages the player never visits cost
    // nothing. The callback captures the page by value; reading currentPage inside it would apply
    // a pick to whichever page is open at the time of the call.
    if (!choice.IsBuilt(page))
        choice.BuildCells(page, [this, current = static_cast<int>(page)](int chosen) { Choose(current, chosen); });
    choice.Refresh(currentPage);
}

void PlayerInfoUI::Choose(int page, int id) {
    const AvatarPartType kind = KindOf(page);
    // Picking the item already in use ends here, so it neither redraws anything nor causes an
    // upload.
    if (PlayerImageUI::CurrentItem(kind) == id) return;
    changed = true;
    // This has to come before the redraw: ShowCurrentItem receives no id and looks up the player's
    // current item itself. ShowBackground is given the id directly.
    if (PlayerMgr* player = PlayerAccess::Player()) player->UseAvatarItem(kind, id);
    if (kind == AvatarPartType::Icon) PlayerImageUI::ShowCurrentItem(iconSlot.get(), kind);
    if (kind == AvatarPartType::Banner) PlayerImageUI::ShowCurrentItem(bannerSlot.get(), kind);
    if (kind == AvatarPartType::Background) ShowBackground(backgroundImage.get(), id);
    choice.UpdateMarks(static_cast<std::size_t>(page));
}

// The avatar menu is a separate window, so it has to be closed by name along with this one.
void PlayerInfoUI::OnCloseBtnClick() {
    Close();
    if (UIMgr* ui = UIMgr::Instance()) ui->Close("AvatarMenuUI");
}

void PlayerInfoUI::OnPlayerNameClick() {
    if (UIMgr* ui = UIMgr::Instance()) ui->Open("PlayerNameUI");
    AvatarReports::AvatarAction(kNameAction, 0);
}

void PlayerInfoUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    // A rename redraws the name alone; the other figures stay as OnCreate filled them.
    if (id != GameEventId::PLAYER_NAME) return;
    PlayerMgr* player = PlayerAccess::Player();
    if (nameTxt && player && player->GetPlayerData()) nameTxt->SetText(player->GetPlayerData()->playerInfo.playerName);
}

void PlayerInfoUI::OnUIDestroy() {
    UIObject::OnUIDestroy();
    // Nothing here clears the flag, so picking another item and then returning to the first one
    // still uploads.
    if (!changed) return;
    if (PlayerMgr* player = PlayerAccess::Player()) player->UploadPlayerInfo(false, true, false, nullptr);
}

// Sets the references directly on the component, but buttons are found again by object name in
// Awake, so the names used here are part of the contract.
void PlayerInfoUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 45, false);
    auto* window = root.AddComponent<PlayerInfoUI>();
    window->animator = root.AddComponent<engine::Animator>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 80}, {1000, 1500}, engine::Color(0.96f, 0.94f, 0.9f, 1))
            ->transform();
    window->backgroundImage = WindowBuilder::Panel("Background", panel, {0, 450}, {960, 520}, engine::Color::white());
    window->bannerSlot = WindowBuilder::Rect("BannerSlot", panel, {0, 620}, {600, 160});
    window->iconSlot = WindowBuilder::Rect("IconSlot", panel, {-330, 420}, {160, 160});
    window->nameTxt = WindowBuilder::Label("Name", panel, {60, 440}, {500, 70}, 48);
    WindowBuilder::TextButton("NameBtn", panel, {380, 440}, {120, 80}, "Edit");
    window->levelTxt = WindowBuilder::Label("Level", panel, {-330, 300}, {160, 50}, 36);
    window->expTxt = WindowBuilder::Label("Exp", panel, {60, 300}, {500, 50}, 32);
    window->expImg = WindowBuilder::Panel("ExpFill", panel, {60, 250}, {500, 24}, engine::Color(0.4f, 0.85f, 1, 1));
    // FillFigures drives this bar through its fill amount, which is why it is set up as a
    // horizontally filled image.
    window->expImg->type = engine::ui::ImageType::Filled;
    window->expImg->fillMethod = engine::ui::FillMethod::Horizontal;
    // Pairs each object name with the member that will hold its value label. A new figure needs a
    // row here, a title for the same name in ProfileFigureTitle, and a line in FillFigures.
    const std::pair<const char*, engine::Ref<engine::ui::Text> PlayerInfoUI::*> figures[] = {
        {"Likes", &PlayerInfoUI::likeTxt},
        {"DayLikes", &PlayerInfoUI::dayLikeTxt},
        {"WeekLikes", &PlayerInfoUI::weekLikeTxt},
        {"OpenSets", &PlayerInfoUI::openSetTxt},
        {"FinishSets", &PlayerInfoUI::finishSetTxt},
        {"FinishThemes", &PlayerInfoUI::finishThemeTxt},
        {"FinishActivityThemes", &PlayerInfoUI::finishActivtyThemeTxt},
        {"UserId", &PlayerInfoUI::userIdTxt}};
    // Rows go down in steps of 80: the first sits at 150 and the eighth at 150 - 7 * 80 = -410,
    // still above the type buttons at -600.
    float y = 150;
    for (const auto& [name, member] : figures) {
        WindowBuilder::Label(std::string(name) + "Title", panel, {-200, y}, {400, 60}, 34,
                             ProfileFigureTitle::Of(name));
        window->*member = WindowBuilder::Label(name, panel, {220, y}, {400, 60}, 34);
        y -= 80;
    }
    engine::GameObject* buttons = WindowBuilder::Rect("Buttons", panel, {0, -600}, {900, 120})->gameObject();
    window->btnRootObj = buttons;
    const char* kinds[kPages] = {"Icons", "Banners", "Backgrounds"};
    // "Backgrounds" fits a 260-wide button only below the buttons' usual size.
    const auto pageButton = [&kinds](const std::string& name, engine::Transform* at, engine::Vector2 position,
                                     engine::Vector2 size, int page) {
        engine::ui::Button* button =
            WindowBuilder::TextButton(name + std::to_string(page), at, position, size, kinds[page]);
        button->GetComponentInChildren<engine::ui::Text>(true)->fontSize = 36;
        return button;
    };
    // The centres fall at -300, 0 and 300, so 260-wide buttons leave gaps of 40. The number
    // appended to the name is the page.
    for (int page = 0; page < kPages; ++page)
        pageButton("TypeBtn", panel, {-300.0f + 300.0f * page, -600}, {260, 110}, page);
    WindowBuilder::TextButton("CloseBtn", panel, {440, 640}, {100, 100}, "X"); // clear of the menu's own

    engine::GameObject* choose =
        WindowBuilder::Panel("Choose", root.transform(), {0, -300}, {1080, 900}, engine::Color(0.9f, 0.9f, 0.95f, 1))
            ->gameObject();
    window->chooseRootObj = choose;
    WindowBuilder::TextButton("CloseChooseBtn", choose->transform(), {460, 400}, {100, 90}, "X");
    // Tabs, page records and page objects are appended in the same pass, so one page number
    // indexes all three lists. Adding to one list without the others would shift them apart.
    for (int page = 0; page < kPages; ++page) {
        engine::GameObject* tab =
            pageButton("Tab", choose->transform(), {-300.0f + 300.0f * page, 400}, {260, 90}, page)->gameObject();
        auto* index = tab->AddComponent<IndexItemUI>();
        index->Init(page);
        index->chooseObj =
            WindowBuilder::Panel("Chosen", tab->transform(), {0, -50}, {240, 8}, engine::Color(0.98f, 0.72f, 0.12f, 1))
                ->gameObject();
        window->choice.indexList.emplace_back(index);
        engine::GameObject* pageObj =
            WindowBuilder::Rect("Page" + std::to_string(page), choose->transform(), {0, -50}, {1040, 760})
                ->gameObject();
        auto* grid = pageObj->AddComponent<engine::ui::GridLayoutGroup>();
        // Five cells fit across the 1040-wide page: 5 * 160 + 4 * 20 = 880, while six would need
        // 1060.
        grid->cellSize = {160, 160};
        grid->spacing = {20, 20};
        window->choice.pages.push_back({KindOf(page), pageObj->transform(), "", {}});
        window->choice.pageObjList.emplace_back(pageObj);
    }
    // The choice panel starts hidden and appears when OnTypeBtnClick activates it.
    choose->SetActive(false);
}

} // namespace Game::UI
