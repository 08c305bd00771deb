#include "tests/e2e/windows/CrawlFixture.h"

#include <cstdio>

namespace Game::Testing {
namespace {

// A player with everything open on the home screen: each main-screen button the probe shows on
// top is crawled one window deep and one more, the menu's pages with them.
// The main-screen buttons are shared out over kShards cases (each its own boot) to keep each short.
class WindowCrawlTest : public CrawlFixture, public ::testing::WithParamInterface<int> {
protected:
    // The main-screen buttons that leave the home: the start buttons and the replay.
    bool Leaves(const engine::ui::Button& button) const {
        const UI::MainUI& main = *Main();
        for (const engine::GameObject* root : {main.startRoot.get(), main.nextRoot.get()})
            if (engine::testing::ScreenProbe::IsWithin(button.gameObject(), *root)) return true;
        return &button == main.replayBtn.get() || &button == main.ShowModelBtn.get();
    }
};

constexpr int kShards = 8;

TEST_P(WindowCrawlTest, EveryWindowAMainScreenButtonOpensLiesOnTopReadsWholeAndLeadsBack) {
    EnterHomeWithEverythingOpen();
    // The buttons by their place among the main screen's, which a home entered again lays out alike.
    const auto all = [] { return Main()->gameObject()->GetComponentsInChildren<engine::ui::Button>(); };
    std::vector<std::size_t> shown, buttons;
    for (std::size_t at = 0; at < all().size(); ++at)
        if (all()[at]->IsInteractable() && !Leaves(*all()[at]) &&
            screen.probe().FindPointerTarget(*all()[at]->gameObject()))
            shown.push_back(at);
    ASSERT_GT(shown.size(), 10u);
    for (std::size_t at = GetParam(); at < shown.size(); at += kShards) buttons.push_back(shown[at]);
    int crawled = 0;
    for (const std::size_t at : buttons) {
        engine::ui::Button& button = *all().at(at);
        const std::string name = button.gameObject()->name;
        if (!screen.probe().FindPointerTarget(*button.gameObject())) {
            ADD_FAILURE() << button.gameObject()->name << " is no longer shown on top";
            continue;
        }
        ++crawled;
        Visit(*Main(), button, 2);
        if (lostHome_) {
            lostHome_ = false;
            ComeHome();
        }
        ASSERT_EQ(Windows().TopWindow(), Main()) << "after " << name;
    }
    std::printf("crawl: %d of %zu main-screen buttons tapped (share %d of %d), %d windows opened, %d closed by "
                "their way back, %d left with the home, %d menu pages\n",
                crawled, shown.size(), GetParam() + 1, kShards, opened, closed, abandoned, pages);
    EXPECT_EQ(closed + abandoned, opened);
}

INSTANTIATE_TEST_SUITE_P(Shares, WindowCrawlTest, ::testing::Range(0, kShards));

} // namespace
} // namespace Game::Testing
