/*
 * Presents one model by id: its picture, its texts and a slow endless spin. OnCreate looks up the
 * row, fills the window and schedules the spin; OnUpdate stops it for a drag and starts it on
 * release. The spin is tied to modelRoot as its tween target, which is how the drag and the
 * window's end find it to kill.
 */
#include "game/collection/CheckModelUI.h"

#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Input.h"
#include "engine/ui/RichText.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/UserDataManager.h"
#include "game/tables/TableMgr.h"

namespace Game::UI {

namespace {

// Name under which the delayed start of the spin is scheduled.
constexpr const char* kSpin = "IdleSpin";

// A parameter that isn't an int becomes id 0, which then goes through the same table lookup as any
// other id.
int IdOf(const std::any& param) {
    if (const int* id = std::any_cast<int>(&param)) return *id;
    return 0;
}

} // namespace

void CheckModelUI::Awake() {
    CheckUI::Awake();
    HintDialog::Wire(restartBtn, this, &CheckModelUI::OnRestartClick);
}

void CheckModelUI::OnCreate(const std::any& param) {
    // The picture the home scene's model camera draws into.
    picture_ = std::make_shared<engine::RenderTexture>(kPictureSize, kPictureSize, 24);
    // Set before the row lookup, so the image has its texture even if the model is unknown.
    // picture_ owns the texture and must live as long as the image uses it.
    if (targetImage) targetImage->texture = picture_.get();
    TableMgr* tables = TableMgr::Instance();
    modelRow = tables ? tables->modelTable.GetItemByID(IdOf(param)) : nullptr;
    // Without a row there is no sound, text or spin, and HandObj keeps the hidden state from the
    // template.
    if (!modelRow) return;
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("SetAppear");
    FillTexts();
    Invoke(kSpin, kSpinDelay, [this] { StartIdleSpin(); });
    UserDataManager* store = UserDataManager::Instance();
    // The hand shows only while the statistic is exactly 1; a missing store or any other value
    // hides it.
    if (HandObj)
        HandObj->SetActive(store && store->GetStatInt(StatKey::PartFinish, 0, false, StoreCategory::Statistics) == 1);
}

void CheckModelUI::FillTexts() {
    TableMgr* tables = TableMgr::Instance();
    // tables needs no check: modelRow is set only when the table manager was there.
    const Theme_TableItem* theme = tables->themeTable.GetItemByID(modelRow->theme);
    // A missing theme row leaves every text as it was, not just the theme's.
    if (!theme) return;
    if (themeTxt) themeTxt->SetText(LocalizationMgr::GetThemeText(theme->tid_name));
    if (nameTxt) nameTxt->SetText(LocalizationMgr::GetNameText(modelRow->tid_name));
    if (descTxt) descTxt->SetText(LocalizationMgr::GetDescText(modelRow->tid_desc));
    if (countTxt) countTxt->SetText(engine::Format("PCS: {0}", modelRow->count));
    // The rarity name and colour both follow from the piece count; the row is asked for no rarity
    // of its own.
    if (modelQualityTxt) modelQualityTxt->SetText(tables->valueTable.GetModelRarityName(modelRow->count));
    engine::Color colour;
    // If the colour text can't be parsed, the panel keeps its present colour.
    if (modelQualityImg &&
        engine::ui::RichText::ParseColor(tables->valueTable.GetModelRarityColor(modelRow->count), colour))
        modelQualityImg->color = colour;
}

// Adds -360 degrees in y every 20 seconds, 18 degrees a second. Relative and incremental loops
// carry on from the current pose, so the model doesn't jump back after a drag, and linear easing
// hides the seam between loops.
void CheckModelUI::StartIdleSpin() {
    if (!modelRoot) return;
    auto spin = engine::tween::LocalRotate(modelRoot.get(), {0.0f, -360.0f, 0.0f}, kSpinTime,
                                           engine::tween::RotateMode::FastBeyond360);
    spin->SetRelative(true);
    spin->SetEase(engine::tween::Ease::Linear).SetLoops(-1, engine::tween::LoopType::Incremental);
    // Kill looks tweens up by this target; without it the calls in OnUpdate and OnUIDestroy would
    // depend on the tween's default one.
    spin->SetTarget(modelRoot.get());
}

void CheckModelUI::OnUpdate() {
    // The base update goes first, so the test below reads isDragging as that update leaves it.
    CheckUI::OnUpdate();
    if (engine::Input::GetMouseButtonDown(0) && isDragging && modelRoot) engine::tween::Kill(modelRoot.get());
    if (engine::Input::GetMouseButtonUp(0)) StartIdleSpin();
}

void CheckModelUI::OnRestartClick() {
    // Reported before the callback, which may lead away from this window.
    if (auto* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_click", {{"type", "18"}, {"state", "7"}});
    if (OnRestartSet) OnRestartSet();
}

void CheckModelUI::OnUIDestroy() {
    // The spin loops without end, so it has to be killed here, before the base tears the window
    // down.
    if (modelRoot) engine::tween::Kill(modelRoot.get());
    CheckUI::OnUIDestroy();
}

void CheckModelUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 36, false);
    UIScreenBlur::AddTo(root)->isBlur = true;
    // The component is added before the widgets because each one is stored straight into its
    // fields. No modelRoot is made here, which is why its users test it first.
    auto* window = root.AddComponent<CheckModelUI>();
    engine::RectTransform* picture = WindowBuilder::Rect("targetImage", root.transform(), {0, 120}, {1080, 1080});
    window->targetImage = picture->gameObject()->AddComponent<engine::ui::RawImage>();
    window->themeTxt = WindowBuilder::Label("themeTxt", root.transform(), {0, 820}, {900, 80}, 48);
    window->nameTxt = WindowBuilder::Label("nameTxt", root.transform(), {0, 730}, {900, 110}, 80);
    window->modelQualityImg =
        WindowBuilder::Panel("modelQualityImg", root.transform(), {0, -500}, {360, 80}, engine::Color::white());
    // A child of the rarity panel, so its position is relative to the panel and it moves along
    // with it.
    window->modelQualityTxt =
        WindowBuilder::Label("modelQualityTxt", window->modelQualityImg->transform(), {0, 0}, {360, 80}, 44);
    window->countTxt = WindowBuilder::Label("countTxt", root.transform(), {0, -590}, {600, 70}, 48);
    window->descTxt = WindowBuilder::Label("descTxt", root.transform(), {0, -680}, {900, 100}, 40);
    window->restartBtn = WindowBuilder::TextButton("restartBtn", root.transform(), {0, -820}, {520, 140}, "Continue");
    window->HandObj = WindowBuilder::Label("HandObj", root.transform(), {0, -930}, {200, 100}, 80, "^")->gameObject();
    window->HandObj->SetActive(false);
}

} // namespace Game::UI
