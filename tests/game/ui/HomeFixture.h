#pragma once

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/activities/DailyAdSetMgr.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/build/ModelTemplateTypes.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/boot/GameScenes.h"
#include "game/shop/GiftPackMgr.h"
#include "game/shop/LimitedSaleMgr.h"
#include "game/tasks/CheckInModule.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/InboxMgr.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/ui/MainLogicScene.h"
#include "game/ui/MainUI.h"
#include "game/ui/MainUILayout.h"
#include "tests/game/AdsScript.h"
#include "tests/game/ui/ScreenFixture.h"

#include <memory>
#include <string>

namespace Game::Testing {

// A new player in the home scene with the feature modules the main screen asks, all standing
// in for their subsystems; EnterHome runs the home logic as the scene manager does.
class HomeFixture : public ScreenFixture {
protected:
    HomeFixture() {
        // Other suites of this program put a stand-in under the main screen's name.
        engine::Resources::RegisterTemplate("UI/MainUI", &UI::MainUILayout::Build);
        GameScenes::RegisterAll();
        ModelTemplateTypes::Register(); // the boot registers them: home models load with their parts
        // A player who has answered the ad-choice dialog: it comes neither in the chain nor at start.
        store->SetInt(AdsConditionMgr::kActiveShowAdChoiceKey, 1, false, StoreCategory::CheckInAndMovedKeys);
        store->SetInt(AdsConditionMgr::kAdChoiceKey, 1, false, StoreCategory::CheckInAndMovedKeys);
        engine::SceneManager::LoadSceneAsync("HomeScene");
        engine.Step(1);
        gifts.autoPopupCount = 3; // the offer chain has opened its screens for this run
    }
    MainLogicScene& EnterHome(int stage = 0, std::shared_ptr<SceneSwitchArgs> args = nullptr, bool fromPatch = false) {
        scenes.SetLogic(std::make_unique<MainLogicScene>(stage, std::move(args), fromPatch));
        auto* logic = static_cast<MainLogicScene*>(scenes.CurrentLogic());
        logic->OnSceneLoaded();
        WaitForHomeModel();
        if (auto* story = ui.FindWindow<UIObject>("DialogueUI")) { // a story shown on arrival is read past
            story->Close();
            Frames(6); // the home model stands again
        }
        return *logic;
    }
    UI::MainUI* Main() const { return ui.FindWindow<UI::MainUI>(); }
    // Runs frames until the home model has arrived and the start or next button shows again.
    void WaitForHomeModel() {
        RunUntil(
            [this] {
                const UI::MainUI* main = Main();
                return !main || Shown(main->startRoot.get()) || Shown(main->nextRoot.get());
            },
            5.0);
    }
    // Whether a window of that name was opened, or asked for when it does not exist yet.
    bool Asked(const std::string& window) {
        return IsOpen(window) || engine.log().Contains(engine::LogType::Warning, "[UI/" + window + "]");
    }
    static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }
    void SetPartFinish(int parts) { store->SetStatInt(StatKey::PartFinish, parts, StoreCategory::Statistics); }
    int BuildsEntered() const {
        int count = 0;
        for (const auto& call : CallLog::calls())
            if (call.starts_with("AnalyticsMgr.ReportGameplayProgress(1,")) ++count;
        return count;
    }
    int Power() const { return power->GetPower(); }

    SceneLoadMgr scenes;
    AdsConditionMgr adRules;
    AdsScript adScript;
    GuideMgr guide;
    StoryDialogueMgr stories;
    InboxMgr inbox;
    GiftPackMgr gifts;
    CheckInModule checkIn;
    DailyAdSetMgr adSets;
    LimitedSaleMgr sale;
};

} // namespace Game::Testing
