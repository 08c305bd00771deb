/*
 * Runs the window shown over the end of a finish show: it counts a number up, plays the closing
 * animation and sound, and decides what a tap means. OnCreate stores isAllDone, which selects the
 * branch in ShowFinish and is passed on when skipping. ShowFinish schedules the tips, and only
 * that delayed call sets canClose. Until then a tap on closeBtn acts as a skip; afterwards it runs
 * OnClick and closes the window.
 */
#include "game/collection/ShowTipsUI.h"

#include "engine/core/Object.h"
#include "engine/text/NumberParse.h"
#include "engine/tween/Tweens.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/UserDataManager.h"

#include <cmath>

namespace Game::UI {

namespace {

constexpr const char* kCelebrate = "Celebrate";

void SetShown(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

// True only while the saved count is exactly 1, so the count must already include the part just
// finished; a missing store gives false.
bool FirstPartEver() {
    UserDataManager* store = UserDataManager::Instance();
    return store && store->GetStatInt(StatKey::PartFinish, 0, false, StoreCategory::Statistics) == 1;
}

} // namespace

void ShowTipsUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(skipBtn, this, &ShowTipsUI::OnSkipBtnClick);
    HintDialog::Wire(closeBtn, this, &ShowTipsUI::OnCloseBtnClick);
}

void ShowTipsUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or differently typed parameter, which
    // leaves isAllDone at its default of false.
    if (const bool* allDone = std::any_cast<bool>(&param)) isAllDone = *allDone;
}

void ShowTipsUI::PlaySound(const char* clip) const {
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}

void ShowTipsUI::PlayPanelSound(const char* clip) const {
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").PlayAtVolume(clip, soundVolume);
}

void ShowTipsUI::ShowFinish() {
    SetShown(skipBtnObj, false);
    // Activated before Play, so that the animation starts on an active object.
    if (ExportAnimator) ExportAnimator->gameObject()->SetActive(true);
    if (isAllDone) {
        if (ExportAnimator) ExportAnimator->Play("ExpRootAllDone");
        PlayPanelSound("AllDone");
        // The burst comes at 2.5 s, half a second before the tips, whose delay is raised to 3 s
        // for this branch.
        Invoke(kCelebrate, kCelebrationDelay, [this] {
            PlaySound("celebrate_boom");
            SetShown(EffectObj, true);
        });
        tipsDelay = kAllDoneTipsDelay;
    } else {
        SetShown(EffectObj, false);
        PlayPanelSound("dianzan_all");
        if (ExportAnimator) ExportAnimator->Play("ExpRoot");
    }
    // Showing the hint and allowing the close happen together, so the window never invites a tap
    // it would treat as a skip.
    Invoke("Tips", tipsDelay, [this] {
        SetShown(TipsObj, true);
        canClose = true;
    });
    SetShown(HandObj, FirstPartEver());
}

// Reads the number back from the label, which is its only store here; missing, empty or
// non-numeric text counts as 0.
int ShowTipsUI::ShownNumber() const {
    if (!GoodNumText || GoodNumText->text().empty()) return 0;
    int shown = 0;
    return engine::TryParseInt(GoodNumText->text(), shown) ? shown : 0;
}

// Counts from the number on the label: with "12" shown and n = 3 the tween runs from 12 to 15,
// writing whole numbers. The setter holds its own Ref to the label and tests it on each step.
void ShowTipsUI::AddGoodNum(int n) {
    const auto start = static_cast<float>(ShownNumber());
    float value = start;
    engine::Ref<engine::ui::Text> text = GoodNumText;
    auto count = engine::tween::To<float>([value] { return value; },
                                          [text](float now) {
                                              if (text)
                                                  text->SetText(std::to_string(static_cast<int>(std::floor(now))));
                                          },
                                          start + static_cast<float>(n), kCountTime);
    count->SetTarget(this);
}

void ShowTipsUI::SetGoodText(const std::string& text) {
    if (GoodNumText) GoodNumText->SetText(text);
}

void ShowTipsUI::PlayDianZanSound() { PlaySound("dianzan_all"); }

void ShowTipsUI::OnSkipBtnClick() {
    if (skipped) return;
    // Set before the scene is looked up, so a second tap does nothing even when no HomeSceneRoot
    // was found.
    skipped = true;
    if (auto* home = engine::Object::FindObjectOfType<HomeSceneRoot>()) home->SkipFinishShow(isAllDone);
}

void ShowTipsUI::OnCloseBtnClick() {
    if (!canClose) {
        OnSkipBtnClick();
        return;
    }
    // Runs while the window is still open; the delayed calls are cancelled only afterwards, just
    // before Close.
    if (OnClick) OnClick();
    if (auto* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_click", {{"type", "18"}, {"state", "6"}});
    CancelInvoke();
    Close();
}

void ShowTipsUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 30, false);
    auto* window = root.AddComponent<ShowTipsUI>();
    // Created before the other children, so the skip button follows it in sibling order.
    window->closeBtn = WindowBuilder::TapCatcher("CloseBtn", root.transform());
    auto* panel =
        WindowBuilder::Panel("ExpRoot", root.transform(), {0, 600}, {600, 180}, engine::Color(1, 0.85f, 0.3f, 1));
    window->ExportAnimator = panel->gameObject()->AddComponent<engine::Animator>();
    window->GoodNumText = WindowBuilder::Label("GoodNumText", panel->transform(), {60, 0}, {400, 140}, 96);
    WindowBuilder::Label("GoodIcon", panel->transform(), {-200, 0}, {140, 140}, 96, "+");
    window->skipBtn = WindowBuilder::TextButton("SkipBtn", root.transform(), {380, 820}, {240, 110}, "Skip");
    window->skipBtnObj = window->skipBtn->gameObject();
    window->TipsObj =
        WindowBuilder::Label("TipsObj", root.transform(), {0, -700}, {900, 100}, 56, "Tap to continue")->gameObject();
    // The tips, effect and hand objects start hidden; ShowFinish decides when each appears.
    window->TipsObj->SetActive(false);
    window->EffectObj =
        WindowBuilder::Label("EffectObj", root.transform(), {0, 300}, {900, 160}, 110, "All done!")->gameObject();
    window->EffectObj->SetActive(false);
    window->HandObj = WindowBuilder::Label("HandObj", root.transform(), {0, -560}, {200, 120}, 80, "^")->gameObject();
    window->HandObj->SetActive(false);
}

} // namespace Game::UI
