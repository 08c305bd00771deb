/*
 * Draws one reward in a cell that can be loaded again and again, as a flat icon or as an
 * instantiated preview. LoadRewardInfo resets the cell and sets up the label, then hands sets to
 * ShowSetBox and avatar items to ShowAvatar. Both keep the object they make in rewardObj, which
 * the next load destroys. The kind and value stay stored for the button, which opens the tip of a
 * treasure box.
 */
#include "game/ui/RewardImageUI.h"

#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/AvatarPreview.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/PlayerGetRewardItem.h"
#include "game/ui/PlayerImageReward.h"
#include "game/ui/RewardBoxTipUI.h"
#include "game/ui/SetBoxArt.h"

namespace Game {

// Hooked up once rather than on each load: the click handler reads the stored kind and value at
// the time of the tap, so a reused cell needs no new listener.
void RewardImageUI::Awake() {
    if (!RewardBtnObj) return;
    if (auto* button = RewardBtnObj->GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { OnRewardBtnClick(); });
}

// Switches the label on as well as filling it, because an earlier load of a set or avatar item may
// have hidden it.
void RewardImageUI::ShowText(const std::string& text) {
    if (!RewardNumText) return;
    RewardNumText->SetText(text);
    RewardNumText->gameObject()->SetActive(true);
}

void RewardImageUI::LoadRewardInfo(ItemType type, int val, bool showAvatorName, float scale, bool isMask,
                                   bool isNativeSize) {
    rewardType = type;
    rewardVal = val;
    // Each load starts with the flat icon off. It stays off for sets and avatar items, whose
    // preview takes its place, and is turned on at the end for the other kinds.
    if (rewardImg) rewardImg->SetEnabled(false);
    if (PromoteBtnObj) PromoteBtnObj->SetActive(false);
    // For these kinds the value is an id, not an amount, so printing it would mean nothing to the
    // player. ShowSetBox or ShowAvatar writes the text later; here only its size and visibility
    // are chosen.
    const bool named = type == ItemType::SET || PlayerGetRewardItem::IsAvatarItem(type);
    if (RewardNumText) RewardNumText->fontSize = named ? kNameFontSize : kCountFontSize;
    if (named) {
        if (RewardNumText) RewardNumText->gameObject()->SetActive(showAvatorName);
        if (PlayerAvatorRootObj) PlayerAvatorRootObj->transform()->SetLocalScale(engine::Vector3(scale));
    } else if (type == ItemType::TREASURE_BOX) {
        ShowText(LocalizationMgr::GetText("Reward_shortname_chest"));
        if (PromoteBtnObj) PromoteBtnObj->SetActive(true);
    } else if (type == ItemType::UNLIMIT_POWER) {
        // This value counts minutes, so 30 is shown as 30 followed directly by the localised unit.
        ShowText(engine::Format("{0}{1}", val, LocalizationMgr::GetText("time_unit_min")));
    } else {
        ShowText(std::to_string(val));
    }
    // The old preview goes before a new one is made. The reference is cleared at once because a
    // plain icon stores no new object, and the next load would otherwise destroy the old one a
    // second time.
    if (rewardObj) ResourceMgr::DestroyTracked(rewardObj.get());
    rewardObj = nullptr;
    if (type == ItemType::SET) {
        ShowSetBox(val);
        return;
    }
    if (PlayerGetRewardItem::IsAvatarItem(type)) {
        ShowAvatar(type, val, isMask, isNativeSize);
        return;
    }
    if (rewardImg) {
        rewardImg->sprite = UI::IconAtlas::Icon(PlayerMgr::GetItemIconName(type));
        rewardImg->SetEnabled(true);
    }
}

void RewardImageUI::ShowSetBox(int modelId) {
    TableMgr* tables = TableMgr::Instance();
    const Model_TableItem* model = tables ? tables->modelTable.GetItemByID(modelId) : nullptr;
    ResourceMgr* resources = ResourceMgr::Instance();
    if (!model || !resources || !BoxRootObj) return;
    engine::GameObject* box = resources->InstantiateUnder("UI/PlayerImageBox", BoxRootObj->transform());
    // Stored before the component is looked up, so the next load removes the copy even if it has
    // no PlayerImageReward.
    rewardObj = box;
    if (auto* frame = box ? box->GetComponent<PlayerImageReward>() : nullptr) {
        LoadUIBoxTexture(frame->icon.get(), modelId);
        // The frame's own name label is hidden because the cell's label carries the model's name.
        if (frame->name) frame->name->gameObject()->SetActive(false);
    }
    if (RewardNumText) RewardNumText->SetText(LocalizationMgr::GetNameText(model->tid_name));
}

void RewardImageUI::ShowAvatar(ItemType type, int id, bool isMask, bool isNativeSize) {
    PlayerImageReward* frame =
        PlayerAvatorRootObj ? UI::AvatarPreview::Create(type, id, PlayerAvatorRootObj->transform(), 1.0f) : nullptr;
    // Written before the check on the frame, so the label is right even when no preview could be
    // made.
    if (RewardNumText) RewardNumText->SetText(LocalizationMgr::GetText(PlayerGetRewardItem::AvatarLabelKey(type)));
    if (!frame) return;
    rewardObj = frame->gameObject();
    engine::ui::Image* picture = frame->itemImage.get();
    if (type == ItemType::PLAYER_BANNER && !isMask) {
        if (frame->icon) frame->icon->SetEnabled(false);
        if (picture) picture->SetEnabled(false);
    }
    if (isNativeSize && picture) picture->SetNativeSize();
}

void RewardImageUI::LoadUIBoxTexture(engine::ui::Image* image, int modelId) {
    // Packages come with the content-update flow; built in, the picture is a resource.
    if (!image || HotUpdateConfig::hotUpdate) return;
    image->sprite = ResourceMgr::LoadShared<engine::Sprite>(UI::SetBoxArt::UiBoxTexturePath(modelId));
}

void RewardImageUI::OnRewardBtnClick() {
    // Other kinds ignore the tap. The box's value goes to the tip as its opening parameter, and
    // the cast gives null when no window opened or it is of another type, in which case it is not
    // positioned.
    if (rewardType != ItemType::TREASURE_BOX || !UIMgr::Instance()) return;
    auto* tip = dynamic_cast<UI::RewardBoxTipUI*>(UIMgr::Instance()->Open("RewardBoxTipUI", rewardVal));
    if (tip && RewardBtnObj) tip->SetTipPos(RewardBtnObj->transform()->position(), true);
}

void RewardImageUI::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({200, 240});
    root.layer = 5;
    auto* cell = root.AddComponent<RewardImageUI>();
    cell->rewardImg = WindowBuilder::Panel("RewardImg", root.transform(), {0, 30}, {150, 150}, engine::Color::white());
    cell->RewardNumText = WindowBuilder::Label("RewardNumText", root.transform(), {0, -90}, {200, 56}, kCountFontSize);
    cell->PlayerAvatorRootObj =
        WindowBuilder::Rect("PlayerAvatorRoot", root.transform(), {0, 30}, {150, 150})->gameObject();
    cell->BoxRootObj = WindowBuilder::Rect("BoxRoot", root.transform(), {0, 30}, {150, 150})->gameObject();
    auto* button = WindowBuilder::TextButton("RewardBtn", root.transform(), {0, 30}, {150, 150}, "");
    // The colour has to be cleared first, since the next line drops the reference used to reach
    // the graphic.
    button->targetGraphic->color = engine::Color(1, 1, 1, 0.0f);
    button->targetGraphic = nullptr; // an invisible tap area: no state tint
    cell->RewardBtnObj = button->gameObject();
    cell->PromoteBtnObj =
        WindowBuilder::Panel("PromoteBtn", root.transform(), {70, 100}, {50, 50}, engine::Color(0.2f, 0.5f, 1, 1))
            ->gameObject();
    // Shown only when LoadRewardInfo meets a treasure box.
    cell->PromoteBtnObj->SetActive(false);
    auto* done = WindowBuilder::Panel("Finish", root.transform(), {0, 30}, {150, 150}, engine::Color(0, 0, 0, 0.5f));
    // The finished mark covers the same area as the button, so it must let taps through when
    // SetFinishShow turns it on.
    done->raycastTarget = false;
    done->gameObject()->SetActive(false);
    cell->finishObj = done->gameObject();
}

} // namespace Game
