/*
 * Checks a chance that grows with the number of attempts: attempt n succeeds with n times a
 * constant, chosen so that the overall rate equals the nominal chance. The first tests check the
 * constant and the attempt by which success is certain. The later fixture replaces the engine's
 * integer source with fixed draws, so that single rolls can be predicted.
 */
#include "game/core/random/PseudoRandomChance.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(PseudoRandomChanceTest, ConstantAndMaxAttemptsForKnownChances) {
    struct Case {
        float p;
        double constant;
        double tolerance;
        int maxAttempts;
    };
    // The attempt limit is the first n for which n times the constant reaches 1: for 0.25, 1 /
    // 0.08474 is about 11.8, giving 12; for 0.5, 1 / 0.3021 is about 3.3, giving 4.
    const Case cases[] = {
        {0.25f, 0.08474, 1e-5, 12},
        {0.5f, 0.30210, 1e-5, 4},
        {0.1f, 0.014746, 1e-6, 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        const double constant = PseudoRandomChance::ConstantFor(c.p);
        EXPECT_NEAR(constant, c.constant, c.tolerance);
        EXPECT_NEAR(PseudoRandomChance::RateOf(constant), c.p, 1e-6);
        EXPECT_EQ(PseudoRandomChance::MaxAttempts(c.p), c.maxAttempts);
    }
}

TEST(PseudoRandomChanceTest, CertainChanceStopsJustBelowOne) {
    const double constant = PseudoRandomChance::ConstantFor(1.0);
    EXPECT_LT(constant, 1.0);
    EXPECT_GT(constant, 0.99);
    // One times the constant stays just under 1, so certainty comes with the second attempt.
    EXPECT_EQ(PseudoRandomChance::MaxAttempts(1.0f), 2);
}

TEST(PseudoRandomChanceTest, RollWithoutChanceNeverSucceeds) {
    // Even a high attempt number can't lift a zero or negative chance.
    EXPECT_FALSE(PseudoRandomChance::Roll(1000, 0.0f));
    EXPECT_FALSE(PseudoRandomChance::Roll(1000, -0.5f));
}

} // namespace
} // namespace Game

#include "engine/core/Random.h"

namespace Game {
namespace {

class ScriptedRandom : public ::testing::Test {
protected:
    // The source is shared by the whole process and its lambda captures this fixture, so it must
    // be removed before the fixture is destroyed.
    void TearDown() override { engine::Random::SetIntSource({}); }
    // Makes every integer draw return the given number and notes the range that was asked for.
    void Script(int draw) {
        engine::Random::SetIntSource([this, draw](int lo, int hi) {
            ranges.emplace_back(lo, hi);
            return draw;
        });
    }
    std::vector<std::pair<int, int>> ranges;
};

TEST_F(ScriptedRandom, RollComparesDrawAgainstGrowingChance) {
    const double constant = PseudoRandomChance::ConstantFor(0.25); // about 0.0847
    struct Case {
        int draw;
        int attempt;
        bool success;
    };
    const Case cases[] = {
        {847, 1, true},    // 0.0847 <= c
        {848, 1, false},   // just above c
        {1694, 2, true},   // 0.1694 <= 2c
        {9999, 11, false}, // 11c is about 0.932
        {9999, 12, true},  // 12c >= 1: certain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attempt);
        // Checks the table against the formula first, so a wrong row fails here and not as an
        // error in Roll.
        ASSERT_EQ(c.draw / 10000.0 <= constant * c.attempt, c.success);
        Script(c.draw);
        EXPECT_EQ(PseudoRandomChance::Roll(c.attempt, 0.25f), c.success);
    }
    // A range of 1 to 10000 matches the division by 10000 in the check above.
    EXPECT_EQ(ranges.back(), std::make_pair(1, 10000));
}

} // namespace
} // namespace Game
