/*
 * Drives the window manager with probe windows that write their hooks to a shared journal, so the
 * order of creation, showing, events and closing can be compared as plain text. Templates
 * registered under "UI/" plus the window's name supply the windows. Closing works in stages: a
 * window stops being findable at once, its object is destroyed in a later engine step and its
 * record leaves the list at the manager's tick. Further fixtures build on the first to check
 * drawing order, taps and the Escape key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../LoaderModules.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/UISystem.h"
#include "game/content/ContentWindows.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/NetWindows.h"
#include "game/save/SaveWindows.h"
#include "tests/game/WindowFrameTemplates.h"

namespace Game {
namespace {

// The journal outlives a single test, which is why the fixture clears it on construction and tests
// clear it again before the part they compare.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A window that writes its hooks to the journal, tagged with its name.
class ProbeUI : public UIObject {
public:
    void OnCreate(const std::any& param) override { Journal().push_back(Tag() + "create " + ParamText(param)); }
    void OnShow(bool visible) override { Journal().push_back(Tag() + "show"); }
    // The base class handles the event first, so whatever it triggers, such as a journaled child
    // close, comes before this entry.
    void OnEvent(GameEventId id, const std::any& arg) override {
        UIObject::OnEvent(id, arg);
        Journal().push_back(Tag() + "event " + std::to_string(static_cast<int>(id)) + " " + ParamText(arg));
    }
    void OnUpdate() override { ++updates; }
    void OnChildClosed(const std::string& name) override { Journal().push_back(Tag() + "child closed " + name); }
    int updates = 0;

private:
    // The window record may not be attached yet, in which case the entry is tagged with a question
    // mark instead of failing.
    std::string Tag() const { return Window() ? Window()->Name() + ": " : std::string("?: "); }
};

// A probe that opens "AUI" as its child while it is created.
class OpenerUI : public ProbeUI {
public:
    // The probe's own entry is written before the child opens, so the parent's creation precedes
    // the child's in the journal.
    void OnCreate(const std::any& param) override {
        ProbeUI::OnCreate(param);
        OpenChildUI("AUI");
    }
};

// The root sits at order 100, and hidesMain decides whether the window counts as covering the main
// screen.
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
        // Has a window root but no UIObject component, so the template loads and opening it still
        // fails.
        engine::Resources::RegisterTemplate(
            "UI/NoWindowUI", [](engine::GameObject& r) { UI::WindowBuilder::MakeWindowRoot(r, 1, false); });
    }
    engine::testing::TestEngine harness;
    Game::Testing::LoaderModules loaders;
    Testing::WindowFrameTemplates frame;
    // Declared last so that it is destroyed first, while the engine, loaders and templates still
    // exist.
    UIMgr manager;
};

TEST_F(UIMgrTest, OpeningTwiceShowsTheSameInstanceAndDropsTheNewParameter) {
    UIObject* first = manager.Open("SettingUI", std::string("one"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "SettingUI(Clone)");
    UIObject* again = manager.Open("SettingUI", std::string("two"));
    EXPECT_EQ(again, first);
    // The second Open adds neither a create nor a show entry, and its parameter "two" appears
    // nowhere.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"SettingUI: create one", "SettingUI: show"}));
    EXPECT_EQ(manager.windows().size(), 1u);
    EXPECT_EQ(manager.Open(""), nullptr);
    EXPECT_EQ(manager.Open("MissingUI"), nullptr);
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Warning, "[UI/MissingUI]"));
    // Differs from the missing template above: here an error is logged, and it includes the name
    // and the parameter.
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
    // The pointer can still be read because the object's destruction waits for the next engine
    // step.
    EXPECT_TRUE(window->HasClose());
    EXPECT_EQ(manager.FindEntry("AUI"), nullptr);
    // The event carries the closed window's name and goes to the windows still open, not to the
    // one that closed.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"BUI: event 1000 AUI"}));
    UIObject* reopened = manager.Open("AUI");
    EXPECT_NE(reopened, window);
    EXPECT_EQ(manager.windows().size(), 3u); // the closed record stays until the tick
    manager.Close("AUI");                    // the manager closes it too: listeners ran once
    // The listener belongs to the first instance, so closing the second AUI does not add to the
    // count.
    EXPECT_EQ(closes, 1);
    harness.Step(); // deferred destroy of the instances
    manager.Tick();
    EXPECT_EQ(manager.windows().size(), 1u);
    EXPECT_EQ(manager.FindWindow<ProbeUI>("BUI")->Window()->Name(), "BUI");
}

TEST_F(UIMgrTest, EventsReachTheNewestWindowFirstAndChildTrackingFollowsCloses) {
    auto* parent = static_cast<ProbeUI*>(manager.Open("AUI"));
    // Opened through the parent so that it is tracked as a child. While it is open, the parent is
    // not on top.
    parent->OpenChildUI("BUI");
    EXPECT_FALSE(parent->IsThisInTheTop());
    Journal().clear();
    manager.SendEvent(GameEventId::CURRENCY, 5);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"BUI: event 1 5", "AUI: event 1 5"}));
    Journal().clear();
    manager.SendEvent(GameEventId::CLOSE_UI, std::string("SettingUI")); // not a child: nothing changes
    // The payload is a number instead of a name. It must be ignored, leaving the child tracking as
    // it was.
    manager.SendEvent(GameEventId::CLOSE_UI, 42);
    EXPECT_FALSE(parent->IsThisInTheTop());
    manager.Close("BUI");
    EXPECT_TRUE(parent->IsThisInTheTop());
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "AUI: child closed BUI"), Journal().end());

    Journal().clear();
    manager.Open("SettingUI");
    manager.CloseAll(); // newest first, closed records included
    std::vector<std::string> closedNames;
    // The prefix "AUI: event 1000 " is 16 characters long, so what remains of each line is the
    // name of the window that closed.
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
    // The window opened by the event also receives that same event, ahead of the older one. No
    // show entry appears on this path.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"BUI: create p", "BUI: event 1001 True", "AUI: event 1001 True"}));
    manager.OpenOnServerTime("SettingUI");
    Journal().clear();
    manager.SendEvent(GameEventId::SERVER_TIME, false);
    EXPECT_EQ(manager.FindEntry("SettingUI"), nullptr);
    // A false answer closes the pending window with the usual close event, which is sent out
    // before the server time event itself is passed on.
    EXPECT_EQ(Journal().front(), "BUI: event 1000 SettingUI");
}

// The opener's child is listed first although its creation began later, because the opener's
// record goes to the end of the list once creation is done. It is therefore the top window and
// hears the event first.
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
    // One window is closed three times here, and the count may fall only from 2 to 1. Counting a
    // repeat would bring the main screen back while CoverBUI still covers it.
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
    // Destroys the object without going through Close. The window pointer is dangling from here
    // on, so the checks use only the counter and the manager.
    engine::DestroyImmediate(window->gameObject());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(manager.coverCount(), 0);
    manager.Tick();
    EXPECT_TRUE(manager.windows().empty());
}

TEST_F(UIMgrTest, DestroyErrorsAreLoggedAndSwallowed) {
    auto* window = manager.Open("AUI");
    // An exception thrown by a close listener must not escape the manager. It ends up in a warning
    // that carries its message.
    window->OnUIClose.AddListener([](UIObject&) { throw std::runtime_error("boom"); });
    manager.Close("AUI");
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Warning, "[AUI] Destroy error!msg:boom"));

    auto* odd = manager.Open("BUI");
    odd->OnUIClose.AddListener([](UIObject&) { throw 42; }); // not a standard exception
    EXPECT_NO_THROW(manager.Close("BUI"));
    // Something thrown that is not a standard exception has no message to read, so the text after
    // "msg:" stays empty. The window still counts as closed.
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Warning, "[BUI] Destroy error!msg:"));
    EXPECT_EQ(manager.FindEntry("BUI"), nullptr);
}

// A dimmed window at `order` whose backdrop catches every tap, with a nested layer one
// above it (the way a window lifts its particles over its panel).
void LayeredTemplate(engine::GameObject& root, int order) {
    UI::WindowBuilder::MakeWindowRoot(root, order, true);
    root.AddComponent<ProbeUI>();
    auto* nested = UI::WindowBuilder::Rect("Nested", root.transform(), {0, 0}, {10, 10})->gameObject();
    auto* canvas = nested->AddComponent<engine::ui::Canvas>();
    // Without the override the nested canvas would sort with its parent and its own order would
    // have no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = order + 1;
}

// A window at 100 that opens "LowUI" while it is being created.
class LowOpenerUI : public ProbeUI {
public:
    // Reaches the manager through its static instance, which is the fixture's own one. The probe's
    // OnCreate is not called, so no create entry is written.
    void OnCreate(const std::any& param) override { UIMgr::Instance()->Open("LowUI"); }
};

class UIMgrStackTest : public UIMgrTest {
protected:
    UIMgrStackTest() {
        for (auto [name, order] : {std::pair{"LowUI", 60}, {"HighUI", 120}, {"ToastUI", 250}})
            engine::Resources::RegisterTemplate(std::string("UI/") + name,
                                                [order = order](engine::GameObject& r) { LayeredTemplate(r, order); });
        engine::Resources::RegisterTemplate("UI/LowOpenerUI", [](engine::GameObject& r) {
            UI::WindowBuilder::MakeWindowRoot(r, 100, true);
            r.AddComponent<LowOpenerUI>();
        });
    }
    static int OrderOf(UIObject* window) {
        return window->gameObject()->GetComponent<engine::ui::Canvas>()->sortingOrder;
    }
    // The window whose graphic a tap in the screen's middle hits first.
    static engine::GameObject* TappedWindow() {
        // The tap may hit a backdrop or another graphic inside a window, so the result is followed
        // up to its topmost parent, which is the window's root.
        engine::GameObject* hit = engine::ui::UISystem::Raycast(engine::Vector2(540, 960));
        while (hit && hit->transform()->parent()) hit = hit->transform()->parent()->gameObject();
        return hit;
    }
};

TEST_F(UIMgrStackTest, AWindowOpenedOverAnotherDrawsAboveItAndTakesItsTaps) {
    struct Case {
        std::vector<std::string> opened; // in order
        std::vector<int> orders;         // each window's root layer afterwards
        std::string tapped;
    };
    // HighUI uses 120 for its root and 121 for its nested layer, so LowUI, with a template order
    // of 60, is lifted to 122. ToastUI at 250 does not push later windows up: LowUI keeps its 60
    // when only the toast is open.
    const std::vector<Case> cases = {
        {{"HighUI", "LowUI"}, {120, 122}, "LowUI"},          // above the activity's nested layer too
        {{"LowUI", "HighUI"}, {60, 120}, "HighUI"},          // the template's order is the floor
        {{"LowUI", "HighUI", "LowUI"}, {60, 120}, "HighUI"}, // opening an open window again moves nothing
        {{"ToastUI", "LowUI"}, {250, 60}, "ToastUI"},        // overlays stay above the stack
        {{"HighUI", "ToastUI", "LowUI"}, {120, 250, 122}, "ToastUI"},
    };
    for (const Case& c : cases) {
        std::vector<UIObject*> windows;
        for (const std::string& name : c.opened) {
            UIObject* window = manager.Open(name);
            // Opening an open window returns the same pointer. It is kept once, so that there is
            // one order for each window.
            if (std::find(windows.begin(), windows.end(), window) == windows.end()) windows.push_back(window);
        }
        harness.Step(); // the canvases are laid out
        std::vector<int> orders;
        for (UIObject* window : windows) orders.push_back(OrderOf(window));
        EXPECT_EQ(orders, c.orders) << c.opened.back();
        ASSERT_NE(TappedWindow(), nullptr);
        EXPECT_EQ(TappedWindow()->name, c.tapped + "(Clone)") << c.opened.back();
        // Each case starts from an empty stack: the windows close, the tick drops their records
        // and the step destroys their objects.
        manager.CloseAll();
        manager.Tick();
        harness.Step();
    }
}

TEST_F(UIMgrStackTest, RaisingAWindowMovesItsNestedLayersAndAChildOpenedAtCreationStaysAbove) {
    UIObject* high = manager.Open("HighUI");
    UIObject* opener = manager.Open("LowOpenerUI");
    UIObject* low = manager.FindEntry("LowUI")->instance();
    harness.Step();
    // HighUI takes 120 and 121, so the opener gets 122. LowUI, opened during the opener's
    // creation, is placed above it at 123, and its nested layer keeps its distance of one at 124.
    EXPECT_EQ(OrderOf(opener), 122);
    EXPECT_EQ(OrderOf(low), 123);
    EXPECT_EQ(low->transform()->Find("Nested")->gameObject()->GetComponent<engine::ui::Canvas>()->sortingOrder, 124);
    EXPECT_EQ(TappedWindow(), low->gameObject());
    // Once the upper window is gone, the tap falls to the next one below. The step in between
    // carries out the destruction.
    low->Close();
    harness.Step();
    EXPECT_EQ(TappedWindow(), opener->gameObject());
    opener->Close();
    harness.Step();
    EXPECT_EQ(TappedWindow(), high->gameObject());
}

// A dimmed window whose "CloseBtn" closes it.
class ClosableUI : public ProbeUI {
protected:
    // A root without a "CloseBtn" is accepted and simply gets no listener. The lambda holds a
    // plain this, which suits a button that is a child of the window it closes.
    void Awake() override {
        if (engine::Transform* close = transform()->Find("CloseBtn"))
            close->gameObject()->GetComponent<engine::ui::Button>()->onClick.AddListener([this] { Close(); });
    }
};

void ClosableTemplate(engine::GameObject& root, int order, bool closeShown) {
    UI::WindowBuilder::MakeWindowRoot(root, order, true);
    // The component is added before the button exists, so its lookup succeeds only if Awake runs
    // after the template has been completed.
    root.AddComponent<ClosableUI>();
    UI::WindowBuilder::TextButton("CloseBtn", root.transform(), {400, 800}, {100, 100}, "X")
        ->gameObject()
        ->SetActive(closeShown);
}

class UIMgrBackTest : public UIMgrTest {
protected:
    UIMgrBackTest() {
        for (auto [name, order, shown] :
             {std::tuple{"ShopUI", 110, true}, {"RewardUI", 60, true}, {"StoryUI", 90, false}})
            engine::Resources::RegisterTemplate(
                std::string("UI/") + name,
                [order = order, shown = shown](engine::GameObject& r) { ClosableTemplate(r, order, shown); });
    }
    // Press and release happen in separate frames, each followed by a tick, so the manager sees
    // one press per call and the next call counts as a new one.
    void PressEscape() {
        engine::Input::KeyDown(engine::KeyCode::Escape);
        harness.Step();
        manager.Tick();
        engine::Input::KeyUp(engine::KeyCode::Escape);
        harness.Step();
        manager.Tick();
    }
    // Closed records can stay in the list until a tick, so they are filtered out. Names come in
    // list order, oldest first.
    std::vector<std::string> OpenNames() const {
        std::vector<std::string> names;
        for (const auto& window : manager.windows())
            if (window->IsOpened()) names.push_back(window->Name());
        return names;
    }
};

TEST_F(UIMgrBackTest, EscapeClosesOnlyTheWindowOnTopThroughItsCloseButton) {
    manager.Open("MainUI");
    manager.Open("ShopUI");
    manager.Open("RewardUI"); // opened from the shop: on top of it
    // RewardUI's template order of 60 is below the shop's 110, but it was opened later and is on
    // top, so it alone closes.
    PressEscape();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"MainUI", "ShopUI"}));
    // A hidden close button blocks Escape instead of passing it on, so the shop below stays open
    // too.
    manager.Open("StoryUI"); // its close button is hidden: Escape leaves it and what lies below
    PressEscape();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"MainUI", "ShopUI", "StoryUI"}));
    manager.Close("StoryUI");
    PressEscape();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"MainUI"}));
    PressEscape(); // a window without a close button stays
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"MainUI"}));
}

} // namespace
} // namespace Game

namespace Game {
namespace {

// Each entry pairs a registration function with some of the paths it must provide. Nothing is
// unregistered in between, so a path is looked up only after its own function has run, and a
// failure prints the path that is absent.
TEST(UIMgrTemplates, TheBootAndEachLowerFloorRegisterTheirOwnScreens) {
    engine::testing::TestEngine harness;
    Game::Testing::LoaderModules loaders;
    UIMgr manager;
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> floors = {
        {&GameScenes::RegisterWindowFrameTemplates, {"UI/GameTipsUI", "UI/RewardCollectUI", "UI/SettingUI"}},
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
