/*
 * Samples the static Random draws and the SystemRandom generator many times to check their bounds,
 * then repeats seeds to check that sequences match. Other tests install lambdas as sources, so
 * that exact results can be asserted instead of ranges. The installed sources are static state
 * shared between tests, which is why the fixture clears them after each one.
 */
#include "engine/core/Random.h"
#include "engine/core/SystemRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Enough that missing one of ten equally likely values is practically impossible, and that the
// mean of unit draws strays from 0.5 by about 0.002, well within the 0.02 allowed below.
constexpr int draws = 20000;

class RandomTest : public ::testing::Test {
protected:
    // An empty function removes a source. One test's int source captures a local by reference, so
    // it must not stay installed once that test returns.
    void TearDown() override {
        Random::SetIntSource({});
        Random::SetValueSource({});
        SystemRandom::SetSeedSource({});
    }
};

TEST_F(RandomTest, IntRangeExcludesTheUpperBoundAndReachesEveryOtherValue) {
    struct Case {
        int min, max, low, high;
    };
    // The last case has its bounds reversed: the first argument is still included and the second
    // excluded, so (5, 0) gives 1 to 5.
    for (const Case& c : {Case{0, 5, 0, 4}, Case{-3, 2, -3, 1}, Case{1, 2, 1, 1}, Case{5, 0, 1, 5}}) {
        std::set<int> seen;
        for (int i = 0; i < draws; ++i) {
            int drawn = Random::Range(c.min, c.max);
            ASSERT_GE(drawn, c.low) << c.min << ".." << c.max;
            ASSERT_LE(drawn, c.high) << c.min << ".." << c.max;
            seen.insert(drawn);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << c.min << ".." << c.max;
    }
    EXPECT_EQ(Random::Range(7, 7), 7);
}

TEST_F(RandomTest, IntRangeHandlesTheWholeIntSpan) {
    // The distance between these bounds does not fit in an int, so plain signed subtraction would
    // overflow.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(RandomTest, FloatDrawsStayInsideTheirBounds) {
    double sum = 0;
    for (int i = 0; i < draws; ++i) {
        float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        sum += unit;
        float ranged = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 3.0f);
        Vector2 point = Random::insideUnitCircle();
        ASSERT_LE(point.x * point.x + point.y * point.y, 1.0f + 1e-6f);
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.02);
}

TEST_F(RandomTest, SameSeedGivesSameSequence) {
    Random::InitState(1234);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(1234);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);
}

TEST_F(RandomTest, ScriptedSourcesAnswerTheDraws) {
    std::vector<int> bounds;
    Random::SetIntSource([&](int min, int max) {
        bounds = {min, max};
        return max - 1;
    });
    Random::SetValueSource([] { return 1.0f; });
    EXPECT_EQ(Random::Range(3, 9), 8);
    EXPECT_EQ(bounds, (std::vector<int>{3, 9}));
    // The scripted source would answer 3 here, so getting 4 shows that equal bounds return the
    // bound itself.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::value(), 1.0f);
    // Float ranges include their upper bound: -1 + 1 * 3.5 = 2.5.
    EXPECT_EQ(Random::Range(-1.0f, 2.5f), 2.5f);

    Random::SetValueSource([] { return 0.25f; });
    EXPECT_EQ(Random::Range(0.0f, 8.0f), 2.0f);
    Vector2 point = Random::insideUnitCircle();
    // With 0.25 for both draws, a quarter turn gives the direction (0, 1) and the square root of
    // 0.25 gives the radius 0.5.
    EXPECT_NEAR(point.x, 0.0f, 1e-6f);
    EXPECT_NEAR(point.y, 0.5f, 1e-6f);
}

TEST_F(RandomTest, SystemRandomRanges) {
    SystemRandom random(99);
    std::set<int> seen;
    for (int i = 0; i < draws; ++i) {
        int below = random.Next(10);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 10);
        seen.insert(below);
        int between = random.Next(-5, 5);
        ASSERT_GE(between, -5);
        ASSERT_LT(between, 5);
        ASSERT_GE(random.Next(), 0);
        ASSERT_LT(random.Next(), INT_MAX);
        double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(6, 6), 6);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
    EXPECT_THROW(random.Next(3, 2), std::out_of_range);
}

TEST_F(RandomTest, SystemRandomSeedsAreRepeatableAndScriptable) {
    SystemRandom a(7), b(7);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(a.Next(), b.Next());

    SystemRandom::SetSeedSource([] { return 7; });
    // Without a seed argument the constructor asks the seed source, so this generator matches one
    // seeded with 7.
    SystemRandom fresh;
    SystemRandom seeded(7);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(fresh.NextDouble(), seeded.NextDouble());
}

} // namespace
} // namespace engine
