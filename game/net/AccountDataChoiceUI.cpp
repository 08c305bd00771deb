/*
 * Fills two side-by-side panels, one with the save passed in as the window's parameter and one
 * with the player's own figures. OnCreate stores the parameter, then ShowSocialData and ShowMyData
 * each hand their panel to ShowFigures, which writes the labels and calls the picture hook if one
 * is set. Missing data or a missing panel leaves that side as built.
 */
#include "game/net/AccountDataChoiceUI.h"

#include "engine/text/DateTime.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/PlayerDataAccess.h"

namespace Game::UI {

namespace {

// Labels are optional: an unset reference is skipped, so a panel may lack some of them.
void Write(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The figures and pictures of one save.
void ShowFigures(SocialDataUI& panel, const GetSocialUserData& figures, bool logBackground) {
    // The save time is not written here, because only ShowSocialData has a stamp to show for its
    // panel.
    Write(panel.playerNameTxt, figures.nickName);
    Write(panel.playerLevelTxt, std::to_string(figures.lv));
    Write(panel.goldTxt, std::to_string(figures.coinCount));
    Write(panel.diamondTxt, std::to_string(figures.diamondCount));
    Write(panel.allLikeTxt, std::to_string(figures.totalLikeCount));
    Write(panel.openSetTxt, std::to_string(figures.getSetCount));
    Write(panel.finishSetTxt, std::to_string(figures.completeSetCount));
    Write(panel.finishThemeTxt, std::to_string(figures.completeThemeCount));
    if (AccountDataChoiceUI::showPictures) AccountDataChoiceUI::showPictures(panel, figures, logBackground);
}

} // namespace

std::string AccountDataChoiceUI::LocalSaveTime(const std::string& stamp) {
    engine::DateTime parsed;
    // The stamp must match the whole pattern, including milliseconds and offset. A time of 10:00
    // with offset +00:00 reads 12:00 on a device two hours ahead of UTC; the result drops the
    // fraction and the offset.
    if (!engine::DateTime::TryParseExact(stamp, "yyyy-MM-dd'T'HH:mm:ss.fffzzz", parsed)) return "";
    return parsed.ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss");
}

void AccountDataChoiceUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or different parameter instead of
    // throwing, so socialData then keeps what it held.
    if (const auto* data = std::any_cast<GetSocialUserData>(&param)) socialData = *data;
    if (socialData) ShowSocialData(*socialData);
    ShowMyData();
}

void AccountDataChoiceUI::ShowSocialData(const GetSocialUserData& data) {
    if (!socialDataUI) return;
    ShowFigures(*socialDataUI, data, true);
    Write(socialDataUI->lastSaveTimeTxt, LocalSaveTime(data.updateTimeStamp));
}

void AccountDataChoiceUI::ShowMyData() {
    const PlayerDataAccess* player = PlayerDataAccess::Get();
    // Without a player object, or when it returns no figures, own is empty and the labels are left
    // alone.
    const std::optional<GetSocialUserData> own = player ? player->OwnFigures() : std::nullopt;
    if (myDataUI && own) ShowFigures(*myDataUI, *own, false);
}

void AccountDataChoiceUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<AccountDataChoiceUI>();
    // Builds one side and returns its SocialDataUI; it runs twice, so both sides get the same
    // layout and object names below their own root.
    const auto panel = [&](const char* name, float x) {
        auto* back = WindowBuilder::Panel(name, root.transform(), {x, 0}, {500, 1100}, engine::Color::white());
        auto* side = back->gameObject()->AddComponent<SocialDataUI>();
        auto* picture =
            WindowBuilder::Panel("PlayerBackground", back->transform(), {0, 420}, {480, 200}, engine::Color::white());
        side->playerBackground = picture;
        side->playerIconRoot = WindowBuilder::Rect("PlayerIconRoot", back->transform(), {-120, 420}, {160, 160});
        side->playerBannerRoot = WindowBuilder::Rect("PlayerBannerRoot", back->transform(), {80, 420}, {220, 160});
        // Each entry pairs an object name with the address of the field it fills, so the order
        // here is also the order of the labels from top to bottom.
        const std::pair<const char*, engine::Ref<engine::ui::Text>*> fields[] = {
            {"PlayerNameTxt", &side->playerNameTxt},
            {"PlayerLevelTxt", &side->playerLevelTxt},
            {"GoldTxt", &side->goldTxt},
            {"DiamondTxt", &side->diamondTxt},
            {"AllLikeTxt", &side->allLikeTxt},
            {"OpenSetTxt", &side->openSetTxt},
            {"FinishSetTxt", &side->finishSetTxt},
            {"FinishThemeTxt", &side->finishThemeTxt},
            {"LastSaveTimeTxt", &side->lastSaveTimeTxt}};
        // Nine labels at steps of 80 run from 280 down to -360.
        float y = 280.0f;
        for (const auto& [fieldName, field] : fields) {
            *field = WindowBuilder::Label(fieldName, back->transform(), {0, y}, {460, 70}, 36);
            y -= 80.0f;
        }
        return side;
    };
    window->myDataUI = panel("MyData", -270);
    window->socialDataUI = panel("SocialData", 270);
}

} // namespace Game::UI
