/*
 * Fills one row of a ranking list from either of two sources. Init takes a server record and hands
 * over to InitMyData, which reads the saved player data, when there is no record or its place is
 * negative. Both set the icon and banner through ShowAvatar. BuildRow creates the objects and the
 * references the other methods use. Only a server record is kept for OnClick, which needs its user
 * id.
 */
#include "game/profile/RankingItemUI.h"

#include "engine/ui/Button.h"
#include "game/core/window/WindowBuilder.h"
#include "game/profile/PlayerImageUI.h"
#include "game/profile/RankingMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/shop/GiftPackMgr.h"

namespace Game::UI {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A missing gift pack module counts as no VIP.
bool VipActive() {
    const GiftPackMgr* giftPacks = GiftPackMgr::Instance();
    return giftPacks && giftPacks->IsVipActive();
}

void Replace(engine::Ref<PlayerImageUI>& shown, AvatarPartType kind, int id, engine::Transform* root) {
    // The old picture goes first and the reference is cleared, so an id without a table row leaves
    // the place empty instead of showing the previous item.
    if (shown) engine::Object::Destroy(shown->gameObject());
    shown = nullptr;
    const PlayerImage_TableItem* row = PlayerImageUI::RowOf(kind, id);
    if (row && root) shown = PlayerImageUI::InstantiateRow(*row, kind, root);
}

} // namespace

void RankingItemUI::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void RankingItemUI::Init(const RankingPlayerData* player, RankPeriod period) {
    // Place 0 passes this test: it is still a server row and is shown below with the text for
    // players outside the listed places.
    if (!player || player->rankNo < 0) return InitMyData(period);
    // A copy, so OnClick does not depend on the caller keeping its record alive.
    data = *player;
    if (nameText) nameText->SetText(player->name);
    if (levelText) levelText->SetText(std::to_string(player->level));
    SetShown(vipRoot, player->vip == 1);
    // A negative count means there are no likes to show and hides the whole block; 0 is shown as a
    // number.
    SetShown(likeRoot, player->like >= 0);
    if (likeTxt && player->like >= 0) likeTxt->SetText(std::to_string(player->like));
    if (rankTxt) rankTxt->SetText(player->rankNo <= 0 ? kOutsidePlaces : std::to_string(player->rankNo));
    ShowAvatar(player->icon, player->frame);
    // All cups go off before one is chosen, so a row that held place 1 does not keep that cup when
    // it is filled with place 2.
    HideCups();
    const bool cup = player->rankNo >= 1 && player->rankNo <= 3;
    if (rankTxt) rankTxt->gameObject()->SetActive(!cup);
    // Place 2 lights cupList[1]; the range test above keeps the index between 0 and 2.
    if (cup) SetShown(cupList[static_cast<std::size_t>(player->rankNo - 1)], true);
}

void RankingItemUI::InitMyData(RankPeriod period) {
    PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* saved = player ? player->GetPlayerData() : nullptr;
    if (!saved) return;
    const PlayerInfoData& info = saved->playerInfo;
    if (nameText) nameText->SetText(info.playerName);
    if (levelText) levelText->SetText(std::to_string(info.playerLevel));
    SetShown(vipRoot, VipActive());
    if (rankTxt) rankTxt->SetText(kOutsidePlaces);
    const CurrencyType likes = period == RankPeriod::AllRank    ? CurrencyType::LIKE
                               : period == RankPeriod::WeekRank ? CurrencyType::WEEK_LIKE
                                                                : CurrencyType::DAY_LIKE;
    // A period that is none of the three falls through to DAY_LIKE above, and this test keeps that
    // number from being written for it.
    const bool known = period == RankPeriod::AllRank || period == RankPeriod::WeekRank || period == RankPeriod::DayRank;
    if (likeTxt && known) likeTxt->SetText(std::to_string(saved->GetCurrency(likes)));
    ShowAvatar(info.playerIcon, info.playerBanner);
    HideCups();
}

void RankingItemUI::OnClick() {
    if (!data) return;
    // The row does not open the card itself; RankingMgr does so when the server's answer arrives.
    if (RankingMgr* ranking = RankingMgr::Instance())
        ranking->RequestUserData(data->userId, false, true, false, nullptr);
}

void RankingItemUI::ShowAvatar(int icon, int frame) {
    Replace(iconItem, AvatarPartType::Icon, icon, iconRoot.get());
    Replace(bannerItem, AvatarPartType::Banner, frame, bannerRoot.get());
}

void RankingItemUI::HideCups() {
    for (const auto& cup : cupList) SetShown(cup, false);
}

void RankingItemUI::BuildRow(engine::GameObject& row) {
    // The row must already have a RectTransform. A width of 0 or less falls back to 1000 for the
    // face.
    const engine::Vector2 size = row.GetComponent<engine::RectTransform>()->sizeDelta();
    engine::ui::Image* face = WindowBuilder::Panel("Face", row.transform(), {0, 0}, {size.x > 0 ? size.x : 1000, 150},
                                                   engine::Color::white());
    auto* button = row.AddComponent<engine::ui::Button>();
    button->targetGraphic = face;
    auto* item = row.AddComponent<RankingItemUI>();
    item->rankTxt = WindowBuilder::Label("Rank", row.transform(), {-430, 0}, {130, 80}, 40);
    for (std::size_t i = 0; i < item->cupList.size(); ++i) {
        // The shades run 1.0, 0.8, 0.6 for cups 1 to 3. The cups share the rank text's spot, so
        // Init shows either the number or one cup.
        const float shade = 1.0f - 0.2f * static_cast<float>(i);
        item->cupList[i] = WindowBuilder::Panel("Cup" + std::to_string(i + 1), row.transform(), {-430, 0}, {90, 90},
                                                engine::Color(shade, 0.8f * shade, 0.2f, 1))
                               ->gameObject();
    }
    item->bannerRoot = WindowBuilder::Rect("Banner", row.transform(), {-80, 0}, {420, 130});
    item->iconRoot = WindowBuilder::Rect("Icon", row.transform(), {-300, 0}, {120, 120});
    item->playerRoot = item->iconRoot->gameObject();
    item->nameText = WindowBuilder::Label("Name", row.transform(), {-60, 25}, {380, 60}, 36);
    item->levelText = WindowBuilder::Label("Level", row.transform(), {-60, -35}, {380, 50}, 30);
    item->vipRoot = WindowBuilder::Label("Vip", row.transform(), {170, 25}, {90, 50}, 30, "VIP")->gameObject();
    // This object is the parent of the like text, so hiding it hides the number as well.
    item->likeRoot = WindowBuilder::Rect("Likes", row.transform(), {380, 0}, {200, 80})->gameObject();
    item->likeTxt = WindowBuilder::Label("LikeText", item->likeRoot->transform(), {0, 0}, {200, 80}, 38);
}

} // namespace Game::UI
