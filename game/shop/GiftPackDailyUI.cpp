/*
 * Builds and runs the daily pack screen. OnCreate registers for the manager's one-second ticks,
 * fills the price and reward row from the DailyGift packs and picks the background; the ticks then
 * redraw the time left. The buy button sends the kept row to PackPurchase, whose success callback
 * grants the pack and opens the rewards, and the screen closes after them. The close button may
 * first lead on to a shop tab, and destruction drops the tick listener.
 */
#include "game/shop/GiftPackDailyUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/content/ResourceMgr.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerTimeMgr.h"
#include "game/shop/GiftPackCountdown.h"
#include "game/shop/PackPurchase.h"
#include "game/shop/ShopSound.h"
#include "game/tables/GiftPack_TableItem.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/RewardImageUI.h"

namespace Game::UI {

namespace {

constexpr int kGiftPackPlace = 2;
constexpr const char* kWindow = "GiftPackDailyUI";

} // namespace

void GiftPackDailyUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 112, true);
    auto* window = root.AddComponent<GiftPackDailyUI>();
    window->bgImage = WindowBuilder::Panel("Bg", root.transform(), {0, 0}, {960, 1200}, engine::Color::white());
    engine::Transform* panel = window->bgImage->transform();
    WindowBuilder::Label("Title", panel, {0, 520}, {800, 90}, 60, "Daily pack");
    window->leftTimeText = WindowBuilder::Label("LeftTimeText", panel, {0, 420}, {600, 70}, 44);
    // Stays hidden until the first tick has a time to write, so the empty label is not seen.
    window->leftTimeText->gameObject()->SetActive(false);
    window->contentTran = WindowBuilder::Rect("Content", panel, {0, 100}, {900, 400});
    auto* row = window->contentTran->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->spacing = 40.0f;
    row->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    window->buyBtn = WindowBuilder::TextButton("BuyBtn", panel, {0, -380}, {460, 130}, "");
    window->buyBtnText = window->buyBtn->GetComponentInChildren<engine::ui::Text>(true);
    window->buyBtnText->SetText("--");
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {420, 540}, {100, 100}, "X");
    // ShowBackground picks from this list by position, so its length goes with kBackgrounds, and
    // reordering it changes what a stored index shows.
    window->bgSpriteList = {"ui_box", "ui_Modelbox", "ui_gold", "ui_like"};
}

void GiftPackDailyUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(buyBtn, this, &GiftPackDailyUI::OnBuyBtnClick);
    HintDialog::Wire(closeBtn, this, &GiftPackDailyUI::OnCloseBtnClick);
}

void GiftPackDailyUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or non-bool parameter, which leaves
    // returnToShop at its default of true.
    if (const auto* flag = std::any_cast<bool>(&param)) returnToShop = *flag;
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    if (!gifts) return;
    // Dropping the previous listener first keeps a repeated OnCreate from registering this window
    // twice.
    gifts->RemoveSecondListener(secondListener_);
    secondListener_ = gifts->AddSecondListener([this](const engine::DateTime& now) { UpdateCountdown(now); });
    ResourceMgr* resources = ResourceMgr::Instance();
    for (const GiftPack_TableItem* row : gifts->GetPacksOfType(GiftPackKind::DailyGift)) {
        // With several rows the last one is what the buy button sells, while the rewards of all of
        // them are added to the row.
        currentPack = row;
        PackPurchase::ShowPrice(buyBtnText.get(), row->productId);
        for (const RewardItem& reward : row->rewardList) {
            engine::GameObject* cell =
                resources ? resources->InstantiateUnder("UI/RewardImageUI", contentTran.get()) : nullptr;
            if (auto* image = cell ? cell->GetComponent<RewardImageUI>() : nullptr)
                image->LoadRewardInfo(reward.itemType, reward.count, true, 1.0f, true, false);
        }
    }
    ShowBackground();
    ShopSound::Play("UpdateStore");
}

// Needs a live GiftPackMgr, which OnCreate has checked before calling. The index is kept in the
// manager, so reopening the screen shows the same background.
void GiftPackDailyUI::ShowBackground() {
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    int index = gifts->GetDailyPackBgIndex();
    // A negative index means nothing has been drawn yet; the draw is stored at once for later
    // openings.
    if (index < 0) {
        index = engine::Random::Range(0, kBackgrounds);
        gifts->SetDailyPackBgIndex(index);
    }
    // An index past the end of the list, or a sprite that is not found, keeps the panel's present
    // look.
    if (index >= static_cast<int>(bgSpriteList.size()) || !bgImage) return;
    if (engine::Sprite* sprite = IconAtlas::Icon(bgSpriteList[static_cast<std::size_t>(index)]))
        bgImage->sprite = sprite;
}

void GiftPackDailyUI::UpdateCountdown(const engine::DateTime& now) {
    const ServerTimeMgr* server = ServerTimeMgr::Instance();
    if (!leftTimeText || !server) return;
    leftTimeText->gameObject()->SetActive(true);
    // With 3 h 5 min 9 s left the text is "03:05:09"; at zero or below it stays "00:00:00".
    leftTimeText->SetText(GiftPackCountdown::Text(server->GetNextDayRefresh() - now));
}

void GiftPackDailyUI::OnBuyBtnClick() {
    if (!currentPack) return;
    // The callbacks capture the row and not the window, so they do not depend on this object still
    // existing when the purchase ends.
    const GiftPack_TableItem* pack = currentPack;
    PackPurchase::Buy(kGiftPackPlace, pack->id, pack->productId, ProductId::DailyGift, [pack](const std::string&) {
        if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->DeliverGiftPack(pack->id, true, 0);
        PackPurchase::OpenRewards(pack->rewardList, [] {
            if (UIMgr* windows = UIMgr::Instance()) windows->Close(kWindow);
        });
    });
}

void GiftPackDailyUI::OnCloseBtnClick() {
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    UIMgr* windows = UIMgr::Instance();
    if (returnToShop && gifts && windows) {
        windows->Close("PowerPopUI");
        const FlyIconType type = gifts->GetFlyIconType();
        // The enum value doubles as the tab number: Diamond opens tab 1 and Power tab 2, while
        // None opens no shop.
        if (type == FlyIconType::Diamond || type == FlyIconType::Power) gifts->OpenShopAt(static_cast<int>(type));
        // Cleared after use, so a later close does not lead to the shop for the same shortage.
        gifts->SetFlyIconType(FlyIconType::None);
    }
    if (windows) windows->Close(kWindow);
}

void GiftPackDailyUI::OnUIDestroy() {
    // The listener captures this, so it must be gone before the window is.
    if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->RemoveSecondListener(secondListener_);
}

} // namespace Game::UI
