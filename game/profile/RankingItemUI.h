#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/net/RankingRecords.h"

#include <array>
#include <optional>

namespace Game {
class PlayerImageUI;
}

namespace Game::UI {

// One row of the ranking: place (or cup for places 1 to 3), name, level, VIP mark, likes, icon and
// banner; tapping it asks the server for the player's card.
class RankingItemUI : public engine::MonoBehaviour {
public:
    static constexpr const char* kOutsidePlaces = "5000+";

    engine::Ref<engine::ui::Text> nameText, levelText, likeTxt, rankTxt;
    engine::Ref<engine::GameObject> likeRoot, playerRoot, vipRoot;
    engine::Ref<engine::Transform> iconRoot, bannerRoot;
    std::array<engine::Ref<engine::GameObject>, 3> cupList;
    std::optional<RankingPlayerData> data;
    engine::Ref<PlayerImageUI> iconItem, bannerItem;

    // Shows a server row; without one, or with a negative place, the local figures.
    void Init(const RankingPlayerData* player, RankPeriod period);
    // The player's own row from the local name, level, VIP state and likes of the period.
    void InitMyData(RankPeriod period);
    // Asks for the shown player's card; nothing for a row never filled from the server.
    void OnClick();

    static void BuildRow(engine::GameObject& row);

protected:
    void Awake() override;

private:
    void ShowAvatar(int icon, int frame);
    void HideCups();
};

} // namespace Game::UI
