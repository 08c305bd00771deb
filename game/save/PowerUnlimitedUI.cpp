/*
 * Offers the unlimited-energy gift in a window with one button. BuildTemplate creates the panel,
 * label and button, Awake wires the button, OnCreate reports and counts the opening, and a click
 * grants the minutes, sets the player's flag and closes the window.
 */
#include "game/save/PowerUnlimitedUI.h"

#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"

namespace Game::UI {

namespace {

// Gives "0" when there is no player data, so the reports still carry a level.
std::string PlayerLevelText() {
    PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    return std::to_string(data ? data->playerInfo.playerLevel : 0);
}

void Report(const std::string& name, AnalyticsReports::Properties properties) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get()) analytics->ReportEvent(name, properties);
}

} // namespace

void PowerUnlimitedUI::Awake() { HintDialog::Wire(getBtn, this, &PowerUnlimitedUI::OnGetBtnClick); }

void PowerUnlimitedUI::OnCreate(const std::any&) {
    UserDataManager* store = UserDataManager::Instance();
    // Read before the increment below, so the report carries the count as it stood before this
    // opening; without a store it is 1.
    const int count =
        store ? store->GetStatInt(StatKey::PowerUnlimitedUICount, 1, false, StoreCategory::Statistics) : 1;
    Report("brick_open_ui_infiniteEnergy", {{"P_number", std::to_string(count)}, {"player_level", PlayerLevelText()}});
    if (store) store->AddStatInt(StatKey::PowerUnlimitedUICount, 1, false, StoreCategory::Statistics);
}

void PowerUnlimitedUI::OnGetBtnClick() {
    // The reported "20" and the label's "20 min" are separate literals; a change of kGiftMinutes
    // must be repeated in both.
    Report("brick_infiniteEnergy",
           {{"type", "1"}, {"number", "20"}, {"P_number", "1"}, {"player_level", PlayerLevelText()}});
    if (PlayerMgr* player = PlayerMgr::Instance()) {
        player->AddReward(ItemType::UNLIMIT_POWER, kGiftMinutes, RewardSource::Undefine, false);
        player->SetNewPlayerUnlimitedPowerFlag(1);
    }
    // Runs without a player too, so a click always closes the window.
    Close();
}

void PowerUnlimitedUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 50, true);
    auto* window = root.AddComponent<PowerUnlimitedUI>();
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 800}, engine::Color(1, 0.97f, 0.9f, 1));
    window->UnlimitedTimeText =
        WindowBuilder::Label("UnlimitedTimeText", panel->transform(), {0, 150}, {800, 150}, 64, "20 min");
    window->getBtn = WindowBuilder::TextButton("GetButton", panel->transform(), {0, -250}, {360, 120}, "Get");
}

} // namespace Game::UI
