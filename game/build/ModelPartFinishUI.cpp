/*
 * Shows how many parts of a model are finished, then asks for an ad and returns to the home scene.
 * Opening the window fills the title and starts a routine that waits a second before requesting
 * the ad. Both ad callbacks end in the same leave step, which a flag limits to one run, so it does
 * not matter which of them reports first or whether both do.
 */
#include "game/build/ModelPartFinishUI.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/ads/AdsMgr.h"
#include "game/core/GameHost.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"

namespace Game::UI {

namespace {

// A std::any cast needs the exact stored type, so a pointer to const and a plain pointer are tried
// separately. An empty parameter or another type gives null.
const Model_TableItem* ModelRowOf(const std::any& param) {
    if (const auto* row = std::any_cast<const Model_TableItem*>(&param)) return *row;
    if (const auto* row = std::any_cast<Model_TableItem*>(&param)) return *row;
    return nullptr;
}

// The results after which no more is expected from the ad; others, such as a progress report, must
// not close the window.
bool Leaves(AdShowResult result) {
    return result == AdShowResult::Fail || result == AdShowResult::Close || result == AdShowResult::InSafeGuard ||
           result == AdShowResult::NoNetWork;
}

} // namespace

void ModelPartFinishUI::OnCreate(const std::any& param) {
    modelRow_ = ModelRowOf(param);
    const StageData* stage =
        modelRow_ && PlayerMgr::Instance() ? PlayerMgr::Instance()->GetStageData(modelRow_->id) : nullptr;
    // Without a row, a player manager or stage data the title keeps its text and the finished part
    // stays 0.
    if (stage) {
        finishedPart_ = stage->stageID;
        if (titleTxt) titleTxt->SetText(engine::Format("{0}/{1}", finishedPart_, modelRow_->stage()));
    }
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("complete_appear");
    StartCoroutine(AdRoutine());
}

engine::Routine ModelPartFinishUI::AdRoutine() {
    co_await engine::WaitForSeconds(1.0);
    // The ad may answer after the window is gone, so the callbacks hold this reference and test it
    // before each use.
    engine::Ref<ModelPartFinishUI> self = this;
    if (AdsMgr* ads = AdsMgr::Instance()) {
        ads->ShowInterstitial(
            InterstitialAdScene::FinishModel,
            [self](AdShowResult result) {
                if (self) self->OnInterstitialResult(result);
            },
            [self](AdShowResult result, int code) {
                if (self) self->OnVideoResult(result, code);
            });
    } else {
        Leave(); // without an ad module nothing would ever answer
    }
    if (UserDataManager* store = UserDataManager::Instance())
        store->AddStatInt(StatKey::DayPartFinish, 1, false, StoreCategory::Statistics);
}

void ModelPartFinishUI::OnInterstitialResult(AdShowResult result) {
    engine::Debug::Log(std::string("ModelPartFinishUI interstitial = ") + AdShowResultName(result));
    if (Leaves(result)) Leave();
}

void ModelPartFinishUI::OnVideoResult(AdShowResult result, int) {
    engine::Debug::Log(std::string("ModelPartFinishUI video = ") + AdShowResultName(result));
    // A reward also ends the video, so here it counts as final in addition to the shared results.
    if (Leaves(result) || result == AdShowResult::Rewarded) Leave();
}

void ModelPartFinishUI::Leave() {
    if (leaving_) return;
    // Set before the screen is covered, so a second ad result arriving during the transition
    // cannot close the window or enter the home scene again.
    leaving_ = true;
    engine::Ref<ModelPartFinishUI> self = this;
    GameHost* host = GameHost::Get();
    if (!host) return;
    host->ShowSwitchUI([self] {
        if (!self) return;
        // Copied before the window closes, so that entering the home scene no longer reads from
        // it.
        const int part = self->finishedPart_;
        if (self->OnCloseAction) self->OnCloseAction();
        self->Close();
        if (SceneLoadMgr* scenes = SceneLoadMgr::Instance()) scenes->EnterHomeScene(part, nullptr, false);
    });
}

void ModelPartFinishUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 40, true);
    WindowBuilder::Panel("Panel", root.transform(), {0, 100}, {860, 620}, engine::Color(1.0f, 0.96f, 0.86f, 1.0f));
    WindowBuilder::Label("Header", root.transform(), {0, 260}, {800, 120}, 72, "Part complete!");
    auto* window = root.AddComponent<ModelPartFinishUI>();
    window->titleTxt = WindowBuilder::Label("TitleTxt", root.transform(), {0, 60}, {800, 160}, 120);
}

} // namespace Game::UI
