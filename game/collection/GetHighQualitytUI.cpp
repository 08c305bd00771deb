/*
 * Shows a high-quality set in a window of its own. OnCreate gets the model through the
 * NewSetReveal base, then loads the box, the badge, the names and the effects of its quality. The
 * timeline's "BoxShowFinish" mark reaches the base method through the signal receiver connected in
 * Awake. OnCloseBtnClick takes the reveal down, returns by source and either flies the box or
 * closes the window.
 */
#include "game/collection/GetHighQualitytUI.h"

#include "engine/anim/SignalReceiver.h"
#include "engine/core/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Format.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/content/ResourceMgr.h"
#include "game/core/effects/EffectEmitters.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/tables/TableMgr.h"

#include <memory>

namespace Game::UI {

namespace {

// Sizes the effect and sound lists alike, so a single index, quality minus 1, picks from each of
// them.
constexpr int kQualityLevels = 4;
constexpr float kTimelineLength = 2.0f;

} // namespace

void GetHighQualitytUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 85, true);
    auto* window = root.AddComponent<GetHighQualitytUI>();
    engine::Transform* at = root.transform();
    engine::GameObject* background = WindowBuilder::Rect("BgRoot", at, {0, 0}, {1080, 1920})->gameObject();
    window->BgRootAnimator = background->AddComponent<engine::Animator>();
    engine::GameObject* view = engine::GameObject::Create("HighQualityCamera", at);
    window->NewSetCamera = view->AddComponent<engine::Camera>();
    window->NewSetCamera->renderType = engine::CameraRenderType::Overlay;
    window->NewSetCamera->clearFlags = engine::CameraClearFlags::Depth;
    // This camera draws layer UI3 and nothing else, so the box and the badge must be put on that
    // layer to be seen by it.
    window->NewSetCamera->cullingMask = 1 << engine::LayerMask::Register("UI3");
    window->boxRoot = WindowBuilder::Rect("BoxRoot", at, {0, 150}, {600, 600});
    window->setBoxRoot = WindowBuilder::Rect("SetBoxRoot", window->boxRoot.get(), {0, 0}, {400, 400});
    window->typeBadgeRoot = WindowBuilder::Rect("TypeBadgeRoot", at, {-350, 500}, {160, 160});
    window->nameRoot = WindowBuilder::Rect("NameRoot", at, {0, -400}, {900, 200});
    window->themeTxt = WindowBuilder::Label("ThemeTxt", window->nameRoot.get(), {0, 50}, {900, 70}, 40);
    window->nameTxt = WindowBuilder::Label("NameTxt", window->nameRoot.get(), {0, -40}, {900, 100}, 64);
    for (int i = 0; i < kQualityLevels; ++i) {
        const std::string level = std::to_string(i + 1);
        for (auto* list : {&window->boxEffList, &window->qualityList}) {
            // Both lists get an object named "Effect{n}" under boxRoot, so reach them through the
            // lists and not by name.
            engine::GameObject* effect = engine::GameObject::Create("Effect" + level, window->boxRoot.get());
            EffectEmitters::RewardBurst(*effect);
            effect->SetActive(false);
            list->emplace_back(effect);
        }
        engine::GameObject* sound = engine::GameObject::Create("Sound" + level, at);
        window->audioSourceList.emplace_back(sound->AddComponent<engine::AudioSource>());
        sound->SetActive(false);
    }
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", at, {0, -700}, {360, 120}, "Collect");
    window->skipBtn = WindowBuilder::TextButton("SkipBtn", at, {400, 850}, {200, 100}, "Skip");
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->name = "GetHighQualityTimeline";
    timeline->duration = kTimelineLength;
    // The mark sits at the very end, 2 s in. Its name must equal the reaction added in Awake, or
    // BoxShowFinish would not run from it.
    timeline->marks = {{kTimelineLength, "BoxShowFinish"}};
    window->timeline = root.AddComponent<engine::PlayableDirector>();
    window->timeline->playableAsset = std::move(timeline);
    root.AddComponent<engine::SignalReceiver>();
}

void GetHighQualitytUI::Awake() {
    NewSetReveal::Awake();
    HintDialog::Wire(closeBtn, this, &GetHighQualitytUI::OnCloseBtnClick);
    if (auto* receiver = GetComponent<engine::SignalReceiver>())
        receiver->AddReaction("BoxShowFinish", [this] { BoxShowFinish(); });
}

void GetHighQualitytUI::OnCreate(const std::any& param) {
    BeginReveal(param);
    const Model_TableItem* model = RevealedModel();
    if (!model) return;
    LoadSetBox("UI3");
    const std::string badge = engine::Format("Prefabs/Badge/TypeBadge0{0}", model->tag);
    ResourceMgr* resources = ResourceMgr::Instance();
    // The badge is optional: for a tag without a template the reveal goes on without one.
    if (resources && typeBadgeRoot && engine::Resources::HasTemplate(badge)) {
        if (engine::GameObject* shown = resources->InstantiateUnder(badge, typeBadgeRoot.get())) {
            const int layer = engine::LayerMask::Register("UI3");
            for (engine::MeshRenderer* renderer : shown->GetComponentsInChildren<engine::MeshRenderer>(true))
                renderer->gameObject()->layer = layer;
        }
    }
    if (!ShowNames(*model)) return;
    // Quality 3 gives index 2, the third entry. A quality outside 1 to 4 ends here, with the names
    // shown but no effects or sound.
    const int index = TableMgr::Instance()->valueTable.GetModelQuality(model->count) - 1;
    if (index < 0 || index >= static_cast<int>(qualityList.size())) return;
    ShowEntry(boxEffList, index);
    ShowEntry(qualityList, index);
    // There is no Play call; the source's object, inactive since BuildTemplate, is switched on
    // instead.
    if (index < static_cast<int>(audioSourceList.size()) && audioSourceList[index])
        audioSourceList[index]->gameObject()->SetActive(true);
}

void GetHighQualitytUI::OnCloseBtnClick() {
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_click", {{"type", "18"}, {"state", "10"}});
    if (homeRoot_) homeRoot_->SetModelRootParentActive(true);
    if (OnGetNewSetUIExitAction) OnGetNewSetUIExitAction();
    // Hidden before the return and the flight begin, so a second click cannot start them again.
    if (closeBtn) closeBtn->gameObject()->SetActive(false);
    ResetAngles();
    ReturnBySource(false);
    HideReveal();
    // A flying box leaves this window open for now, so its camera is switched off separately.
    if (NewSetCamera) NewSetCamera->gameObject()->SetActive(false);
    if (!FlyBox()) Close();
}

} // namespace Game::UI
