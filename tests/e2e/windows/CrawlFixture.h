#pragma once

#include "tests/e2e/StoryTaps.h"
#include "tests/game/ScreenPlay.h"
#include "tests/game/core/boot/BootFixture.h"
#include "tests/game/ui/WindowLint.h"

#include "engine/core/Screen.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectGeometry.h"
#include "game/activities/ActivityMgr.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/core/CallLog.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/types/ModuleId.h"
#include "game/core/window/UIMgr.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/profile/AvatarMenuUI.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/Guide_TableItem.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MainLogicScene.h"
#include "game/ui/MainUI.h"
#include "game/ui/MenuUI.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Game::Testing {

// The whole game from boot on a 540x960 screen drawn through OpenGL, crawled with the screen
// probe: a button is tapped where the probe shows it on top, and every window the tap opens must
// take the taps above its opener, show a picture that is no flat sheet (left in the build folder
// as crawl/Suite.Test-N-Name.png), log no error, read whole (WindowLint) and give a visible close, back or
// continue button that leads back to the screen before. A tap that grants a reward must show a
// reward window. Windows that open by themselves on the way back are checked and left the same
// way. Skipped without an EGL device.
class CrawlFixture : public BootFixture {
protected:
    // A picture whose most common colour covers more of the screen than this is a flat sheet.
    static constexpr double kFlatShare = 0.97;
    // Guides are numbered up to this.
    static constexpr int kGuideIds = 110;

    void SetUp() override {
        engine::Screen::SetResolution(540, 960, false);
        if (!screen.available()) GTEST_SKIP() << "no EGL device for the screen probe: " << screen.error();
        std::string error;
        auto backend = engine::gl::GlRenderBackend::CreateOffscreen(&error);
        if (!backend) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
        engine::RenderSystem::SetBackend(std::move(backend));
        debugButtons_ = UI::MainUI::HasDebugButtons();
        UI::MainUI::SetDebugButtons(false); // the same screen in every build type
        std::filesystem::create_directories("crawl");
        // Inside the periods of every activity of the schedule, away from a day's turn.
        engine.SetClock(engine::DateTime(2026, 1, 10, 12, 0, 0, engine::DateTimeKind::Utc).Ticks());
    }
    void TearDown() override {
        UI::MainUI::SetDebugButtons(debugButtons_);
        engine::RenderSystem::SetBackend(nullptr);
        BootFixture::TearDown();
    }

    engine::testing::PlayThrough& play() { return screen.play(); }
    static UIMgr& Windows() { return *UIMgr::Instance(); }
    static UI::MainUI* Main() { return Windows().FindWindow<UI::MainUI>("MainUI"); }
    static bool AtHome() {
        auto* scenes = SceneLoadMgr::Instance();
        return !scenes->IsSwitching() && dynamic_cast<MainLogicScene*>(scenes->CurrentLogic()) != nullptr;
    }
    static std::string NameOf(const UIObject* window) {
        return window && window->Window() ? window->Window()->Name() : "nothing";
    }

    // Boots to the home and comes home again as a player past the tutorial (every guide but
    // `guidesLeft` finished, the ad choice answered) with every module and feature open, every
    // activity running and diamonds to spend; the pop-ups of the arrival are checked and left.
    void EnterHomeWithEverythingOpen(const std::set<int>& guidesLeft = {}) {
        Boot(true);
        ASSERT_TRUE(StepUntil([] { return AtHome() && Main(); }, 30.0)) << "no home";
        PlayerMgr& player = *PlayerMgr::Instance();
        std::set<int> guides; // the table's and those the game starts by number
        for (const Guide_TableItem* row : TableMgr::Instance()->guideTable.Items()) guides.insert(row->ID);
        for (int id = 1; id <= kGuideIds; ++id) guides.insert(id);
        for (const int id : guides)
            if (!guidesLeft.contains(id)) player.FinishGuide(id);
        for (int id = static_cast<int>(ModuleId::Task); id < static_cast<int>(ModuleId::AllEnd); ++id)
            player.OpenModule(static_cast<ModuleId>(id));
        UserDataManager& store = *UserDataManager::Instance();
        store.SetStatInt(StatKey::PartFinish, 12, StoreCategory::Statistics);
        // The ad-choice question was answered on an earlier visit.
        store.SetInt(AdsConditionMgr::kActiveShowAdChoiceKey, 1, false, StoreCategory::CheckInAndMovedKeys);
        store.SetInt(AdsConditionMgr::kAdChoiceKey, 1, false, StoreCategory::CheckInAndMovedKeys);
        player.SetCurrency(CurrencyType::DIAMOND, 5000, false);
        ActivityMgr::Instance()->RefreshActivityStates();
        for (const ActivityType kind :
             {ActivityType::BattlePass, ActivityType::Spin, ActivityType::ModelTrip, ActivityType::DailyActivity})
            EXPECT_TRUE(ActivityMgr::Instance()->IsActivityRunning(kind)) << static_cast<int>(kind);
        ComeHome();
    }
    // Enters the home scene again; the arrival's pop-ups are checked and left.
    void ComeHome() {
        SceneLoadMgr::Instance()->EnterHomeScene(0, nullptr, false);
        ASSERT_TRUE(StepUntil([] { return AtHome() && Main(); }, 30.0)) << "not home again";
        ASSERT_TRUE(StepUntil([] { return Main()->startBtn->gameObject()->activeInHierarchy(); }, 10.0));
        Settle();
        CloseArrivals({Main()});
        ASSERT_EQ(Windows().TopWindow(), Main());
    }

    // Steps until `done` holds, tapping the story dialogues away as a player reads them (unless
    // `readStories` is off).
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const bool reading = readStories && TapStory(play());
            if (!reading && done()) return true;
            engine.Step();
        }
        return done();
    }
    // Runs frames until the shown windows have stayed the same for a quarter second and their
    // opening animations have run (at least half a second, at most three).
    void Settle() {
        std::vector<UIObject*> last = Shown();
        int still = 0;
        for (int frame = 0; frame < 180 && (frame < 30 || still < 15); ++frame) {
            if (readStories && TapStory(play())) still = 0;
            engine.Step();
            const std::vector<UIObject*> now = Shown();
            still = now == last ? still + 1 : 0;
            last = now;
        }
    }

    // The shown windows of the stack (overlays aside), in opening order.
    static std::vector<UIObject*> Shown() {
        std::vector<UIObject*> shown;
        for (const auto& record : Windows().windows()) {
            UIObject* window = record->IsOpened() ? record->instance() : nullptr;
            if (window && !window->HasClose() && window->gameObject()->activeInHierarchy() &&
                UIMgr::TopLayerOf(*window) < UIMgr::kOverlayOrder)
                shown.push_back(window);
        }
        return shown;
    }
    static std::vector<UIObject*> NewSince(const std::vector<UIObject*>& before) {
        std::vector<UIObject*> added;
        for (UIObject* window : Shown())
            if (std::find(before.begin(), before.end(), window) == before.end()) added.push_back(window);
        return added;
    }
    // The page a menu (the store's or the avatar's) shows below its bar, or none.
    static UIObject* PageOf(const UIObject& window) {
        if (const auto* menu = dynamic_cast<const UI::MenuUI*>(&window)) return menu->pageWindow();
        if (const auto* menu = dynamic_cast<const UI::AvatarMenuUI*>(&window)) return menu->pageWindow();
        return nullptr;
    }
    // The highest drawn of `windows`, or none.
    static UIObject* Highest(const std::vector<UIObject*>& windows) {
        UIObject* top = nullptr;
        for (UIObject* window : windows)
            if (!top || UIMgr::TopLayerOf(*window) >= UIMgr::TopLayerOf(*top)) top = window;
        return top;
    }

    // The shown, interactable buttons of `window` that a tap reaches (the probe finds a point where
    // the pointer hits them), in the window's order.
    std::vector<engine::Ref<engine::ui::Button>> Reachable(const UIObject& window) {
        std::vector<engine::Ref<engine::ui::Button>> found;
        for (engine::ui::Button* button : window.gameObject()->GetComponentsInChildren<engine::ui::Button>())
            if (button->IsInteractable() && screen.probe().FindPointerTarget(*button->gameObject()))
                found.emplace_back(button);
        return found;
    }
    static bool NameStarts(const engine::ui::Button& button, std::initializer_list<const char*> prefixes) {
        std::string name = button.gameObject()->name;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [&](const char* prefix) { return name.starts_with(prefix); });
    }
    static bool IsWayBack(const engine::ui::Button& button) {
        return NameStarts(button, {"close", "back", "cancel", "continue", "exit"}) || CoversScreen(button);
    }
    // A "tap anywhere to go on" area.
    static bool CoversScreen(const engine::ui::Button& button) {
        const engine::Rect area =
            engine::ui::RectGeometry::ScreenRect(*static_cast<const engine::RectTransform*>(button.transform()));
        return area.width >= static_cast<float>(engine::Screen::width()) - 1.0f &&
               area.height >= static_cast<float>(engine::Screen::height()) - 1.0f;
    }
    // The window's visible close, back or continue button, the one Escape presses first.
    engine::ui::Button* WayBack(const UIObject& window) {
        if (engine::ui::Button* back = window.BackButton();
            back && screen.probe().FindPointerTarget(*back->gameObject()))
            return back;
        for (const auto& button : Reachable(window))
            if (IsWayBack(*button)) return button.get();
        return nullptr;
    }
    static bool IsRewardWindow(const UIObject& window) {
        static const std::set<std::string> rewards = {"PlayerGetRewardUI", "RewardCollectUI",     "GetNewSetUI",
                                                      "OpenBoxUI",         "TreasureChestShowUI", "PlayerLvUpRewardUI",
                                                      "FlyBoxUI",          "GetHighQualitytUI",   "ModelRewardUI"};
        return rewards.contains(NameOf(&window));
    }
    static int Grants() {
        const auto& calls = CallLog::calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.starts_with("AnalyticsMgr.ReportProductGain(");
        }));
    }

    // The checks of a window just opened over `below`.
    void CheckWindow(UIObject& window, const std::vector<UIObject*>& below) {
        SCOPED_TRACE("window " + NameOf(&window));
        EXPECT_EQ(Windows().TopWindow(), &window) << "it draws below " << NameOf(Windows().TopWindow());
        ExpectTakesTaps(window, below);
        std::vector<const engine::GameObject*> shown{window.gameObject()};
        if (const UIObject* page = PageOf(window)) shown.push_back(page->gameObject());
        EXPECT_EQ(WindowLint::Check(shown), std::vector<std::string>{});
        ExpectPicture(NameOf(&window)); // last: the window may close itself in the frame it runs
    }
    // Its buttons take the taps: the pointer hits each shown one somewhere (an unreachable one is
    // covered by another window), and none of them lies under a window below.
    void ExpectTakesTaps(const UIObject& window, const std::vector<UIObject*>& below) {
        int reached = 0;
        for (engine::ui::Button* button : window.gameObject()->GetComponentsInChildren<engine::ui::Button>()) {
            if (!button->IsInteractable()) continue;
            const auto* rect = static_cast<const engine::RectTransform*>(button->transform());
            const engine::Vector2 centre = engine::ui::RectGeometry::ScreenCenter(*rect);
            if (screen.probe().FindPointerTarget(*button->gameObject())) {
                ++reached;
                continue;
            }
            const engine::testing::ProbeSample sample = screen.probe().At(centre);
            for (const UIObject* other : below)
                EXPECT_FALSE(engine::testing::ScreenProbe::IsWithin(sample.pointerTarget.get(), *other->gameObject()))
                    << button->gameObject()->name << " lies under " << NameOf(other) << ": "
                    << engine::testing::ScreenProbe::Describe(sample);
        }
        // A window without buttons (a reward flying to its counter) takes no taps.
        EXPECT_TRUE(reached > 0 || !HasButtons(window)) << "the pointer reaches none of its buttons";
    }
    void ExpectPicture(const std::string& name) {
        engine.Step(); // the probe's questions drew nothing on the screen
        const auto picture = engine::ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_NE(picture, nullptr);
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        std::string run = std::string(test.test_suite_name()) + "." + test.name();
        std::replace(run.begin(), run.end(), '/', '-');
        const std::string path = "crawl/" + run + "-" + std::to_string(++pictures_) + "-" + name + ".png";
        const auto png = picture->EncodeToPNG();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        std::map<int, int> colours;
        int most = 0;
        for (int y = 0; y < picture->height(); y += 2)
            for (int x = 0; x < picture->width(); x += 2) {
                const engine::Color32 c = picture->GetPixel32(x, y);
                most = std::max(most, ++colours[(c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4)]);
            }
        const double share = static_cast<double>(most) / ((picture->width() / 2) * (picture->height() / 2));
        EXPECT_LT(share, kFlatShare) << path << " is one flat colour over " << static_cast<int>(share * 100)
                                     << "% of the screen";
    }
    void ExpectNoErrorSince(std::size_t logged) {
        const auto entries = engine.log().entries();
        for (std::size_t at = logged; at < entries.size(); ++at)
            EXPECT_TRUE(entries[at].type != engine::LogType::Error ||
                        entries[at].message.find("Couldn't connect to server") !=
                            std::string::npos) // no content server here
                << "logged: " << entries[at].message;
    }

    // Taps `button` of `opener`; every window the tap opens is checked, crawled `depth` levels
    // deeper and left by its way back.
    void Visit(UIObject& opener, engine::ui::Button& button, int depth) {
        const std::string what = NameOf(&opener) + "/" + button.gameObject()->name;
        SCOPED_TRACE("tap on " + what);
        const std::vector<UIObject*> before = Shown();
        const std::size_t logged = engine.log().entries().size();
        const int grants = Grants();
        if (!play().Tap(*button.gameObject())) return;
        Settle();
        ExpectNoErrorSince(logged);
        if (!AtHome()) {
            std::printf("crawl: %s leaves the home\n", what.c_str());
            lostHome_ = true;
            abandoned += depthOpen_; // the windows on the way are gone with the home scene
            depthOpen_ = 0;
            return;
        }
        const auto rewardShown = [&] {
            const std::vector<UIObject*> added = NewSince(before);
            return std::any_of(added.begin(), added.end(), [](UIObject* w) { return IsRewardWindow(*w); });
        };
        if (Grants() > grants && !rewardShown()) { // a wheel turns before its reward shows
            EXPECT_TRUE(StepUntil(rewardShown, 10.0)) << "it grants a reward and shows no reward window";
            Settle();
        }
        const engine::Ref<UIObject> top(Highest(NewSince(before)));
        if (!top) return;
        ++depthOpen_;
        Enter(top, before, depth);
        if (lostHome_) return;
        --depthOpen_;
        Leave(top, before);
    }
    // Counts, checks and crawls a window opened over the windows `before`.
    void Enter(const engine::Ref<UIObject>& window, const std::vector<UIObject*>& before, int depth) {
        ++opened;
        std::printf("crawl: %*s%s\n", 2 * (2 - depth), "", NameOf(window.get()).c_str());
        CheckWindow(*window, before);
        if (depth > 0 && window) Crawl(*window, depth - 1);
    }
    // Taps each button of `window` the probe shows on top but its way back, and a menu's tabs.
    void Crawl(UIObject& window, int depth) {
        engine::Ref<UIObject> alive(&window);
        if (auto* menu = dynamic_cast<UI::MenuUI*>(&window)) return CrawlMenu(*menu, depth);
        if (auto* menu = dynamic_cast<UI::AvatarMenuUI*>(&window)) return CrawlMenu(*menu, depth);
        for (const auto& button : Reachable(window)) {
            if (lostHome_ || !alive || window.HasClose() || Windows().TopWindow() != &window) return;
            if (!button || IsWayBack(*button) || skip_(*button) ||
                !screen.probe().FindPointerTarget(*button->gameObject()))
                continue;
            Visit(window, *button, depth);
        }
    }
    // Each tab of the menu's bar opens its page below the bar; the page's buttons are crawled.
    template <class Menu>
    void CrawlMenu(Menu& menu, int depth) {
        for (const auto& tab : menu.menuItemList) {
            if (lostHome_ || menu.HasClose()) return;
            auto* tabButton = tab ? tab->template GetComponent<engine::ui::Button>() : nullptr;
            if (!tabButton || !tabButton->gameObject()->activeInHierarchy()) continue;
            SCOPED_TRACE("menu tab " + tab->gameObject()->name);
            const UIObject* previous = menu.pageWindow();
            ASSERT_TRUE(play().Tap(*tabButton->gameObject()));
            Settle();
            UIObject* page = menu.pageWindow();
            ASSERT_NE(page, nullptr);
            if (page != previous || pagesSeen_.insert(NameOf(page)).second) {
                ++pages;
                std::printf("crawl:   page %s\n", NameOf(page).c_str());
            }
            EXPECT_EQ(Windows().TopWindow(), &menu) << "the bar stays above " << NameOf(page);
            EXPECT_EQ(WindowLint::Check({menu.gameObject(), page->gameObject()}), std::vector<std::string>{})
                << NameOf(page);
            ExpectPicture(NameOf(page));
            for (const auto& button : Reachable(*page)) {
                if (lostHome_ || menu.pageWindow() != page || Windows().TopWindow() != &menu) break;
                if (!button || IsWayBack(*button) || skip_(*button) ||
                    !screen.probe().FindPointerTarget(*button->gameObject()))
                    continue;
                Visit(*page, *button, depth);
            }
        }
    }
    // Leaves `window` by its way back; the screen before (`before`) must show again. Windows that
    // open by themselves on the way are checked and left too.
    void Leave(const engine::Ref<UIObject>& window, const std::vector<UIObject*>& before) {
        if (!window || window->HasClose()) {
            ++closed; // it closed itself (a reward that flew to its counter)
            return CloseArrivals(before);
        }
        SCOPED_TRACE("leaving " + NameOf(window.get()));
        const auto gone = [&] { return !window || window->HasClose() || !window->gameObject()->activeInHierarchy(); };
        const std::size_t logged = engine.log().entries().size();
        // A first tap may only finish the window's show; a window without buttons closes itself.
        engine::ui::Button* back = nullptr;
        for (int tap = 0; tap < 3 && !gone(); ++tap) {
            // A window counting its rewards shows its way back when it is done.
            StepUntil([&] { return gone() || WayBack(*window); }, 25.0);
            if (gone() || !(back = WayBack(*window))) break;
            if (play().Tap(*back->gameObject())) Settle();
        }
        ExpectNoErrorSince(logged);
        if (gone()) {
            ++closed;
        } else {
            ADD_FAILURE() << (back ? back->gameObject()->name + " does not close it"
                                   : std::string("no visible close, back or continue button"));
            Windows().Close(NameOf(window.get()));
            Settle();
        }
        CloseArrivals(before);
    }
    static bool HasButtons(const UIObject& window) {
        const auto buttons = window.gameObject()->GetComponentsInChildren<engine::ui::Button>();
        return std::any_of(buttons.begin(), buttons.end(),
                           [](const engine::ui::Button* b) { return b->IsInteractable(); });
    }
    // Windows shown since `before` that no tap of the crawl opened: pop-ups of the screen shown
    // again, a reward after a closed window.
    void CloseArrivals(const std::vector<UIObject*>& before) {
        for (int guard = 0; guard < 8 && !lostHome_; ++guard) {
            std::vector<UIObject*> added = NewSince(before);
            std::erase_if(added, [](UIObject* w) { return NameOf(w) == "MainUI"; }); // the home entered again
            const engine::Ref<UIObject> arrived(Highest(added));
            if (!arrived) return;
            std::printf("crawl: %s opens on the way back\n", NameOf(arrived.get()).c_str());
            Enter(arrived, before, 0);
            Leave(arrived, before);
        }
        ADD_FAILURE() << "windows keep opening on the way back";
    }

    ScreenPlay screen{engine};
    int opened = 0;
    int closed = 0;
    int abandoned = 0; // windows left behind by a tap that leaves the home scene
    int pages = 0;     // menu pages shown (each left by the next tab or the menu's close)
    // Buttons the crawl does not tap (those that clear the save, say).
    std::function<bool(const engine::ui::Button&)> skip_ = [](const engine::ui::Button&) { return false; };
    bool lostHome_ = false;
    bool readStories = true;

private:
    bool debugButtons_ = false;
    int pictures_ = 0;
    int depthOpen_ = 0;
    std::set<std::string> pagesSeen_;
};

} // namespace Game::Testing
