/*
 * Sells one new-player gift pack and then leads the player through its contents. BuildTemplate
 * lays out the widgets, Awake wires the buttons, and OnCreate picks the pack that the later steps
 * read. The purchase goes through PackPurchase::Buy, whose success callback delivers the pack,
 * hides the screen and starts the set reveals. That callback and ShowNextReward share revealIndex,
 * so the screen has to stay alive, though inactive, until the reward window closes it by name.
 */
#include "game/shop/NewYorkVibesPackUI.h"

#include "engine/core/GameObject.h"
#include "game/core/AvatarItemView.h"
#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/shop/GiftPackMgr.h"
#include "game/shop/PackPurchase.h"
#include "game/shop/PopupMode.h"
#include "game/shop/ShopReports.h"
#include "game/shop/ShopSound.h"
#include "game/tables/GiftPack_TableItem.h"
#include "game/tables/TableMgr.h"

#include <string>

namespace Game::UI {

namespace {

constexpr int kGiftPackPlace = 2;
constexpr const char* kWindow = "NewYorkVibesPackUI";

} // namespace

void NewYorkVibesPackUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 112, true);
    auto* window = root.AddComponent<NewYorkVibesPackUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {960, 1300}, engine::Color::white())->transform();
    WindowBuilder::Label("Title", panel, {0, 570}, {800, 90}, 60, "City pack");
    window->iconImage = WindowBuilder::Rect("IconImage", panel, {0, 250}, {260, 260});
    window->diamondText = WindowBuilder::Label("DiamondText", panel, {-200, -50}, {300, 80}, 52);
    window->powerText = WindowBuilder::Label("PowerText", panel, {200, -50}, {300, 80}, 52);
    window->buyBtn = WindowBuilder::TextButton("BuyBtn", panel, {0, -400}, {460, 130}, "");
    window->buyBtnPriceText = window->buyBtn->GetComponentInChildren<engine::ui::Text>(true);
    // This text stays on the button until ShowPrice finds a price for the pack's product.
    window->buyBtnPriceText->SetText("--");
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {420, 590}, {100, 100}, "X");
}

void NewYorkVibesPackUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(buyBtn, this, &NewYorkVibesPackUI::OnBuyBtnClick);
    HintDialog::Wire(closeBtn, this, &NewYorkVibesPackUI::OnCloseBtnClick);
}

void NewYorkVibesPackUI::OnCreate(const std::any& param) {
    openMode = PopupMode::Of(param, openMode);
    ShopSound::Play("UpdateStore");
    const GiftPackMgr* gifts = GiftPackMgr::Instance();
    const auto rows = gifts ? gifts->GetPacksOfType(GiftPackKind::NewPlayer) : std::vector<const GiftPack_TableItem*>{};
    // If the table has several rows of this kind, the last one is sold. With none, pack is null:
    // the labels keep their template text and the buy button does nothing.
    pack = rows.empty() ? nullptr : rows.back();
    if (pack) {
        PackPurchase::ShowPrice(buyBtnPriceText.get(), pack->productId);
        ShowRewards();
    }
    if (openMode == PopupOpenMode::Guide) ShopReports::GuideClick();
}

// Needs a non-null pack. For PLAYER_ICON, count is the id of the icon to show and not an amount: a
// count of 12 shows item 12, while a POWER reward of 12 writes "12". Types without a widget here
// are passed over.
void NewYorkVibesPackUI::ShowRewards() {
    for (const RewardItem& reward : pack->rewardList) {
        if (reward.itemType == ItemType::PLAYER_ICON) {
            if (iconImage) AvatarItemView::ShowItem(ItemType::PLAYER_ICON, reward.count, iconImage.get());
        } else if (reward.itemType == ItemType::POWER && powerText) {
            powerText->SetText(std::to_string(reward.count));
        } else if (reward.itemType == ItemType::DIAMOND && diamondText) {
            diamondText->SetText(std::to_string(reward.count));
        }
    }
}

void NewYorkVibesPackUI::OnBuyBtnClick() {
    if (!pack) return;
    const GiftPack_TableItem* bought = pack;
    // The answer can come after the screen is gone, so the callback holds the table row on its own
    // and tests the Ref before touching the screen. Delivery stands before that test because a
    // paid pack must be granted with or without a screen.
    engine::Ref<NewYorkVibesPackUI> self(this);
    PackPurchase::Buy(kGiftPackPlace, bought->id, bought->productId, ProductId::NewYorkPack,
                      [self, bought](const std::string&) {
                          if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->DeliverGiftPack(bought->id, true, 0);
                          if (!self) return;
                          self->gameObject()->SetActive(false);
                          self->revealIndex = 0;
                          if (!bought->rewardSetList.empty()) self->RevealSet(bought->rewardSetList.front().count);
                      });
}

// The id comes from the count field of a rewardSetList entry. Each set is added to the player
// here, as it is revealed; an id without a model row adds and opens nothing.
void NewYorkVibesPackUI::RevealSet(int setId) {
    TableMgr* tables = TableMgr::Instance();
    const Model_TableItem* model = tables ? tables->modelTable.GetItemByID(setId) : nullptr;
    if (!model) return;
    if (PlayerMgr* player = PlayerMgr::Instance())
        player->AddReward(ItemType::SET, model->id, RewardSource::Undefine, false);
    if (UIMgr* windows = UIMgr::Instance())
        windows->Open("GetNewSetUI", NewSetPopupArgs{model->id, model->tag, NewSetSource::NewYorkGift});
}

void NewYorkVibesPackUI::ShowNextReward() {
    if (!pack) return;
    // The purchase already showed index 0, so the index moves first. With three sets, two calls
    // reveal indices 1 and 2, and the third reaches 3 and opens the reward window.
    ++revealIndex;
    if (revealIndex < static_cast<int>(pack->rewardSetList.size())) {
        RevealSet(pack->rewardSetList[static_cast<std::size_t>(revealIndex)].count);
        return;
    }
    PackPurchase::OpenRewards(pack->rewardList, [] {
        if (UIMgr* windows = UIMgr::Instance()) windows->Close(kWindow);
    });
}

void NewYorkVibesPackUI::OnCloseBtnClick() {
    if (openMode == PopupOpenMode::Auto)
        if (UIMgr* windows = UIMgr::Instance())
            windows->SendEvent(GameEventId::GIFTPACK_UI_CLOSE, GiftPackKind::ThreeChoiceOne);
    Close();
}

void NewYorkVibesPackUI::OnUIDestroy() {
    // Tied to destruction and not to hiding, so the SetActive(false) after a purchase does not set
    // it off.
    if (GiftPackMgr* gifts = GiftPackMgr::Instance(); gifts && openMode == PopupOpenMode::Start) gifts->PopNextAutoUI();
}

} // namespace Game::UI
