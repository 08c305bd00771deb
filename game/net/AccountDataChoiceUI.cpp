#include "game/net/AccountDataChoiceUI.h"

#include "engine/text/DateTime.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/WindowBuilder.h"

namespace Game::UI {

namespace {

void Write(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void WriteFigures(SocialDataUI& panel, const std::string& name, int level, int coins, int diamonds, int likes,
                  int openSets, int finishedSets, int finishedThemes) {
    Write(panel.playerNameTxt, name);
    Write(panel.playerLevelTxt, std::to_string(level));
    Write(panel.goldTxt, std::to_string(coins));
    Write(panel.diamondTxt, std::to_string(diamonds));
    Write(panel.allLikeTxt, std::to_string(likes));
    Write(panel.openSetTxt, std::to_string(openSets));
    Write(panel.finishSetTxt, std::to_string(finishedSets));
    Write(panel.finishThemeTxt, std::to_string(finishedThemes));
}

} // namespace

std::string AccountDataChoiceUI::LocalSaveTime(const std::string& stamp) {
    engine::DateTime parsed;
    if (!engine::DateTime::TryParseExact(stamp, "yyyy-MM-dd'T'HH:mm:ss.fffzzz", parsed)) return "";
    return parsed.ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss");
}

void AccountDataChoiceUI::OnCreate(const std::any& param) {
    if (const auto* data = std::any_cast<GetSocialUserData>(&param)) socialData = *data;
    if (socialData) ShowSocialData(*socialData);
    ShowMyData();
}

void AccountDataChoiceUI::ShowSocialData(const GetSocialUserData& data) {
    if (!socialDataUI) return;
    WriteFigures(*socialDataUI, data.nickName, data.lv, data.coinCount, data.diamondCount, data.totalLikeCount,
                 data.getSetCount, data.completeSetCount, data.completeThemeCount);
    Write(socialDataUI->lastSaveTimeTxt, LocalSaveTime(data.updateTimeStamp));
}

void AccountDataChoiceUI::ShowMyData() {
    PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    if (!myDataUI || !data) return;
    WriteFigures(*myDataUI, data->playerInfo.playerName, data->playerInfo.playerLevel,
                 player->GetCurrency(CurrencyType::COIN), player->GetCurrency(CurrencyType::DIAMOND),
                 player->GetCurrency(CurrencyType::LIKE), static_cast<int>(data->openSets.size()),
                 player->CountFinishedSets(), player->CountFinishedThemes());
}

void AccountDataChoiceUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<AccountDataChoiceUI>();
    const auto panel = [&](const char* name, float x) {
        auto* back = WindowBuilder::Panel(name, root.transform(), {x, 0}, {500, 1100}, engine::Color::white());
        auto* side = back->gameObject()->AddComponent<SocialDataUI>();
        side->playerIconRoot = WindowBuilder::Rect("PlayerIconRoot", back->transform(), {-120, 420}, {160, 160});
        side->playerBannerRoot = WindowBuilder::Rect("PlayerBannerRoot", back->transform(), {80, 420}, {220, 160});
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
