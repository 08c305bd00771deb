#include "game/net/AccountDataChoiceUI.h"

#include "engine/core/Debug.h"
#include "engine/text/DateTime.h"
#include "game/core/window/WindowBuilder.h"
#include "game/profile/PlayerImageUI.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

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

void ShowItem(Table<PlayerImage_TableItem>& table, int id, AvatarPartType kind, engine::Transform* root) {
    if (const PlayerImage_TableItem* row = root ? table.GetItemByID(id) : nullptr)
        PlayerImageUI::InstantiateRow(*row, kind, root);
}

// The panel's icon and banner items and its background picture.
void ShowImages(SocialDataUI& panel, int icon, int banner, int background, bool logBackground) {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return;
    ShowItem(tables->playerIconTable, icon, AvatarPartType::Icon, panel.playerIconRoot.get());
    ShowItem(tables->playerBannerTable, banner, AvatarPartType::Banner, panel.playerBannerRoot.get());
    const PlayerImage_TableItem* row = tables->playerBackgroundTable.GetItemByID(background);
    if (!row) return;
    const std::string file = row->image.substr(row->image.rfind('/') + 1);
    if (logBackground) engine::Debug::Log("res.image = " + file);
    if (panel.playerBackground) PlayerImageUI::LoadPlayerTexture(panel.playerBackground->image.get(), file, row->image);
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
    ShowImages(*socialDataUI, data.playerIcon, data.playerBanner, data.playerBackground, true);
}

void AccountDataChoiceUI::ShowMyData() {
    PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    if (!myDataUI || !data) return;
    WriteFigures(*myDataUI, data->playerInfo.playerName, data->playerInfo.playerLevel,
                 player->GetCurrency(CurrencyType::COIN), player->GetCurrency(CurrencyType::DIAMOND),
                 player->GetCurrency(CurrencyType::LIKE), static_cast<int>(data->openSets.size()),
                 player->CountFinishedSets(), player->CountFinishedThemes());
    const PlayerInfoData& info = data->playerInfo;
    ShowImages(*myDataUI, info.playerIcon, info.playerBanner, info.playerBackground, false);
}

void AccountDataChoiceUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<AccountDataChoiceUI>();
    const auto panel = [&](const char* name, float x) {
        auto* back = WindowBuilder::Panel(name, root.transform(), {x, 0}, {500, 1100}, engine::Color::white());
        auto* side = back->gameObject()->AddComponent<SocialDataUI>();
        auto* picture =
            WindowBuilder::Panel("PlayerBackground", back->transform(), {0, 420}, {480, 200}, engine::Color::white());
        side->playerBackground = picture->gameObject()->AddComponent<PlayerImageUI>();
        side->playerBackground->type = AvatarPartType::Background;
        side->playerBackground->image = picture;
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
