#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../LoaderModules.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/EventSystem.h"
#include "game/content/ContentWindows.h"
#include "game/net/NetWindows.h"
#include "game/save/SaveWindows.h"
#include "game/ui/UIMgr.h"
#include "game/ui/WindowBuilder.h"

namespace Game {
namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A window that writes its hooks to the journal, tagged with its name.
class ProbeUI : public UIObject {
public:
    void OnCreate(const std::any& param) override { Journal().push_back(Tag() + "create " + ParamText(param)); }
    void OnShow(bool visible) override { Journal().push_back(Tag() + "show"); }
    void OnEvent(GameEventId id, const std::any& arg) override {
        UIObject::OnEvent(id, arg);
        Journal().push_back(Tag() + "event " + std::to_string(static_cast<int>(id)) + " " + ParamText(arg));
    }
    void OnUpdate() override { ++updates; }
    void OnChildClosed(const std::string& name) override { Journal().push_back(Tag() + "child closed " + name); }
    int updates = 0;

private:
    std::string Tag() const { return Window() ? Window()->Name() + ": " : std::string("?: "); }
};

// A probe that opens "AUI" as its child while it is created.
class OpenerUI : public ProbeUI {
public:
    void OnCreate(const std::any& param) override {
        ProbeUI::OnCreate(param);
        OpenChildUI("AUI");
    }
};

void ProbeTemplate(engine::GameObject& root, bool hidesMain) {
    UI::WindowBuilder::MakeWindowRoot(root, 100, false);
    root.AddComponent<ProbeUI>()->isHideMainUI = hidesMain;
}

class UIMgrTest : public ::testing::Test {
protected:
    UIMgrTest() {
        engine::Screen::SetResolution(1080, 1920, false);
        Journal().clear();
        for (const char* name : {"SettingUI", "AUI", "BUI", "MainUI"})
            engine::Resources::RegisterTemplate(std::string("UI/") + name,
                                                [](engine::GameObject& r) { ProbeTemplate(r, false); });
        for (const char* name : {"CoverAUI", "CoverBUI"})
            engine::Resources::RegisterTemplate(std::string("UI/") + name,
                                                [](engine::GameObject& r) { ProbeTemplate(r, true); });
        engine::Resources::RegisterTemplate("UI/OpenerUI", [](engine::GameObject& r) {
            UI::WindowBuilder::MakeWindowRoot(r, 100, false);
            r.AddComponent<OpenerUI>();
        });
        engine::Resources::RegisterTemplate(
            "UI/NoWindowUI", [](engine::GameObject& r) { UI::WindowBuilder::MakeWindowRoot(r, 1, false); });
    }
    engine::testing::TestEngine harness;
    Game::Testing::LoaderModules loaders;
    UIMgr manager;
};

TEST_F(UIMgrTest, OpeningTwiceShowsTheSameInstanceAndDropsTheNewParameter) {
    UIObject* first = manager.Open("SettingUI", std::string("one"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "SettingUI(Clone)");
    UIObject* again = manager.Open("SettingUI", std::string("two"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"SettingUI: create one", "SettingUI: show"}));
    EXPECT_EQ(manager.windows().size(), 1u);
    EXPECT_EQ(manager.Open(""), nullptr);
    EXPECT_EQ(manager.Open("MissingUI"), nullptr);
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Warning, "[UI/MissingUI]"));
    EXPECT_EQ(manager.Open("NoWindowUI", 7), nullptr);
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, "Open [NoWindowUI] error! param:7 "));
    manager.Tick();
    EXPECT_EQ(manager.windows().size(), 1u); // unopened records leave at the tick
}

TEST_F(UIMgrTest, ClosingReleasesBroadcastsAndReopeningInTheSameFrameMakesANewInstance) {
    auto* window = static_cast<ProbeUI*>(manager.Open("AUI"));
    manager.Open("BUI");
    int closes = 0;
    window->OnUIClose.AddListener([&](UIObject&) { ++closes; });
    Journal().clear();
    window->Close();
    EXPECT_TRUE(window->HasClose());
    EXPECT_EQ(manager.FindEntry("AUI"), nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"BUI: event 1000 AUI"}));
    UIObject* reopened = manager.Open("AUI");
    EXPECT_NE(reopened, window);
    EXPECT_EQ(manager.windows().size(), 3u); // the closed record stays until the tick
    manager.Close("AUI");                    // the manager closes it too: listeners ran once
    EXPECT_EQ(closes, 1);
    harness.Step(); // deferred destroy of the instances
    manager.Tick();
    EXPECT_EQ(manager.windows().size(), 1u);
    EXPECT_EQ(manager.FindWindow<ProbeUI>("BUI")->Window()->Name(), "BUI");
}

TEST_F(UIMgrTest, EventsReachTheNewestWindowFirstAndChildTrackingFollowsCloses) {
    auto* parent = static_cast<ProbeUI*>(manager.Open("AUI"));
    parent->OpenChildUI("BUI");
    EXPECT_FALSE(parent->IsThisInTheTop());
    Journal().clear();
    manager.SendEvent(GameEventId::CURRENCY, 5);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"BUI: event 1 5", "AUI: event 1 5"}));
    Journal().clear();
    manager.SendEvent(GameEventId::CLOSE_UI, std::string("SettingUI")); // not a child: nothing changes
    manager.SendEvent(GameEventId::CLOSE_UI, 42);
    EXPECT_FALSE(parent->IsThisInTheTop());
    manager.Close("BUI");
    EXPECT_TRUE(parent->IsThisInTheTop());
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "AUI: child closed BUI"), Journal().end());

    Journal().clear();
    manager.Open("SettingUI");
    manager.CloseAll(); // newest first, closed records included
    std::vector<std::string> closedNames;
    for (const auto& line : Journal())
        if (line.starts_with("AUI: event 1000")) closedNames.push_back(line.substr(16));
    // The already closed BUI record broadcasts again; AUI, closed last, no longer hears its own.
    EXPECT_EQ(closedNames, (std::vector<std::string>{"SettingUI", "BUI"}));
    EXPECT_EQ(manager.FindEntry("AUI"), nullptr);
}

TEST_F(UIMgrTest, ServerTimePendingWindowOpensOnTrueAndClosesOnFalse) {
    manager.Open("AUI");
    manager.OpenOnServerTime("BUI", std::string("p"));
    EXPECT_EQ(manager.FindEntry("BUI"), nullptr);
    Journal().clear();
    manager.SendEvent(GameEventId::SERVER_TIME, true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"BUI: create p", "BUI: event 1001 True", "AUI: event 1001 True"}));
    manager.OpenOnServerTime("SettingUI");
    Journal().clear();
    manager.SendEvent(GameEventId::SERVER_TIME, false);
    EXPECT_EQ(manager.FindEntry("SettingUI"), nullptr);
    EXPECT_EQ(Journal().front(), "BUI: event 1000 SettingUI");
}

TEST_F(UIMgrTest, PendingWindowIsListedAfterTheWindowsItsCreationOpened) {
    manager.OpenOnServerTime("OpenerUI");
    Journal().clear();
    manager.SendEvent(GameEventId::SERVER_TIME, true);
    ASSERT_EQ(manager.windows().size(), 2u);
    EXPECT_EQ(manager.windows()[0]->Name(), "AUI");
    EXPECT_TRUE(manager.IsTopWindow(manager.FindEntry("OpenerUI")));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OpenerUI: create ", "AUI: create ", "OpenerUI: event 1001 True",
                                                   "AUI: event 1001 True"}));
}

TEST_F(UIMgrTest, CoverCountHidesTheMainScreenUntilEveryCoveringWindowClosed) {
    UIObject* main = manager.Open("MainUI");
    UIObject* a = manager.Open("CoverAUI");
    EXPECT_EQ(manager.coverCount(), 1);
    EXPECT_FALSE(main->gameObject()->activeSelf());
    UIObject* b = manager.Open("CoverBUI");
    EXPECT_EQ(manager.coverCount(), 2);
    a->Close();
    a->Close(); // twice: counted once
    manager.Close("CoverAUI");
    EXPECT_EQ(manager.coverCount(), 1);
    EXPECT_FALSE(main->gameObject()->activeSelf());
    b->Close();
    EXPECT_EQ(manager.coverCount(), 0);
    EXPECT_TRUE(main->gameObject()->activeSelf());
}

TEST_F(UIMgrTest, TickUpdatesOpenWindowsAndEngineDestructionClosesTheWindow) {
    auto* window = static_cast<ProbeUI*>(manager.Open("CoverAUI"));
    manager.Tick();
    manager.Tick();
    EXPECT_EQ(window->updates, 2);
    int closes = 0;
    window->OnUIClose.AddListener([&](UIObject&) { ++closes; });
    engine::DestroyImmediate(window->gameObject());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(manager.coverCount(), 0);
    manager.Tick();
    EXPECT_TRUE(manager.windows().empty());
}

TEST_F(UIMgrTest, DestroyErrorsAreLoggedAndSwallowed) {
    auto* window = manager.Open("AUI");
    window->OnUIClose.AddListener([](UIObject&) { throw std::runtime_error("boom"); });
    manager.Close("AUI");
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Warning, "[AUI] Destroy error!msg:boom"));

    auto* odd = manager.Open("BUI");
    odd->OnUIClose.AddListener([](UIObject&) { throw 42; }); // not a standard exception
    EXPECT_NO_THROW(manager.Close("BUI"));
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Warning, "[BUI] Destroy error!msg:"));
    EXPECT_EQ(manager.FindEntry("BUI"), nullptr);
}

} // namespace
} // namespace Game

namespace Game {
namespace {

TEST(UIMgrTemplates, TheWindowManagerAndEachLowerFloorRegisterTheirOwnScreens) {
    engine::testing::TestEngine harness;
    Game::Testing::LoaderModules loaders;
    UIMgr manager;
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> floors = {
        {[] {}, {"UI/GameTipsUI", "UI/RewardCollectUI", "UI/SettingUI"}},
        {&UI::NetWindows::RegisterTemplates, {"UI/AccountDeleteUI", "UI/LoginUI"}},
        {&UI::SaveWindows::RegisterTemplates, {"UI/PlayerLvUpUI", "UI/PowerUnlimitedUI"}},
        {&ContentWindows::RegisterTemplates, {"UI/DownloadUI"}},
    };
    for (const auto& [registration, paths] : floors) {
        registration();
        for (const std::string& path : paths) EXPECT_TRUE(engine::Resources::HasTemplate(path)) << path;
    }
}

} // namespace
} // namespace Game
