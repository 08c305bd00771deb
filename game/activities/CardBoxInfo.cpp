/*
 * Shows how far one card box type is towards its next level, from the player's record and the
 * table row of the box's level. InitCardBoxInfo sets the name, the count and both bars. After that
 * RefreshCardBoxInfo moves the count and the front bar, while UpdateCardBoxBgImgPercent moves only
 * the back bar, so the back bar can run ahead of the real count. These three read the record anew
 * on each call and leave the panel as it is when there is none.
 */
#include "game/activities/CardBoxInfo.h"

#include "engine/text/Format.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/CardBoxData.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

namespace Game {

namespace {

const CardBoxData* Record(std::int32_t type) {
    const PlayerMgr* player = PlayerMgr::Instance();
    return player ? player->GetCardBoxData(type) : nullptr;
}

// A level without a row gives 0, which Progress turns into an empty bar.
std::int32_t Need(const CardBoxData& record) {
    TableMgr* tables = TableMgr::Instance();
    const CardBox_TableItem* row = tables ? tables->cardBoxTable.GetItemByID(record.cardBoxLevel) : nullptr;
    return row ? row->levelup : 0;
}

} // namespace

float CardBoxInfo::Progress(std::int32_t type, std::int32_t extra) {
    const CardBoxData* record = Record(type);
    const std::int32_t need = record ? Need(*record) : 0;
    // A positive need implies a record, so the pointer needs no check of its own. With 3 cards
    // held, 2 extra and a need of 10 the result is 0.5. It is not capped and passes 1 when the
    // cards exceed the need.
    return need > 0 ? static_cast<float>(extra + record->cardBoxHaveCount) / static_cast<float>(need) : 0.0f;
}

void CardBoxInfo::InitCardBoxInfo(std::int32_t type) {
    if (!Record(type)) return;
    if (BoxTypeText) BoxTypeText->SetText(LocalizationMgr::GetText(engine::Format("tag_{0}", type)));
    RefreshCardBoxInfo(type);
    if (BoxPercentBgImg) BoxPercentBgImg->SetFillAmount(Progress(type, 0));
}

void CardBoxInfo::RefreshCardBoxInfo(std::int32_t type) {
    const CardBoxData* record = Record(type);
    if (!record) return;
    if (BoxHaveCountText) BoxHaveCountText->SetText(engine::Format("{0}/{1}", record->cardBoxHaveCount, Need(*record)));
    if (BoxPercentFrontImg) BoxPercentFrontImg->SetFillAmount(Progress(type, 0));
}

void CardBoxInfo::SetBoxUpActive(bool shown) {
    if (BoxUpObj) BoxUpObj->SetActive(shown);
}

void CardBoxInfo::UpdateCardBoxBgImgPercent(std::int32_t type, std::int32_t extra) {
    if (Record(type) && BoxPercentBgImg) BoxPercentBgImg->SetFillAmount(Progress(type, extra));
}

CardBoxInfo* CardBoxInfo::Build(engine::Transform* parent, engine::Vector2 position) {
    using UI::WindowBuilder;
    auto* root = WindowBuilder::Rect("HaveCard", parent, position, {400, 300});
    auto* info = root->gameObject()->AddComponent<CardBoxInfo>();
    info->BoxTypeText = WindowBuilder::Label("Type", root, {0, 100}, {400, 60}, 36);
    info->BoxHaveCountText = WindowBuilder::Label("Count", root, {0, 40}, {400, 60}, 36);
    // Created before the front bar at the same place and size, so the front one is drawn over it.
    info->BoxPercentBgImg = WindowBuilder::Panel("CardProgessBg", root, {0, -20}, {360, 30}, engine::Color::gray());
    info->BoxPercentFrontImg = WindowBuilder::Panel("CardProgess", root, {0, -20}, {360, 30}, engine::Color::green());
    info->BoxUpObj = WindowBuilder::Label("BoxUp", root, {0, -80}, {200, 60}, 36, "UP")->gameObject();
    info->BoxUpObj->SetActive(false);
    return info;
}

} // namespace Game
