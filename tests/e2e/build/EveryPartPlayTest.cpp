#include "tests/e2e/build/HostedContent.h"
#include "tests/e2e/build/PlayFixture.h"
#include "tests/game/build/TrayCounters.h"

#include "brickyard/ContentDir.h"
#include "engine/net/WebRequest.h"
#include "game/activities/DailyActivityUI.h"
#include "game/ads/AdChoiceUI.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildStage.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildingUI.h"
#include "game/build/ModelPartFinishUI.h"
#include "game/collection/CheckModelUI.h"
#include "game/collection/FinishTalkUI.h"
#include "game/collection/ModelRewardUI.h"
#include "game/collection/ShowTipsUI.h"
#include "game/collection/ThemeInfoUI.h"
#include "game/collection/ThemeLogicScene.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/boot/SceneFiles.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/UIObject.h"
#include "game/profile/PlayerInfo.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MainLogicScene.h"
#include "game/ui/MainUI.h"
#include "game/ui/PlayerGetRewardUI.h"

#include <glm/geometric.hpp>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Game::Testing {
namespace {

struct Run {
    int model;
    bool hosted; // hot update "host" from the development server, as ./run plays; else hot update off
};

// The ids of the Model table's rows in the shipped content.
std::vector<int> ShippedModels() {
    std::ifstream table(std::string(BRICKYARD_CONTENT_DIR) + "/Resources/Table/Model.txt");
    std::vector<int> ids;
    std::string line;
    for (int header = 0; header < 3 && std::getline(table, line); ++header) {}
    while (std::getline(table, line)) {
        std::istringstream row(line);
        int id = 0;
        if (row >> id) ids.push_back(id);
    }
    return ids;
}

std::vector<Run> Runs() {
    std::vector<Run> runs;
    for (const bool hosted : {true, false})
        for (const int model : ShippedModels()) runs.push_back({model, hosted});
    return runs;
}

// Every part of one shipped model played from the home screen's start button through the screen
// probe alone: the bag swiped open, each brick dragged from where the probe shows it loose onto
// where the probe shows its place in the guide, the part-finish window, home again with the finish
// show and the rewards, and the experience bar filled by the part.
class EveryPartPlayTest : public PlayFixture, public ::testing::WithParamInterface<Run> {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        if (IsSkipped() || !GetParam().hosted) return;
        hosted = std::make_unique<HostedContent>(engine.dataPath() + "/hosted");
        ASSERT_GT(hosted->packages(), 0) << "the content did not pack";
        engine::WebRequest::SetSendObserver([this](const engine::WebRequest& request) {
            if (!HasAddress(request.url())) unaddressed.push_back(request.method() + " '" + request.url() + "'");
        });
    }
    void TearDown() override {
        engine::WebRequest::SetSendObserver(nullptr);
        EXPECT_EQ(unaddressed, std::vector<std::string>()) << "requests went out without an address";
        hosted.reset();
        PlayFixture::TearDown();
    }
    // Whether the URL names a host ("http://127.0.0.1:9000/timezone").
    static bool HasAddress(const std::string& url) {
        const std::size_t scheme = url.find("://");
        return scheme != std::string::npos && scheme > 0 && scheme + 3 < url.size() && url[scheme + 3] != '/';
    }

    // Boots as ./run does (or with hot update off) and waits for the home scene.
    void BootHome() {
        if (hosted) {
            hosted->Use();
            BootAsAddressed(false);
        } else {
            Boot(true);
        }
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Wait([] { return Current<MainLogicScene>() && !Switching(); }, 60.0)) << "no home scene";
    }
    // Frames until `done`; while a web request is out each frame also waits a millisecond of real
    // time, so the server's answers arrive within the frames.
    bool Wait(const std::function<bool()>& done, double seconds) {
        return StepUntil(
            [&] {
                if (engine::WebRequest::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            seconds);
    }
    // A player past the tutorial with energy for every part, on the model's set: home again to show it.
    void ChooseModel(int model) {
        PlayerMgr& player = *PlayerMgr::Instance();
        for (int guide = 1; guide <= 3; ++guide) player.FinishGuide(guide);
        player.AddCurrency(CurrencyType::POWER, 1000, true);
        ASSERT_TRUE(player.OpenSet(model)) << "no set of model " << model;
        ASSERT_EQ(player.EnterSet(model, -1), model);
        SceneLoadMgr::Instance()->EnterHomeScene(0, nullptr, false);
        ASSERT_TRUE(Wait([] { return Switching(); }, 5.0));
        ASSERT_TRUE(Wait([] { return Current<MainLogicScene>() && !Switching(); }, 60.0)) << "not home again";
    }
    static UI::MainUI* Home() { return UIMgr::Instance()->FindWindow<UI::MainUI>("MainUI"); }

    // From the home screen's start button into the build of the set's model; the ads choice that
    // a start may bring up is answered with "Keep ads" and the start pressed again.
    engine::Ref<BE::BuildStageRoot> StartBuild() {
        const auto adChoice = [] { return UIMgr::Instance()->FindWindow<UI::AdChoiceUI>(UI::AdChoiceUI::kWindowName); };
        for (int attempt = 0; attempt < 6; ++attempt) {
            if (ClosePopUp()) continue;
            if (auto* choice = adChoice()) {
                engine::Transform* keep = choice->transform()->Find("Panel/AdBtn");
                if (!keep || !play().Tap(*keep->gameObject())) return nullptr;
                Wait([&] { return !adChoice(); }, 2.0);
            }
            if (!Wait([] { return Home() && Home()->startBtn->gameObject()->activeInHierarchy(); }, 20.0)) {
                ADD_FAILURE() << "no start button at home; " << Screens();
                return nullptr;
            }
            engine.Step();
            if (!play().Tap(*Home()->startBtn->gameObject())) return nullptr;
            Wait([&] { return adChoice() || (Current<BuildSceneState>() && !Switching()); }, 60.0);
            if (Current<BuildSceneState>()) return engine::Object::FindObjectOfType<BE::BuildStageRoot>();
        }
        ADD_FAILURE() << "the start button led to no build scene; " << Screens();
        return nullptr;
    }

    // Taps the close button of a window the home screen's pop-up chain put over the main screen;
    // false when the main screen is on top.
    bool ClosePopUp() {
        UIObject* top = UIMgr::Instance()->TopWindow();
        engine::ui::Button* close = top && top != Home() ? top->BackButton() : nullptr;
        if (!close || !play().Tap(*close->gameObject())) return false;
        Wait([top] { return UIMgr::Instance()->TopWindow() != top; }, 3.0);
        return true;
    }
    // Taps ">>" until the probe shows the place of a pending ghost, a quarter turn at a time.
    BE::Building* TurnToAShownPlace(const BE::BuildStageRoot& stage) {
        const BuildingUI* hud = engine::Object::FindObjectOfType<BuildingUI>();
        engine::Transform* turn = hud ? hud->transform()->Find("RotateRightBtn") : nullptr;
        for (int quarter = 0; quarter < 3 && turn; ++quarter) {
            if (!play().Tap(*turn->gameObject())) return nullptr;
            engine.StepSeconds(0.7);
            if (BE::Building* ghost = ShownGhost(stage)) return ghost;
        }
        return nullptr;
    }

    // A pending ghost whose place the probe shows drawn on top, or none; first those that rest on
    // placed bricks (a place on a brick still to come takes its brick only after that one).
    BE::Building* ShownGhost(const BE::BuildStageRoot& stage) {
        play().probe().Invalidate();
        for (const bool resting : {true, false})
            for (const auto& ghost : stage.pendingTargets) {
                if (!ghost || (glm::length(ghost->buildDir) > 0.0f) != resting) continue;
                const auto shows = [&](const engine::GameObject& o) { return BrickDrag::ShowsPlaceOf(o, *ghost); };
                if (play().probe().FindDrawn(shows)) return ghost.get();
            }
        return nullptr;
    }
    // A pending ghost whose place the probe shows, turning the view when none is in sight; else the
    // first pending one (whose drag then reports what hides it).
    BE::Building* NextGhost(const BE::BuildStageRoot& stage) {
        if (BE::Building* ghost = ShownGhost(stage)) return ghost;
        if (BE::Building* ghost = TurnToAShownPlace(stage)) return ghost;
        return stage.pendingTargets.empty() ? nullptr : stage.pendingTargets.front().get();
    }

    // The part from the bag to its last brick; the bricks placed, or -1 when the part did not finish.
    int PlayPart(engine::Ref<BE::BuildStageRoot>& stage, int part) {
        const auto playing = [&] { return stage && !stage->isFinished; };
        // The emptied bag hangs over the tray until it vanishes; a player waits for it.
        const auto bagShown = [&] { return stage->bag && stage->bag->gameObject()->activeSelf(); };
        const auto ready = [&] { return !playing() || (stage->isCanAuto && !stage->isShowPack && !bagShown()); };
        EXPECT_TRUE(Wait([&] { return !playing() || (stage->bag && stage->bag->isOpening); }, 15.0))
            << "the bag did not come";
        if (!stage) return -1;
        EXPECT_EQ(stage->curPart, part);
        if (playing() && !Drags().OpenBag(*stage)) return -1;
        int placed = 0;
        int checkedStep = -1;
        for (int guard = 0; guard < 200 && playing(); ++guard) {
            if (!Wait(ready, 15.0)) {
                ADD_FAILURE() << "the step " << stage->curStep << " did not become ready";
                return placed;
            }
            engine.StepSeconds(0.5); // the dropped bricks settle
            if (stage->curStep != checkedStep) {
                checkedStep = stage->curStep;
                EXPECT_EQ(TrayCounters::Covered(play().probe(), *stage), "")
                    << "a tray icon covers a counter in step " << checkedStep;
            }
            BE::Building* ghost = NextGhost(*stage);
            if (!ghost) {
                ADD_FAILURE() << "no place left in step " << stage->curStep << " of an unfinished part";
                return placed;
            }
            const std::string brick = ghost->BricksID + " (colour " + std::to_string(ghost->matID) + ")";
            if (!DragLooseBrickOnto(*stage, *ghost)) {
                ADD_FAILURE() << "brick " << brick << " of step " << stage->curStep << " could not be placed";
                return placed;
            }
            ++placed;
            if (!playing()) break;
            Wait([&] { return !playing(); }, 1.0); // the landing routine
        }
        if (!stage || !stage->isFinished) return -1;
        EXPECT_EQ(stage->finishTilesCount, placed) << "every landed brick is counted";
        return placed;
    }

    // Through the finish show and the reward screen back to the home screen; after a model's last
    // part through its check screen too and, when the part brought keys, its theme's celebration.
    void ThroughFinishShow() {
        const auto tips = [] { return UIMgr::Instance()->FindWindow<UI::ShowTipsUI>("ShowTipsUI"); };
        ASSERT_TRUE(Wait([&] { return tips() && tips()->canClose; }, 30.0)) << "no finish show; " << Screens();
        for (const UI::FinishTalkUI* bubble : engine::Object::FindObjectsOfType<UI::FinishTalkUI>())
            EXPECT_TRUE(bubble->HeadImage->sprite) << "a comment of the finish show has no head picture";
        ASSERT_TRUE(play().Tap(*tips()->closeBtn->gameObject()));
        const auto check = [] { return UIMgr::Instance()->FindWindow<UI::CheckModelUI>("CheckModelUI"); };
        const auto reward = [] { return UIMgr::Instance()->FindWindow<UI::ModelRewardUI>("ModelRewardUI"); };
        const auto theme = [] {
            return Current<ThemeLogicScene>() ? UIMgr::Instance()->FindWindow<UI::ThemeInfoUI>() : nullptr;
        };
        ASSERT_TRUE(Wait([&] { return check() || reward(); }, 10.0)) << "no check or reward screen; " << Screens();
        if (check()) {
            ASSERT_TRUE(Wait([&] { return check()->restartBtn->gameObject()->activeInHierarchy(); }, 10.0));
            engine.StepSeconds(0.5); // the blur behind it settles
            ASSERT_TRUE(play().Tap(*check()->restartBtn->gameObject()));
            ASSERT_TRUE(Wait([&] { return reward() || theme(); }, 60.0))
                << "the check screen led nowhere; " << Screens();
        }
        if (theme()) {
            ASSERT_TRUE(Wait([&] { return theme()->ContinueRootObj->activeSelf(); }, 15.0)) << "no celebration";
            ASSERT_TRUE(play().Tap(*theme()->continueBtn->gameObject()));
        }
        ASSERT_TRUE(Wait([&] { return reward() && reward()->exitBtn->interactable(); }, 20.0))
            << "no reward screen; " << Screens();
        // A running daily activity shows its panel at the first exit; the next one leaves.
        // A step of the panel that reached its reward is claimed, and the reward window closed, first.
        const auto shown = [](const engine::Ref<engine::ui::Button>& button) {
            return button && button->gameObject()->activeInHierarchy() && button->interactable();
        };
        const auto gift = [] { return UIMgr::Instance()->FindWindow<UI::PlayerGetRewardUI>("PlayerGetRewardUI"); };
        for (int press = 0; press < 8 && reward(); ++press) {
            const auto daily = [&] { return reward() ? reward()->dailyPanel.get() : nullptr; };
            ASSERT_TRUE(Wait(
                [&] {
                    return !reward() || reward()->exitBtn->interactable() || gift() ||
                           (daily() && (shown(daily()->claimBtn) || shown(daily()->continueBtn)));
                },
                20.0))
                << "the reward screen waits for nothing shown; " << Screens();
            if (!reward()) break;
            if (gift()) {
                const auto ok = [&] {
                    for (engine::ui::Button* button :
                         gift()->gameObject()->GetComponentsInChildren<engine::ui::Button>())
                        if (button->gameObject()->name == "CloseButton") return engine::Ref<engine::ui::Button>(button);
                    return engine::Ref<engine::ui::Button>();
                };
                ASSERT_TRUE(Wait([&] { return shown(ok()); }, 10.0)) << "the reward window shows no OK";
                ASSERT_TRUE(play().Tap(*ok()->gameObject()));
            } else if (daily() && shown(daily()->claimBtn)) {
                ASSERT_TRUE(play().Tap(*daily()->claimBtn->gameObject()));
            } else if (daily() && shown(daily()->continueBtn)) {
                ASSERT_TRUE(play().Tap(*daily()->continueBtn->gameObject()));
            } else {
                ASSERT_TRUE(play().Tap(*reward()->exitBtn->gameObject()));
            }
            Wait([&] { return !reward(); }, 3.0);
        }
        ASSERT_TRUE(Wait([&] { return !reward() && Current<MainLogicScene>() && !Switching() && Home(); }, 60.0))
            << "not home after the rewards; " << Screens();
    }
    // The open windows, bottom to top, and the scene logic, for failure messages.
    static std::string Screens() {
        std::string names = Current<MainLogicScene>()    ? "home:"
                            : Current<BuildSceneState>() ? "build:"
                                                         : "other scene:";
        for (const auto& window : UIMgr::Instance()->windows()) names += " " + window->Name();
        return names;
    }
    static std::string ExperienceBar() {
        const UI::MainUI* home = Home();
        const auto* panel = home ? dynamic_cast<const UI::PlayerInfo*>(home->playerInfo.get()) : nullptr;
        if (!panel) return "no player panel";
        const auto& info = *panel;
        return "level " + (info.levelTxt ? info.levelTxt->text() : "?") + ", " +
               (info.expTxt ? info.expTxt->text() : "?");
    }

    std::unique_ptr<HostedContent> hosted;
    std::vector<std::string> unaddressed; // requests of a hosted run sent without a host
};

TEST_P(EveryPartPlayTest, EveryPartIsPlayedFromTheStartButtonToTheFinishWindowAndHome) {
    const int model = GetParam().model;
    BootHome();
    if (HasFatalFailure()) return;
    // Under hot update the scenes are placed from the scene package's files, else built in code.
    const std::string scenesFrom = hosted ? SceneFiles::kScenePackage : "";
    EXPECT_EQ(SceneFiles::PackageOf("HomeScene"), scenesFrom);
    ChooseModel(model);
    if (HasFatalFailure()) return;
    PlayerMgr& player = *PlayerMgr::Instance();
    const Model_TableItem* row = TableMgr::Instance()->modelTable.GetItemByID(model);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->stage(), 0);
    for (int part = 1; part <= row->stage(); ++part) {
        SCOPED_TRACE("part " + std::to_string(part) + " of model " + std::to_string(model));
        shownPart = -1;
        const std::string barBefore = ExperienceBar();
        engine::Ref<BE::BuildStageRoot> stage = StartBuild();
        ASSERT_TRUE(stage);
        EXPECT_EQ(SceneFiles::PackageOf("ScenePexo"), scenesFrom);
        const int placed = PlayPart(stage, part);
        ASSERT_GE(placed, 0) << "the part did not finish";
        ASSERT_TRUE(Wait([&] { return shownPart >= 0; }, 5.0)) << "no part-finish window";
        EXPECT_EQ(shownPart, part);
        ASSERT_TRUE(Wait([] { return Current<MainLogicScene>() && !Switching(); }, 60.0)) << "not back home";
        EXPECT_EQ(player.GetStageData(model)->stageID % row->stage(), part % row->stage());
        ThroughFinishShow();
        if (HasFatalFailure()) return;
        if (placed == 0) continue; // a part that is only its group's base brings no experience
        ASSERT_TRUE(Wait([&] { return Home() && ExperienceBar() != barBefore; }, 10.0))
            << "the experience bar still shows " << barBefore << "; " << Screens();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryPartPlayTest, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<Run>& info) {
                             return std::string(info.param.hosted ? "Hosted" : "Builtin") + "Model" +
                                    std::to_string(info.param.model);
                         });

} // namespace
} // namespace Game::Testing
