/*
 * Runs the reveal of a new set. OnCreate keeps the timeline disabled until the box assets are
 * there, downloading them first when hot update is on; StartReveal then fills the window and plays
 * the timeline. Its "CheckSetQuality" mark hands sets of quality 3 or more to "GetHighQualitytUI",
 * while the others run on to "BoxShowFinish" and end with the close button. The download callbacks
 * hold a Ref to the window and test it, since it may be gone by the time they run.
 */
#include "game/collection/GetNewSetUI.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SignalReceiver.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/text/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/effects/EffectEmitters.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/GameHintUI.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/SetBoxArt.h"

#include <functional>
#include <memory>

namespace Game::UI {

namespace {

constexpr const char* kRaffleBox = "Prefabs/CardBox/PexoRaffleBox0";
constexpr const char* kBgClose = "CardChoiceUI_BGClose";
constexpr float kTimelineLength = 3.0f;
constexpr float kQualityMark = 1.5f;
constexpr float kBoxShownMark = 2.8f;
constexpr int kQualityLevels = 4;

// Without an analytics instance the event is silently dropped.
void Report(const std::string& name, const AnalyticsReports::Properties& properties) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get()) analytics->ReportEvent(name, properties);
}

engine::TimelineAssetPtr RevealTimeline() {
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->name = "GetNewSetTimeline";
    timeline->duration = kTimelineLength;
    // The names tie the marks to the reactions added in Awake; renaming one side alone cuts the
    // link.
    timeline->marks = {{kQualityMark, "CheckSetQuality"}, {kBoxShownMark, "BoxShowFinish"}};
    return timeline;
}

// One state that fades a CanvasGroup from 1 to 0 in 0.3 s. State and clip share kBgClose, the name
// OnCloseBtnClick looks for and plays, and BgRoot needs the CanvasGroup that BuildTemplate adds.
engine::AnimatorControllerPtr BackgroundController() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = kBgClose;
    clip->length = 0.3f;
    clip->curves.push_back(
        {"", engine::AnimatedProperty::CanvasGroupAlpha, engine::AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f)});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "NewSetBackground";
    engine::AnimatorState state;
    state.name = kBgClose;
    state.clip = std::move(clip);
    controller->states.push_back(state);
    return controller;
}

// One inactive burst per quality level, named from 1 but stored from 0: "PackEff3" is entry 2,
// which SetupReveal shows for quality 3.
std::vector<engine::Ref<engine::GameObject>> Effects(const char* name, engine::Transform* parent) {
    std::vector<engine::Ref<engine::GameObject>> list;
    for (int i = 0; i < kQualityLevels; ++i) {
        engine::GameObject* effect = engine::GameObject::Create(name + std::to_string(i + 1), parent);
        EffectEmitters::RewardBurst(*effect);
        effect->SetActive(false);
        list.emplace_back(effect);
    }
    return list;
}

} // namespace

void GetNewSetUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 80, true);
    auto* window = root.AddComponent<GetNewSetUI>();
    engine::Transform* at = root.transform();
    engine::GameObject* background = WindowBuilder::Rect("BgRoot", at, {0, 0}, {1080, 1920})->gameObject();
    background->AddComponent<engine::ui::CanvasGroup>();
    window->BgRootAnimator = background->AddComponent<engine::Animator>();
    window->BgRootAnimator->runtimeAnimatorController = BackgroundController();
    // Stays hidden until StartReveal's delayed call shows it, right before the timeline plays.
    background->SetActive(false);
    window->NewSetCamera = WindowBuilder::OverlayCamera("NewSetCamera", at, "UI2");
    window->boxRoot = WindowBuilder::Rect("BoxRoot", at, {0, 150}, {600, 600});
    window->setBoxRoot = WindowBuilder::Rect("SetBoxRoot", window->boxRoot.get(), {0, 0}, {400, 400});
    window->cardBoxRoot = WindowBuilder::Rect("CardBoxRoot", window->boxRoot.get(), {0, 0}, {400, 400});
    window->BoxAnimator = window->cardBoxRoot->gameObject()->AddComponent<engine::Animator>();
    window->nameRoot = WindowBuilder::Rect("NameRoot", at, {0, -400}, {900, 200});
    window->themeTxt = WindowBuilder::Label("ThemeTxt", window->nameRoot.get(), {0, 50}, {900, 70}, 40);
    window->nameTxt = WindowBuilder::Label("NameTxt", window->nameRoot.get(), {0, -40}, {900, 100}, 64);
    window->packEffObj = engine::GameObject::Create("PackEff", at);
    window->boomEffObj = engine::GameObject::Create("BoomEff", at);
    EffectEmitters::RewardBurst(*window->boomEffObj);
    window->HandObj = WindowBuilder::Label("HandObj", at, {250, -700}, {300, 80}, 44, "Tap!")->gameObject();
    window->HandObj->SetActive(false);
    window->packEffList = Effects("PackEff", window->packEffObj->transform());
    window->boxEffList = Effects("BoxEff", window->boxRoot.get());
    window->bgEffList = Effects("BgEff", background->transform());
    window->qualityList = Effects("Quality", window->nameRoot.get());
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", at, {0, -700}, {360, 120}, "Collect");
    window->skipBtn = WindowBuilder::TextButton("SkipBtn", at, {400, 850}, {200, 100}, "Skip");
    window->timeline = root.AddComponent<engine::PlayableDirector>();
    window->timeline->playableAsset = RevealTimeline();
    // StartReveal starts it by hand, because the box assets may still have to be downloaded.
    window->timeline->playOnAwake = false;
    root.AddComponent<engine::SignalReceiver>();
}

void GetNewSetUI::Awake() {
    NewSetReveal::Awake();
    HintDialog::Wire(closeBtn, this, &GetNewSetUI::OnCloseBtnClick);
    HintDialog::Wire(skipBtn, this, &GetNewSetUI::OnSkipBtnClick);
    if (auto* receiver = GetComponent<engine::SignalReceiver>()) {
        receiver->AddReaction("CheckSetQuality", [this] { CheckSetQuality(); });
        receiver->AddReaction("BoxShowFinish", [this] { BoxShowFinish(); });
    }
}

void GetNewSetUI::OnCreate(const std::any& param) {
    BeginReveal(param);
    // Nothing may play while a download is running; StartReveal enables the timeline again.
    if (timeline) timeline->SetEnabled(false);
    const Model_TableItem* model = RevealedModel();
    if (!model) return;
    if (!HotUpdateConfig::hotUpdate) {
        StartReveal();
        return;
    }
    engine::Ref<GetNewSetUI> self(this);
    CheckBox(*model, [self] {
        if (self) self->StartReveal();
    });
}

// Both assets come from the model's one package: model 12 asks for "PexoBox12" and "UIPexoBox12".
void GetNewSetUI::CheckBox(const Model_TableItem& model, std::function<void()> then) {
    const std::vector<std::string> boxes = {engine::Format("PexoBox{0}", model.id),
                                            engine::Format("UIPexoBox{0}", model.id)};
    DownloadBoxAssets(boxes, ResPackageMgr::GetModelPackageName(model.id), std::move(then));
}

// The failure callback keeps copies of the whole request, so each retry repeats it unchanged, as
// often as the player asks. "then" is passed on as a copy because the failure path still needs it.
void GetNewSetUI::DownloadBoxAssets(const std::vector<std::string>& boxes, const std::string& package,
                                    std::function<void()> then) {
    auto* updater = engine::Object::FindObjectOfType<HotUpdateMgr>();
    if (!updater) return;
    engine::Ref<GetNewSetUI> self(this);
    updater->DownLoadAssetListByName(boxes, package, true, then, [self, boxes, package, then] {
        UIMgr* windows = UIMgr::Instance();
        auto* hint = dynamic_cast<GameHintUI*>(
            windows ? windows->Open("GameHintUI", LocalizationMgr::GetText("net_failed")) : nullptr);
        // The cast also gives null when no window manager or hint window is available, and then no
        // retry is offered.
        if (!hint) return;
        hint->OnClick = [self, boxes, package, then] {
            if (self) self->DownloadBoxAssets(boxes, package, then);
        };
        hint->OnCancelClick = [self] {
            if (self) self->Close();
        };
    });
}

void GetNewSetUI::StartReveal() {
    if (timeline) timeline->SetEnabled(true);
    SetupReveal();
    // The box, names and effects are set up first; the background and the timeline follow 0.1 s
    // later.
    Invoke("PlayTimeline", static_cast<float>(kTimelineDelay), [this] {
        if (BgRootAnimator) BgRootAnimator->gameObject()->SetActive(true);
        if (timeline) timeline->Play();
    });
    // The tap hint appears at exactly one owned count, not from that count upwards.
    // OnCloseBtnClick reports its guide event under the same test.
    if (HandObj) HandObj->SetActive(OwnedSets() == kStorySetCount);
}

void GetNewSetUI::SetupReveal() {
    const Model_TableItem* model = RevealedModel();
    if (!model) return;
    // UI2 is the layer NewSetCamera is built for, and the raffle box below is moved to it as well.
    LoadSetBox("UI2");
    if (ResourceMgr* resources = ResourceMgr::Instance();
        resources && cardBoxRoot && engine::Resources::HasTemplate(kRaffleBox)) {
        if (engine::GameObject* raffle = resources->InstantiateUnder(kRaffleBox, cardBoxRoot.get()))
            SetBoxArt::SetLayerRecursively(*raffle, engine::LayerMask::Register("UI2"));
    }
    if (!ShowNames(*model)) return;
    quality_ = TableMgr::Instance()->valueTable.GetModelQuality(model->count);
    const int index = quality_ - 1;
    if (index < static_cast<int>(packEffList.size())) {
        for (const auto* list : {&packEffList, &boxEffList, &bgEffList, &qualityList}) ShowEntry(*list, index);
    }
    // CheckSetQuality reads this 1.5 s into the timeline, so it has to be set before playback
    // starts. Quality 2 stays in this window, quality 3 hands over.
    highQuality_ = quality_ >= 3;
}

void GetNewSetUI::CheckSetQuality() {
    if (highQuality_) {
        if (timeline) timeline->SetEnabled(false);
        // This window stays open for another 2 s, so its camera goes off at once and does not draw
        // alongside the new window.
        if (NewSetCamera) NewSetCamera->gameObject()->SetActive(false);
        // Passes on the argument this window was opened with, so the next one resolves the same
        // set.
        if (UIMgr* windows = UIMgr::Instance()) windows->Open("GetHighQualitytUI", args());
        Invoke("HandOverClose", static_cast<float>(kHandOverClose), [this] { Close(); });
    }
    // Runs for either kind of set: once this mark is reached, skipping is no longer offered.
    if (skipBtn) skipBtn->gameObject()->SetActive(false);
}

void GetNewSetUI::OnSkipBtnClick() {
    if (!boxObject()) return;
    if (timeline) timeline->SetTime(timeline->duration());
    if (skipBtn) skipBtn->gameObject()->SetActive(false);
    for (const auto& effect : {packEffObj, boomEffObj})
        if (effect) effect->SetActive(false);
    Report("brick_click", {{"type", "18"}, {"state", "9"}});
    // Disabling is left to a scheduled call, after the jump to the end has been set. At 1000 times
    // speed, a 1 s box animation is over in 1 ms.
    Invoke("SkipEnd", 0.0f, [this] {
        if (timeline) timeline->SetEnabled(false);
        if (BoxAnimator) BoxAnimator->speed = kSkipAnimatorSpeed;
    });
}

void GetNewSetUI::OnCloseBtnClick() {
    if (!boxObject()) {
        Close(); // a reveal without its box (no rows, no package) must not trap the player
        return;
    }
    Report("brick_click", {{"type", "18"}, {"state", "10"}});
    if (OwnedSets() == kStorySetCount) Report("brick_guide_click", {{"type", "2"}});
    if (homeRoot_) homeRoot_->SetModelRootParentActive(true);
    // Hidden ahead of the steps below, so the return and the flight start only once.
    if (closeBtn) closeBtn->gameObject()->SetActive(false);
    // The fade is optional; a controller without this state is left alone.
    if (BgRootAnimator && BgRootAnimator->HasState(kBgClose)) BgRootAnimator->Play(kBgClose);
    ResetAngles();
    ReturnBySource(true);
    HideReveal();
    FlyBox();
}

} // namespace Game::UI
