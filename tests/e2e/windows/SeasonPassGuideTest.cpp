#include "tests/e2e/windows/CrawlFixture.h"

#include "game/activities/SeasonBattlePassActivity.h"
#include "game/activities/SeasonBattlePassUI.h"
#include "game/save/BattlePassData.h"
#include "game/tasks/DialogueUI.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/GuideUI.h"

namespace Game::Testing {
namespace {

// A player with everything open but the season pass's guides opens the pass from its main-screen
// button: its story, the start points the story's guide moves in, the hand on the first claim and
// the help page, all tapped where the probe shows them.
class SeasonPassGuideTest : public CrawlFixture {
protected:
    SeasonPassGuideTest() { readStories = false; }
    static GuideMgr& Guide() { return *GuideMgr::Instance(); }
    static UI::DialogueUI* Dialogue() { return Windows().FindWindow<UI::DialogueUI>("DialogueUI"); }
    static bool Finished(int guide) { return PlayerMgr::Instance()->IsGuideFinished(guide); }
};

TEST_F(SeasonPassGuideTest, TheStoryAndGuides23To25FillTheStartPointsAsThePlayerTapsThem) {
    EnterHomeWithEverythingOpen({SeasonBattlePassUI::kPointGuide, SeasonBattlePassUI::kClaimGuide, 25});
    BattlePassData& record = *SeasonBattlePassActivity::SeasonRecord();
    ASSERT_EQ(record.getExp, 25);
    ASSERT_FALSE(Guide().IsGuideShowing()) << "guide " << Guide().CurrentGuideId << " shows at home";
    ASSERT_TRUE(play().Tap(*Main()->seasonBpButton->gameObject()));
    auto* pass = Windows().FindWindow<SeasonBattlePassUI>("SeasonBattlePassUI");
    ASSERT_NE(pass, nullptr);

    // The story opens over the pass and is read by taps; its end starts the points.
    ASSERT_TRUE(StepUntil([] { return Dialogue() && Dialogue()->typingDone; }, 5.0)) << "no story on the pass";
    EXPECT_EQ(Windows().TopWindow(), Dialogue()) << "the story lies below " << NameOf(Windows().TopWindow());
    EXPECT_EQ(record.getExp, 25) << "the points wait for the story";
    for (int tap = 0; tap < 20 && Dialogue(); ++tap) {
        ASSERT_TRUE(TapStory(play()));
        engine.Step();
    }
    ASSERT_EQ(Dialogue(), nullptr);
    readStories = true; // later stories are read on the way
    ASSERT_TRUE(StepUntil([&] { return !pass->addingExp && record.getExp == 0; }, 20.0)) << "the points never filled";
    EXPECT_TRUE(Finished(SeasonBattlePassUI::kPointGuide));
    EXPECT_GT(record.level * 100 + record.exp, 0);

    // Guide 24's hand lies on the first claim; its tap shows the reward, which closes.
    ASSERT_TRUE(StepUntil([] { return Guide().IsGuideShowing(); }, 5.0)) << "no claim guide";
    EXPECT_EQ(Guide().CurrentGuideId, SeasonBattlePassUI::kClaimGuide);
    engine::Transform* claim = Guide().target.get(); // lifted above the guide's mask
    ASSERT_NE(claim, nullptr);
    const std::vector<UIObject*> before = Shown();
    ASSERT_TRUE(play().Tap(*claim->gameObject())) << "the hand blocks the claim";
    Settle();
    EXPECT_TRUE(Finished(SeasonBattlePassUI::kClaimGuide));
    UIObject* reward = Highest(NewSince(before));
    ASSERT_NE(reward, nullptr) << "the claim shows no reward";
    EXPECT_TRUE(IsRewardWindow(*reward)) << NameOf(reward);
    CheckWindow(*reward, before);
    Leave(engine::Ref<UIObject>(reward), before);

    // Guide 25 opens the help page, which its close leaves.
    ASSERT_TRUE(StepUntil([&] { return pass->helpCloseBtn->gameObject()->activeInHierarchy(); }, 5.0)) << "no help";
    EXPECT_TRUE(Finished(25));
    Settle();
    ASSERT_TRUE(play().Tap(*pass->helpCloseBtn->gameObject()));
    Settle();
    EXPECT_EQ(Windows().TopWindow(), pass);
    EXPECT_FALSE(Guide().IsGuideShowing());
    EXPECT_EQ(record.getExp, 0);
}

} // namespace
} // namespace Game::Testing
