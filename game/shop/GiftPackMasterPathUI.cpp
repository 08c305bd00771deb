/*
 * Runs the master-path screen: a column of cards for the chain, the set on offer and a countdown
 * to the next day refresh. OnCreate reads why the screen was opened, registers for second ticks
 * and fills the cards; a master-path purchase event fills them again. The open mode matters again
 * at the end: an automatic opening reports its close through an event, and a Start opening asks
 * the manager for the next automatic window.
 */
#include "game/shop/GiftPackMasterPathUI.h"

#include "engine/core/GameObject.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerTimeMgr.h"
#include "game/shop/GiftPackCountdown.h"
#include "game/shop/GiftPackMasterPathItem.h"
#include "game/shop/PopupMode.h"
#include "game/shop/ShopSound.h"
#include "game/tables/GiftPack_TableItem.h"
#include "game/tables/TableMgr.h"

#include <string>

namespace Game::UI {

namespace {

constexpr int kCards = 4;

} // namespace

void GiftPackMasterPathUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 112, true);
    auto* window = root.AddComponent<GiftPackMasterPathUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1000, 1600}, engine::Color::white())->transform();
    WindowBuilder::Label("Title", panel, {0, 740}, {800, 90}, 60, "Master path");
    window->LeftTimeText = WindowBuilder::Label("LeftTimeText", panel, {0, 650}, {600, 70}, 44);
    // UpdateCountdown turns the label on with its first text.
    window->LeftTimeText->gameObject()->SetActive(false);
    engine::Transform* sets = WindowBuilder::Rect("SetImages", panel, {0, 520}, {300, 160});
    if (TableMgr* tables = TableMgr::Instance())
        for (const Set_TableItem* set : tables->setTable.Items())
            window->SetImageList.emplace_back(
                WindowBuilder::Label(std::to_string(set->id), sets, {0, 0}, {300, 160}, 40, std::to_string(set->id))
                    ->gameObject());
    for (int i = 0; i < kCards; ++i) {
        // Cards are 270 high at steps of 290, which leaves gaps of 20: y is 300, 10, -280 and
        // -570.
        auto* card = WindowBuilder::Panel("Item" + std::to_string(i), panel, {0, 300.0f - 290.0f * i}, {940, 270},
                                          engine::Color(0.93f, 0.95f, 1.0f, 1.0f))
                         ->gameObject()
                         ->AddComponent<GiftPackMasterPathItem>();
        GiftPackMasterPathItem::BuildTemplate(*card);
        window->GiftPackItemList.emplace_back(card);
    }
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {440, 760}, {100, 100}, "X");
}

void GiftPackMasterPathUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(closeBtn, this, &GiftPackMasterPathUI::OnCloseBtnClick);
}

void GiftPackMasterPathUI::OnCreate(const std::any& param) {
    openMode = PopupMode::Of(param, openMode);
    if (GiftPackMgr* gifts = GiftPackMgr::Instance()) {
        // Removing the old registration first keeps one listener per window if OnCreate runs
        // again.
        gifts->RemoveSecondListener(secondListener_);
        secondListener_ = gifts->AddSecondListener([this](const engine::DateTime& now) { UpdateCountdown(now); });
    }
    FillCards();
    ShowSetPicture();
    ShopSound::Play("UpdateStore");
}

// Safe to repeat: it rereads the manager's progress and sets up the same cards again. Progress is
// read once before the loop, so the cards agree on which pack is next.
void GiftPackMasterPathUI::FillCards() {
    const GiftPackMgr* gifts = GiftPackMgr::Instance();
    if (!gifts) return;
    const auto rows = gifts->GetPacksOfType(GiftPackKind::MasterPath);
    const int bought = gifts->GetBoughtMasterPathPackId();
    const int next = gifts->GetNextMasterPathPackId();
    // Rows and cards pair up by index, and the extra ones on either side are left out. Index 0
    // gets the first-card rule of ShowState. The callback does nothing, since the card closes the
    // screen itself.
    for (std::size_t i = 0; i < rows.size() && i < GiftPackItemList.size(); ++i)
        if (GiftPackItemList[i]) GiftPackItemList[i]->InitGiftPackItem(*rows[i], bought, next, i == 0, [] {});
}

void GiftPackMasterPathUI::ShowSetPicture() {
    const GiftPackMgr* gifts = GiftPackMgr::Instance();
    const std::string shown = gifts ? std::to_string(gifts->GetCurrentUnboughtSetId()) : "";
    // The others are switched off in the same pass, so with set 7 on offer just the label named
    // "7" remains.
    for (const auto& image : SetImageList)
        if (image) image->SetActive(image->name == shown);
}

void GiftPackMasterPathUI::UpdateCountdown(const engine::DateTime& now) {
    const ServerTimeMgr* server = ServerTimeMgr::Instance();
    if (!LeftTimeText || !server) return;
    LeftTimeText->gameObject()->SetActive(true);
    // The refresh time is asked for on each tick, so the countdown follows the server's current
    // day.
    LeftTimeText->SetText(GiftPackCountdown::Text(server->GetNextDayRefresh() - now));
}

void GiftPackMasterPathUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    // Matches only a payload stored as GiftPackKind itself; for another type the pointer is null,
    // which the next test checks before reading it.
    const auto* kind = std::any_cast<GiftPackKind>(&arg);
    if (id != GameEventId::GIFTPACK_BUY_SUC || !kind || *kind != GiftPackKind::MasterPath) return;
    FillCards();
    ShowSetPicture();
}

void GiftPackMasterPathUI::OnCloseBtnClick() {
    // Openings from the entrance icon carry EnterIcon and send nothing here.
    if (openMode == PopupOpenMode::Auto)
        if (UIMgr* windows = UIMgr::Instance())
            windows->SendEvent(GameEventId::GIFTPACK_UI_CLOSE, GiftPackKind::MasterPath);
    // A reset marked as pending is carried out on this close, and the mark is then cleared so that
    // it runs once.
    if (GiftPackMgr* gifts = GiftPackMgr::Instance(); gifts && gifts->masterPathResetPending) {
        gifts->ResetMasterPath();
        gifts->SetMasterPathResetPending(false);
    }
    Close();
}

void GiftPackMasterPathUI::OnUIDestroy() {
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    if (!gifts) return;
    // The listener holds this window's pointer, so it goes before the next automatic window is
    // asked for.
    gifts->RemoveSecondListener(secondListener_);
    // Done on destruction and not in the button handler, so the chain of automatic windows also
    // continues when a card closes the screen.
    if (openMode == PopupOpenMode::Start) gifts->PopNextAutoUI();
}

} // namespace Game::UI
