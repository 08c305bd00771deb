/*
 * Plays the opening of a box and hands its reward list to the pop-up, granting nothing itself.
 * OnCreate stores the list and starts the timeline after a short delay; the timeline's marks then
 * come back as signals that open the pop-up and swap the skip button for the close button. Closing
 * the pop-up closes the box, while skip and close each take a shorter way out through their own
 * routine. The mark names in BuildTemplate and the reaction names in Awake are the only link
 * between timeline and window, so they must stay equal.
 */
#include "game/activities/OpenBoxUI.h"

#include "engine/anim/SignalReceiver.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/activities/CardBoxMgr.h"
#include "game/content/BrickShapes.h"
#include "game/content/ResourceMgr.h"
#include "game/core/SceneCameraStack.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/tables/TableMgr.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "game/ui/RewardCollectUI.h"

#include <memory>

namespace Game {

namespace {

constexpr const char* kWindowName = "OpenBoxUI";
// In timeline seconds the lid is open and the rewards mark fires at 1.0, the pop-up follows
// kPopupDelay later at about 1.1, and the buttons swap at 1.2. Both marks must lie within the
// timeline's duration.
constexpr float kOpeningSeconds = 1.5f;
constexpr float kShowRewardsAt = 1.0f;
constexpr float kShownAt = 1.2f;
// The box: a 2x2 brick with a 2x2 plate as its lid, in canvas pixels, in the box colour.
constexpr const char* kBodyDesign = "3003";
constexpr const char* kLidDesign = "3022";
constexpr float kBoxScale = 60.0f;
constexpr int kBoxColour = 21;
const engine::Vector3 kLidOpenAngles{-110.0f, 0.0f, 0.0f};
constexpr float kLidLift = 40.0f;

// The part gets its layer explicitly, the same one the window's overlay camera is built with. If
// the colour row is not found, the part keeps its mesh but gets no material.
engine::Transform* BoxPart(const std::string& name, const char* design, engine::Transform* parent, int layer) {
    engine::GameObject* part = engine::GameObject::Create(name, parent);
    part->layer = layer;
    part->transform()->SetLocalScale(engine::Vector3(kBoxScale));
    part->AddComponent<engine::MeshFilter>()->sharedMesh =
        ResourceMgr::LoadShared<engine::Mesh>(BrickShapes::MeshPath(design));
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    TableMgr* tables = TableMgr::Instance();
    const Materials_TableItem* colour = tables ? tables->materialsTable.GetItemByID(kBoxColour) : nullptr;
    if (colour) renderer->sharedMaterials = {ResourceMgr::LoadShared<engine::Material>(colour->prefab)};
    return part->transform();
}

void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

} // namespace

void OpenBoxUI::Awake() {
    if (auto* receiver = gameObject()->GetComponent<engine::SignalReceiver>()) {
        receiver->AddReaction("BoxShowFinish", [this] { BoxShowFinish(); });
        receiver->AddReaction("FlyBoxRewardItem", [this] { FlyBoxRewardItem(); });
    }
    if (skipBtn) skipBtn->onClick.AddListener([this] { OnSkipBtnClick(); });
    if (closeBtn) closeBtn->onClick.AddListener([this] { OnCloseBtnClick(); });
}

void OpenBoxUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong or
    // empty parameter leaves the reward list empty.
    if (const auto* list = std::any_cast<std::vector<RewardItem>>(&param)) rewards_ = *list;
    rewardCount_ = static_cast<int>(rewards_.size());
    director_ = gameObject()->GetComponent<engine::PlayableDirector>();
    // The stacks found now are remembered, so the camera is later taken off the same ones it was
    // added to. Each reference is tested again at that time.
    for (SceneCameraStack* stack : engine::FindObjectsOfType<SceneCameraStack>()) sceneStacks_.emplace_back(stack);
    AddCameraToScenes();
    Invoke("StartTimeline", kTimelineDelay, [this] { StartTimeline(); });
}

void OpenBoxUI::AddCameraToScenes() {
    for (const engine::Ref<SceneCameraStack>& stack : sceneStacks_)
        if (stack) stack->AddToCameraStackList(NewSetCamera.get());
}

void OpenBoxUI::RemoveCameraFromScenes() {
    for (const engine::Ref<SceneCameraStack>& stack : sceneStacks_)
        if (stack) stack->RemoveCameraStackList(NewSetCamera.get());
}

// The director does not play on awake, so this call is what sets the marks going. The lid's turn
// and lift last kShowRewardsAt seconds and so end as the rewards mark is reached; from the
// template's height of 72 the lid rises to 112.
void OpenBoxUI::StartTimeline() {
    if (BgRootAnimator) BgRootAnimator->gameObject()->SetActive(true);
    if (director_) director_->Play();
    if (!boxLid) return;
    engine::tween::LocalRotate(boxLid.get(), kLidOpenAngles, kShowRewardsAt);
    engine::tween::LocalMoveAxis(boxLid.get(), 1, boxLid->localPosition().y + kLidLift, kShowRewardsAt);
}

void OpenBoxUI::BoxShowFinish() {
    SetShown(skipBtn, false);
    SetShown(closeBtn, true);
}

// The signal handler cannot wait itself, so the delay runs in a coroutine, which OnSkipBtnClick
// can still stop.
void OpenBoxUI::FlyBoxRewardItem() { StartCoroutine(PopupAfterDelay()); }

engine::Routine OpenBoxUI::PopupAfterDelay() {
    co_await engine::WaitForSeconds(kPopupDelay);
    ShowRewardPopup();
}

void OpenBoxUI::ShowRewardPopup() {
    UIMgr* windows = UIMgr::Instance();
    auto* popup =
        windows ? dynamic_cast<UI::PlayerGetRewardUI*>(windows->Open("PlayerGetRewardUI", rewards_)) : nullptr;
    // The box closes only through this action once the pop-up is up. If the pop-up could not be
    // opened, nothing is hooked and the window stays until the close button is used.
    if (popup) popup->OnCloseAction = [this] { CloseBox(); };
}

void OpenBoxUI::CloseBox() {
    // The owner's action runs before Close, while this window and its members are still there.
    if (OnBoxUiCloseAction) OnBoxUiCloseAction();
    if (UIMgr* windows = UIMgr::Instance()) windows->Close(kWindowName);
}

void OpenBoxUI::OnSkipBtnClick() {
    if (director_) {
        director_->SetTime(director_->duration());
        director_->Stop();
    }
    SetShown(skipBtn, false);
    SetShown(closeBtn, true);
    if (cardBoxRoot) cardBoxRoot->SetActive(false);
    // A PopupAfterDelay that is still waiting would open a second pop-up, so it is stopped first.
    // Starting the new routine before this call would stop that one as well.
    StopAllCoroutines();
    StartCoroutine(PopupAtFrameEnd());
}

engine::Routine OpenBoxUI::PopupAtFrameEnd() {
    // The director stays enabled until the frame in which it was stopped has ended, and only then
    // is it switched off and the pop-up opened.
    co_await engine::WaitForEndOfFrame();
    if (director_) director_->SetEnabled(false);
    ShowRewardPopup();
}

void OpenBoxUI::OnCloseBtnClick() {
    // Hiding the button at once keeps a second click from starting FlyAndClose again during its
    // wait.
    SetShown(closeBtn, false);
    if (BgRootAnimator) BgRootAnimator->Play("CardChoiceUI_BGClose");
    StartCoroutine(FlyAndClose());
}

engine::Routine OpenBoxUI::FlyAndClose() {
    co_await engine::WaitForSeconds(kPopupDelay);
    UIMgr* windows = UIMgr::Instance();
    if (!windows) co_return;
    // The collect window is only given types and counts to show. If it does not open, the box
    // still closes below.
    if (auto* collect = dynamic_cast<UI::RewardCollectUI*>(windows->Open("RewardCollectUI")))
        for (const RewardItem& reward : rewards_) collect->AddReward(reward.itemType, reward.count, nullptr, nullptr);
    windows->Close(kWindowName);
}

void OpenBoxUI::OnUIDestroy() {
    if (CardBoxMgr* boxes = CardBoxMgr::Instance()) boxes->ClearChosenCards();
    RemoveCameraFromScenes();
    // The lid's tweens may still be running when the window closes early, and they must not go on
    // moving a destroyed transform.
    if (boxLid) engine::tween::TweenManager::Kill(boxLid.get());
    director_ = nullptr;
}

void OpenBoxUI::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    WindowBuilder::MakeWindowRoot(root, 140, true);
    root.AddComponent<engine::SignalReceiver>();
    auto* director = root.AddComponent<engine::PlayableDirector>();
    director->playOnAwake = false;
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->name = "OpenBox";
    timeline->duration = kOpeningSeconds;
    // These strings must match the names passed to AddReaction in Awake; a mark with another name
    // would reach neither handler.
    timeline->marks = {{kShowRewardsAt, "FlyBoxRewardItem"}, {kShownAt, "BoxShowFinish"}};
    director->playableAsset = timeline;
    auto* window = root.AddComponent<OpenBoxUI>();
    window->NewSetCamera = WindowBuilder::OverlayCamera("OpenBoxCamera", root.transform(), kBoxLayer);
    // BuildBox finds the window with GetComponent and writes to it unchecked, so the OpenBoxUI
    // component has to be added before this call.
    BuildBox(root, root.transform());
    window->skipBtn = WindowBuilder::TextButton("SkipBtn", root.transform(), {300, 800}, {200, 90}, "Skip");
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", root.transform(), {0, -600}, {260, 100}, "OK");
    window->closeBtn->gameObject()->SetActive(false);
}

void OpenBoxUI::BuildBox(engine::GameObject& root, engine::Transform* parent) {
    auto* window = root.GetComponent<OpenBoxUI>();
    const int layer = engine::LayerMask::Register(kBoxLayer);
    engine::RectTransform* box = UI::WindowBuilder::Rect("CardBoxRoot", parent, {0, 100}, {320, 320});
    box->gameObject()->layer = layer;
    window->cardBoxRoot = box->gameObject();
    BoxPart("Body", kBodyDesign, box, layer);
    window->boxLid = BoxPart("Lid", kLidDesign, box, layer);
    // The lid starts 60 * 1.2 = 72 above the body's origin, and StartTimeline lifts it from there.
    window->boxLid->SetLocalPosition({0.0f, kBoxScale * 1.2f, 0.0f});
}

void OpenBoxUI::RegisterTemplate() {
    const std::string path = std::string("UI/") + kWindowName;
    // The check makes repeated calls harmless: a path that already has a template keeps it.
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &OpenBoxUI::BuildTemplate);
}

} // namespace Game
