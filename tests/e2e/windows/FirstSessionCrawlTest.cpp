#include "tests/e2e/windows/CrawlFixture.h"
#include "tests/game/build/BrickDrag.h"

#include "game/build/BuildSceneState.h"
#include "game/build/BuildStageRoot.h"
#include "game/collection/ShowTipsUI.h"
#include "game/tasks/DialogueUI.h"

#include <cstdio>

namespace Game::Testing {
namespace {

// A new player's first session crawled: the welcome story, the tutorial's hand, the build scene's
// story and the first part built by drags, the finish show and the first rewards at home; each
// window on the way is checked as it shows and left as a player leaves it.
class FirstSessionCrawlTest : public CrawlFixture {
protected:
    FirstSessionCrawlTest() { readStories = false; }
    static UI::DialogueUI* Dialogue() { return Windows().FindWindow<UI::DialogueUI>("DialogueUI"); }
    template <class Logic>
    static Logic* Current() {
        auto* scenes = SceneLoadMgr::Instance();
        return scenes->IsSwitching() ? nullptr : dynamic_cast<Logic*>(scenes->CurrentLogic());
    }
    // Checks the story shown over the windows below it and reads it to its end.
    void ReadStory() {
        ASSERT_TRUE(StepUntil([] { return Dialogue() && Dialogue()->typingDone; }, 15.0)) << "no story";
        std::vector<UIObject*> below = Shown();
        below.erase(std::find(below.begin(), below.end(), Dialogue()));
        ++opened;
        CheckWindow(*Dialogue(), below);
        for (int tap = 0; tap < 20 && Dialogue(); ++tap) {
            EXPECT_TRUE(TapStory(play()));
            engine.Step();
        }
        ASSERT_EQ(Dialogue(), nullptr) << "the story does not end";
        ++closed;
    }
    BrickDrag Drags() {
        return BrickDrag(play(), [this](const BrickDrag::Condition& done, double s) { return StepUntil(done, s); });
    }
    // Drags a loose brick onto each place the step's guide shows until the part is finished.
    void BuildFirstPart(BE::BuildStageRoot& stage) {
        engine::Ref<BE::BuildStageRoot> alive(&stage);
        const auto playing = [&] { return alive && !stage.isFinished; };
        for (int guard = 0; guard < 40 && playing(); ++guard) {
            ASSERT_TRUE(StepUntil([&] { return !playing() || (stage.isCanAuto && !stage.isShowPack); }, 10.0));
            if (!playing()) break;
            ASSERT_FALSE(stage.pendingTargets.empty());
            ASSERT_NE(Drags().LooseBrickOnto(stage, *stage.pendingTargets.front()), nullptr);
            StepUntil([&] { return !playing(); }, 1.0);
        }
        ASSERT_FALSE(playing()) << "the part was not finished";
    }
};

TEST_F(FirstSessionCrawlTest, TheStoryTutorialFirstPartAndFirstRewardsShowOnTopAndLeadOn) {
    Boot(true);
    ASSERT_TRUE(StepUntil([] { return Current<MainLogicScene>() && Main() && Dialogue(); }, 30.0))
        << "no welcome story at home";
    ReadStory();

    // The tutorial's hand on the start button; the start leads into the build.
    ASSERT_TRUE(StepUntil([] { return Main()->startBtn->gameObject()->activeInHierarchy(); }, 10.0));
    Settle();
    ASSERT_EQ(Windows().TopWindow(), Main());
    ASSERT_TRUE(play().Tap(*Main()->startBtn->gameObject())) << "the hand blocks the start";

    ASSERT_TRUE(StepUntil([] { return Current<BuildSceneState>() != nullptr; }, 30.0)) << "no build scene";
    engine::Ref<BE::BuildStageRoot> stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
    ASSERT_TRUE(stage);
    ASSERT_TRUE(StepUntil([&] { return stage->bag && stage->bag->isOpening; }, 10.0));
    ASSERT_TRUE(Drags().OpenBag(*stage));
    ReadStory(); // the build's story, then the drag guide
    BuildFirstPart(*stage);

    // Home again: the finish show, then the first rewards, each on top and left.
    readStories = true;
    ASSERT_TRUE(StepUntil([] { return Current<MainLogicScene>() && Main(); }, 60.0)) << "not back home";
    const auto tips = [] { return Windows().FindWindow<UI::ShowTipsUI>("ShowTipsUI"); };
    ASSERT_TRUE(StepUntil([&] { return tips() && tips()->canClose; }, 20.0)) << "no finish show";
    std::vector<UIObject*> below = Shown();
    below.erase(std::find(below.begin(), below.end(), tips()));
    ++opened;
    CheckWindow(*tips(), below);
    Leave(engine::Ref<UIObject>(tips()), below);
    Settle();
    CloseArrivals({Main()});
    EXPECT_EQ(Windows().TopWindow(), Main());
    std::printf("crawl: first session, %d windows opened, %d closed by their way back\n", opened, closed);
    EXPECT_EQ(closed, opened);
}

} // namespace
} // namespace Game::Testing
