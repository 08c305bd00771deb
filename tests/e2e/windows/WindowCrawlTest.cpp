#include "tests/e2e/windows/CrawlFixture.h"

#include <cstdio>

namespace Game::Testing {
namespace {

// A player with everything open on the home screen: each main-screen button the probe shows on
// top is crawled one window deep and one more, the menu's pages with them.
class WindowCrawlTest : public CrawlFixture {
protected:
    // The main-screen buttons that leave the home: the start buttons and the replay.
    bool Leaves(const engine::ui::Button& button) const {
        const UI::MainUI& main = *Main();
        for (const engine::GameObject* root : {main.startRoot.get(), main.nextRoot.get()})
            if (engine::testing::ScreenProbe::IsWithin(button.gameObject(), *root)) return true;
        return &button == main.replayBtn.get() || &button == main.ShowModelBtn.get();
    }
};

TEST_F(WindowCrawlTest, EveryWindowAMainScreenButtonOpensLiesOnTopReadsWholeAndLeadsBack) {
    EnterHomeWithEverythingOpen();
    // The buttons by their place among the main screen's, which a home entered again lays out alike.
    const auto all = [] { return Main()->gameObject()->GetComponentsInChildren<engine::ui::Button>(); };
    std::vector<std::size_t> buttons;
    for (std::size_t at = 0; at < all().size(); ++at)
        if (all()[at]->IsInteractable() && !Leaves(*all()[at]) &&
            screen.probe().FindPointerTarget(*all()[at]->gameObject()))
            buttons.push_back(at);
    ASSERT_GT(buttons.size(), 10u);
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
    std::printf("crawl: %d main-screen buttons tapped, %d windows opened, %d closed by their way back, "
                "%d menu pages\n",
                crawled, opened, closed, pages);
    EXPECT_EQ(closed, opened);
}

} // namespace
} // namespace Game::Testing
