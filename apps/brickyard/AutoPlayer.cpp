/*
 * Plays the game by itself by clicking through its windows and scenes. Frame acts on every tenth
 * call: an open window is dealt with first, then the build scene, then the home screen. Each turn
 * does at most a small step and leaves its result to be found by a later turn, so progress is
 * carried in a few member flags and counters. These also keep the one shop purchase from being
 * asked for twice.
 */
#include "AutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/RestoreStageUI.h"
#include "game/collection/ModelRewardUI.h"
#include "game/collection/ShowTipsUI.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/shop/PurchaseSheetUI.h"
#include "game/shop/ShopItemUI.h"
#include "game/shop/ShopUI.h"
#include "game/tasks/DialogueUI.h"
#include "game/ui/MainLogicScene.h"
#include "game/ui/MainUI.h"
#include "game/ui/PlayerGetRewardUI.h"

#include <cstdio>

namespace {

constexpr int kActEveryFrames = 10;
constexpr int kLongestBuildFrames = 240;
constexpr int kDiamondTab = 1;

// False for a null or inactive target, or when the event system reports no click, so callers can
// treat true as a click that landed.
bool Click(engine::GameObject* target) {
    return target && target->activeInHierarchy() && engine::ui::EventSystem::current().Click(target);
}

template <class Window>
Window* Open(const char* name) {
    Game::UIMgr* windows = Game::UIMgr::Instance();
    return windows ? windows->FindWindow<Window>(name) : nullptr;
}

template <class Logic>
Logic* Current() {
    Game::SceneLoadMgr* scenes = Game::SceneLoadMgr::Instance();
    // Gives null during a scene switch, so nothing is pressed in a scene that is on its way out. A
    // current logic of another type also gives null through the cast.
    return scenes && !scenes->IsSwitching() ? dynamic_cast<Logic*>(scenes->CurrentLogic()) : nullptr;
}

} // namespace

void AutoPlayer::Frame() {
    if (++frame_ % kActEveryFrames != 0) return;
    if (ClickThroughWindows()) return;
    if (Current<Game::BuildSceneState>()) {
        PlayBuild();
        return;
    }
    // Outside a build both values go back to their start, so the next build draws a new length.
    // Turns spent on a window return earlier and leave them as they are.
    buildFrames_ = 0;
    finishAfter_ = -1;
    if (Current<Game::MainLogicScene>()) PlayHome();
}

// The order of the checks is the priority when several windows are open. True means the turn is
// used up, even if the window was not ready to be pressed and the player is just waiting for it.
bool AutoPlayer::ClickThroughWindows() {
    if (auto* dialogue = Open<Game::UI::DialogueUI>("DialogueUI")) {
        engine::Transform* catcher = dialogue->transform()->Find("ClickCatcher");
        // A dialogue whose catcher is missing or does not take the click gives false, so the scene
        // behind it gets the turn.
        return catcher && Click(catcher->gameObject());
    }
    if (auto* sheet = Open<Game::UI::PurchaseSheetUI>(Game::UI::PurchaseSheetUI::kWindow)) {
        if (sheet->buyBtn) Click(sheet->buyBtn->gameObject());
        return true;
    }
    if (auto* restore = Open<Game::UI::RestoreStageUI>("RestoreStageUI")) {
        restore->OnRestoreClick();
        return true;
    }
    if (auto* tips = Open<Game::UI::ShowTipsUI>("ShowTipsUI")) {
        if (tips->canClose && tips->closeBtn) Click(tips->closeBtn->gameObject());
        return true;
    }
    if (auto* got = Open<Game::UI::PlayerGetRewardUI>("PlayerGetRewardUI")) {
        got->OnCloseBtnClick();
        // From here on an open shop is closed by the next check. Before that the shop falls
        // through, which lets Purchase reach its items.
        purchaseShown_ = true;
        return true;
    }
    if (auto* shop = Open<Game::UI::ShopUI>("ShopUI"); shop && purchaseShown_) {
        if (shop->closeBtn) Click(shop->closeBtn->gameObject());
        return true;
    }
    if (auto* reward = Open<Game::UI::ModelRewardUI>("ModelRewardUI")) {
        if (reward->exitBtn && reward->exitBtn->interactable()) Click(reward->exitBtn->gameObject());
        return true;
    }
    return false;
}

void AutoPlayer::PlayHome() {
    auto* home = Open<Game::UI::MainUI>("MainUI");
    // The purchase comes before the start button; while it is under way the turn ends here.
    if (!home || !home->startBtn || Purchase(*home)) return;
    Game::PowerMgr* power = Game::PowerMgr::Instance();
    if (power && power->GetPower() < Game::PowerMgr::buildEnergyCost) {
        // The message is printed once, as the flag is never cleared here. Play still resumes if
        // the power reaches the cost again.
        if (!outOfEnergy_) std::puts("autoplay: out of energy");
        outOfEnergy_ = true;
        return;
    }
    Click(home->startBtn->gameObject());
}

void AutoPlayer::PlayBuild() {
    engine::Ref<BE::BuildStageRoot> stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
    if (!stage || stage->isFinished) return;
    // -1 means no length drawn yet. The draw lies between 0 and 239 and is compared on turns of 10
    // frames, so 35 passes the stage when the count reaches 40.
    if (finishAfter_ < 0) finishAfter_ = static_cast<int>(random_() % kLongestBuildFrames);
    buildFrames_ += kActEveryFrames;
    if (buildFrames_ >= finishAfter_) stage->PassStage();
}

bool AutoPlayer::Purchase(const Game::UI::MainUI& home) {
    const Game::PlayerMgr* player = Game::PlayerMgr::Instance();
    const bool setDone = home.nextBtn && home.nextBtn->gameObject()->activeInHierarchy();
    // A purchase is wanted just once, when the home screen's next button is showing and the player
    // has no diamonds. False lets PlayHome go on to start a build.
    if (purchaseAsked_ || !setDone || !player || player->GetDiamonds() > 0) return false;
    auto* shop = Open<Game::UI::ShopUI>("ShopUI");
    if (!shop) {
        // Opening the shop takes this turn; the item is clicked on a later one, once the window is
        // found and its list is filled.
        if (Game::UIMgr* windows = Game::UIMgr::Instance()) windows->Open("ShopUI", kDiamondTab);
        return true;
    }
    if (shop->diamondItemList.empty() || !shop->diamondItemList.front()) return true;
    // The flag is set only if the click landed, so a refused click is tried again on the next
    // turn.
    purchaseAsked_ = Click(shop->diamondItemList.front()->gameObject());
    if (purchaseAsked_) std::puts("autoplay: purchase");
    return true;
}
