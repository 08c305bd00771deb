/*
 * Follows rewards from AddReward through the flight of their icons to the climbing counter and the
 * delayed close of the window, and checks the curve helpers and the separate cost icon as well.
 * Where the counter matters, a test grants the currency first and adds the reward second, because
 * the counter starts at the balance minus the reward and climbs back as icons land. Time moves
 * only through Frames and RunUntil, at 60 frames a second, so the delays can be checked to within
 * a few frames.
 */
#include "game/ui/RewardCollectUI.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/ui/CostItemUI.h"
#include "tests/game/ui/ScreenFixture.h"

#include <glm/geometric.hpp>

namespace Game::UI {
namespace {

class RewardCollectUITest : public Testing::ScreenFixture {
protected:
    RewardCollectUI* OpenCollect() { return static_cast<RewardCollectUI*>(ui.Open("RewardCollectUI")); }
    static std::string Shown(RewardCollectUI* window, ItemType kind) {
        return window->counters.at(kind)->valueText->text();
    }
};

TEST_F(RewardCollectUITest, DiamondsFlyInFiveIconsCountUpAndTheWindowClosesASecondAfterTheLastLanding) {
    player->SetCurrency(CurrencyType::DIAMOND, 112, false); // granted before the flight
    engine::Random::SetValueSource([] { return 0.5f; });    // equal flights land on successive frames
    RewardCollectUI* window = OpenCollect();
    ASSERT_NE(window, nullptr);
    int closed = 0;
    window->AddReward(ItemType::DIAMOND, 12, nullptr, [&] { ++closed; });
    EXPECT_EQ(Shown(window, ItemType::DIAMOND), "100"); // balance minus the reward
    EXPECT_EQ(window->counters.at(ItemType::DIAMOND)->count, 5);
    Frames(6);
    ASSERT_EQ(window->flyingIcons.size(), 5u); // one per frame
    for (const auto& icon : window->flyingIcons) {
        // The 12 diamonds are split evenly, 12 / 5 = 2.4 an icon, so an amount need not be whole.
        EXPECT_FLOAT_EQ(icon->amount, 2.4f);
        EXPECT_EQ(icon->iconImg->sprite->name, "ui_diamond");
    }

    std::vector<std::string> readings;
    const double landed = RunUntil(
        [&] {
            const std::string now = Shown(window, ItemType::DIAMOND);
            // The text is read before the test for an empty list, so the value set by the last
            // landing is recorded before the loop ends.
            if (readings.empty() || readings.back() != now) readings.push_back(now);
            return window->flyingIcons.empty();
        },
        3.0);
    // RunUntil gives -1 when the icons are still flying after 3 seconds, so this also fails on a
    // timeout.
    ASSERT_GT(landed, 1.2); // 0.5 s burst and at least 0.8 s of flight
    // The running totals are 102.4, 104.8, 107.2, 109.6 and 112, shown with the fraction cut off,
    // not rounded: 104.8 reads 104.
    EXPECT_EQ(readings, (std::vector<std::string>{"100", "102", "104", "107", "109", "112"}));

    // Timing starts once the last icon has gone, so it measures the closing delay alone; 0.05 s is
    // three frames.
    const double shut = RunUntil([&] { return !IsOpen("RewardCollectUI"); }, 2.0);
    EXPECT_NEAR(shut, 1.0, 0.05);
    EXPECT_EQ(closed, 1); // the close callback runs when the window goes
    // The source is set through a static call and does not belong to the fixture, so it is cleared
    // here to keep the constant 0.5 out of later tests.
    engine::Random::SetValueSource({});
}

TEST_F(RewardCollectUITest, AnIconLandsOnItsCounter) {
    player->SetCurrency(CurrencyType::KEY, 1, false);
    RewardCollectUI* window = OpenCollect();
    window->AddReward(ItemType::KEY, 1, nullptr, nullptr);
    Frames(2);
    ASSERT_EQ(window->flyingIcons.size(), 1u);
    // This reference is separate from the entry in flyingIcons, so it can still be asked about the
    // icon after the landing; it tests false once the icon is destroyed.
    engine::Ref<RewardItemUI> icon = window->flyingIcons.front();
    const engine::Vector3 target = window->counters.at(ItemType::KEY)->coinImage->transform()->position();
    engine::Vector3 last{0.0f};
    RunUntil(
        [&] {
            // The check must come before the position is read, since a destroyed icon has none.
            // The variable then keeps the position from the last frame in which the icon lived.
            if (!icon) return true;
            last = icon->transform()->position();
            return false;
        },
        3.0);
    EXPECT_FALSE(icon);                            // destroyed on arrival
    EXPECT_LT(glm::distance(last, target), 60.0f); // its last frame was close to the counter
    EXPECT_EQ(Shown(window, ItemType::KEY), "1");
}

TEST_F(RewardCollectUITest, SmallRewardsFlyOneIconPerUnitAndReuseTheCounter) {
    player->SetCurrency(CurrencyType::KEY, 3, false);
    RewardCollectUI* window = OpenCollect();
    window->AddReward(ItemType::KEY, 3, nullptr, nullptr);
    Frames(5);
    ASSERT_EQ(window->flyingIcons.size(), 3u);
    // Three keys make three icons of 1 each, while the 12 diamonds above share five icons.
    EXPECT_FLOAT_EQ(window->flyingIcons[0]->amount, 1.0f);
    // The address is kept to prove later that a second reward of the same kind uses this very
    // counter and does not build another.
    CurrencyRoot* counter = window->counters.at(ItemType::KEY).get();
    EXPECT_EQ(counter->valueText->text(), "0");
    RunUntil([&] { return window->flyingIcons.empty(); }, 3.0);
    EXPECT_EQ(counter->valueText->text(), "3");

    Frames(30); // half a second later another key reward arrives
    player->SetCurrency(CurrencyType::KEY, 5, false);
    window->AddReward(ItemType::KEY, 2, nullptr, nullptr);
    EXPECT_EQ(window->counters.at(ItemType::KEY).get(), counter);
    EXPECT_EQ(window->counters.size(), 1u);
    // Together with the 30 frames above this is 1.5 s after the last landing, past the 1 s closing
    // delay, so the window would be gone had the old close stayed in force.
    Frames(60); // the delayed close of the first reward was cancelled
    EXPECT_TRUE(IsOpen("RewardCollectUI"));
    RunUntil([&] { return window->flyingIcons.empty(); }, 3.0);
    EXPECT_EQ(counter->valueText->text(), "5");
}

TEST_F(RewardCollectUITest, KindsWithoutACurrencyEndTheirFlyAtOnce) {
    for (ItemType kind : {ItemType::SET, ItemType::EXP, ItemType::BP_COIN}) {
        RewardCollectUI* window = OpenCollect();
        window->AddReward(kind, 3, nullptr, nullptr);
        // No frame has run since AddReward, so the fly must end inside that call; the close still
        // takes its usual second.
        EXPECT_TRUE(window->flyEnded);
        EXPECT_TRUE(window->counters.empty());
        EXPECT_NEAR(RunUntil([&] { return !IsOpen("RewardCollectUI"); }, 2.0), 1.0, 0.05);
        Frames(1);
    }
}

TEST_F(RewardCollectUITest, ATreasureBoxBlocksInputAndEndsItsFlyAfterATenthOfASecond) {
    RewardCollectUI* window = OpenCollect();
    window->AddReward(ItemType::TREASURE_BOX, 3, nullptr, nullptr);
    EXPECT_TRUE(window->blockObj->activeSelf());
    ASSERT_TRUE(window->pendingBox.has_value());
    EXPECT_EQ(window->pendingBox->count, 3);
    EXPECT_FALSE(window->flyEnded);
    const double ended = RunUntil([&] { return window->flyEnded; }, 1.0);
    // 0.1 s is six frames, and the tolerance allows two frames either way.
    EXPECT_NEAR(ended, 0.1, 0.04);
    // The second before closing counts from the end of the fly, not from AddReward.
    EXPECT_NEAR(RunUntil([&] { return !IsOpen("RewardCollectUI"); }, 2.0), 1.0, 0.05);
}

TEST_F(RewardCollectUITest, GivenACountOfZeroTheWindowClosesASecondLater) {
    RewardCollectUI* window = OpenCollect();
    ASSERT_NE(window, nullptr);
    int closed = 0;
    // A count of zero makes no icon whose landing could start the close, yet the window must still
    // shut and run its callback exactly once.
    window->AddReward(ItemType::LIKE, 0, nullptr, [&] { ++closed; });
    EXPECT_TRUE(window->flyingIcons.empty());
    const double shut = RunUntil([&] { return !IsOpen("RewardCollectUI"); }, 3.0);
    EXPECT_NEAR(shut, 1.0, 0.05);
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardCollectUITest, BezierPathHoldsTenPointsEndingAtTheTarget) {
    const engine::Vector3 p0(0, 0, 0), p1(5, 10, 0), p2(10, 0, 0);
    const auto path = RewardItemUI::Bezier2Path(p0, p1, p2);
    // Entry i lies at t = (i + 1) / 10, so the path leaves out the start point and entry 9, at t =
    // 1, is exactly the target.
    EXPECT_EQ(path[0], RewardItemUI::Bezier2(p0, p1, p2, 0.1f));
    EXPECT_EQ(path[9], p2);
    // At t = 0.5 the middle point weighs 2 * 0.5 * 0.5 = 0.5, and 0.5 * 10 = 5.
    EXPECT_FLOAT_EQ(RewardItemUI::Bezier2(p0, p1, p2, 0.5f).y, 5.0f);
    EXPECT_EQ(RewardItemUI::Bezier3(p0, p1, p1, p2, 1.0f), p2);
    // With the middle point given twice, each copy weighs 3 * 0.125 = 0.375, so y is 0.75 * 10 =
    // 7.5.
    EXPECT_FLOAT_EQ(RewardItemUI::Bezier3(p0, p1, p1, p2, 0.5f).y, 7.5f);
}

TEST_F(RewardCollectUITest, ACostIconFliesOutThenToItsTargetAndRunsItsCallback) {
    engine::GameObject* target = engine::GameObject::Create("StartButton");
    target->transform()->SetPosition({300, -500, 0});
    const auto* asset = engine::Resources::Load<engine::GameObject>("UI/CostItemUI");
    auto* cost = engine::Instantiate(asset, nullptr)->GetComponent<CostItemUI>();
    engine::Ref<CostItemUI> alive = cost;
    int ended = 0;
    cost->Init(ItemType::POWER, {0, 100, 0}, target->transform(), [&] { ++ended; });
    EXPECT_TRUE(cost->powerObj->activeSelf());
    EXPECT_FALSE(cost->wTaskScoreObj->activeSelf());
    Frames(15); // 0.25 s: at the burst point
    EXPECT_LT(glm::distance(cost->transform()->position(), engine::Vector3(0, 100, 0)), 1.0f);
    Frames(24); // half of the 0.8 s second leg, flown at even speed: half way to the target
    // The way from (0, 100) to (300, -500) is about 671 long and takes 48 frames, hence 14 a
    // frame; 24 frames end at the midpoint (150, -200).
    EXPECT_LT(glm::distance(cost->transform()->position(), engine::Vector3(150, -200, 0)), 15.0f); // one frame moves 14
    Frames(21);
    // 60 frames, or 1 s, have run; the two legs take 0.25 + 0.8 = 1.05 s, which is 63 frames, so
    // the callback is due within the next six.
    EXPECT_EQ(ended, 0);
    Frames(6);
    EXPECT_EQ(ended, 1);
    // The callback runs before the icon is gone, so one more frame passes before its reference is
    // tested.
    Frames(1);
    EXPECT_FALSE(alive);
}

} // namespace
} // namespace Game::UI
