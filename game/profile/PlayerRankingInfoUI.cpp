/*
 * Shows one player's public figures in a window. BuildTemplate lays out the objects and stores
 * references to them in the component; OnCreate writes the passed figures into those references,
 * and Awake wires the close button. OnCreate tests its references before use, so a template that
 * lacks one of them still shows the rest. Pictures come from PlayerImageUI, which finds the table
 * row for an item kind and id.
 */
#include "game/profile/PlayerRankingInfoUI.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/core/window/WindowBuilder.h"
#include "game/profile/ProfileFigureTitle.h"

namespace Game::UI {

namespace {

// An id without a table row, or a missing root, leaves the place empty.
void ShowItem(engine::Transform* root, AvatarPartType kind, int id) {
    const PlayerImage_TableItem* row = PlayerImageUI::RowOf(kind, id);
    if (row && root) PlayerImageUI::InstantiateRow(*row, kind, root);
}

} // namespace

void PlayerRankingInfoUI::Awake() {
    UIObject::Awake();
    // The path repeats the names that BuildTemplate gives the panel and the button, so a rename
    // must be made in both places or the button does nothing.
    if (engine::Transform* close = transform()->Find("Panel/CloseBtn"))
        if (auto* button = close->gameObject()->GetComponent<engine::ui::Button>())
            button->onClick.AddListener([this] { Close(); });
}

void PlayerRankingInfoUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // of another type; data then keeps its present values and the window is filled from those.
    if (const auto* figures = std::any_cast<UserRankingData>(&param)) data = *figures;
    const std::pair<engine::Ref<engine::ui::Text>*, std::int32_t> numbers[] = {
        {&playerLevelTxt, data.level},       {&playerLikeTxt, data.allLike},
        {&playerDayLikeTxt, data.dayLike},   {&playerWeekLikeTxt, data.weekLike},
        {&openSetTxt, data.getSet},          {&finishSetTxt, data.finishSet},
        {&finishThemeTxt, data.finishTheme}, {&finishActivtyThemeTxt, data.finishActivtyTheme}};
    for (const auto& [text, value] : numbers)
        if (*text) (*text)->SetText(std::to_string(value));
    if (playerNameTxt) playerNameTxt->SetText(data.name);
    if (userIDTxt) userIDTxt->SetText(engine::Format("ID: {0}", data.userId));
    ShowItem(playerIconRoot.get(), AvatarPartType::Icon, data.icon);
    // The frame figure carries the banner's id: RankingMgr::PublicFigures fills it from
    // playerBanner.
    ShowItem(playerBannerRoot.get(), AvatarPartType::Banner, data.frame);
    const PlayerImage_TableItem* background = PlayerImageUI::RowOf(AvatarPartType::Background, data.background);
    // An id without a row ends the method here, so steps that must run for every player belong
    // above this line.
    if (!background) return;
    const std::string file = PlayerImageUI::FileName(background->image);
    engine::Debug::Log("res.image = " + file);
    if (playerBackground) PlayerImageUI::LoadPlayerTexture(playerBackground->image.get(), file, background->image);
}

void PlayerRankingInfoUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<PlayerRankingInfoUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {960, 1300}, engine::Color(0.96f, 0.94f, 0.9f, 1))
            ->transform();
    engine::ui::Image* picture =
        WindowBuilder::Panel("Background", panel, {0, 400}, {920, 420}, engine::Color::white());
    // This PlayerImageUI sits on the background panel itself and is not made from a row, so its
    // type and picture are set by hand; OnCreate hands that picture to LoadPlayerTexture.
    window->playerBackground = picture->gameObject()->AddComponent<PlayerImageUI>();
    window->playerBackground->type = AvatarPartType::Background;
    window->playerBackground->image = picture;
    window->playerBannerRoot = WindowBuilder::Rect("Banner", panel, {0, 540}, {600, 160});
    window->playerIconRoot = WindowBuilder::Rect("Icon", panel, {-300, 360}, {160, 160});
    window->playerNameTxt = WindowBuilder::Label("Name", panel, {80, 380}, {520, 70}, 48);
    window->userIDTxt = WindowBuilder::Label("UserId", panel, {80, 310}, {520, 50}, 32);
    const std::pair<const char*, engine::Ref<engine::ui::Text> PlayerRankingInfoUI::*> figures[] = {
        {"Level", &PlayerRankingInfoUI::playerLevelTxt},
        {"Likes", &PlayerRankingInfoUI::playerLikeTxt},
        {"DayLikes", &PlayerRankingInfoUI::playerDayLikeTxt},
        {"WeekLikes", &PlayerRankingInfoUI::playerWeekLikeTxt},
        {"OpenSets", &PlayerRankingInfoUI::openSetTxt},
        {"FinishSets", &PlayerRankingInfoUI::finishSetTxt},
        {"FinishThemes", &PlayerRankingInfoUI::finishThemeTxt},
        {"FinishActivityThemes", &PlayerRankingInfoUI::finishActivtyThemeTxt}};
    // The eight rows go down in steps of 90: Level at 160, Likes at 70, the last at 160 - 7 * 90 =
    // -470.
    float y = 160;
    for (const auto& [name, member] : figures) {
        // The name serves three times: for the value's object, with "Title" added for the
        // caption's object, and as the key to the caption's wording.
        WindowBuilder::Label(std::string(name) + "Title", panel, {-200, y}, {400, 60}, 34,
                             ProfileFigureTitle::Of(name));
        window->*member = WindowBuilder::Label(name, panel, {220, y}, {400, 60}, 34);
        y -= 90;
    }
    WindowBuilder::TextButton("CloseBtn", panel, {420, 590}, {100, 100}, "X");
}

} // namespace Game::UI
