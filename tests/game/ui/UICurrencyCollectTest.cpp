/*
 * Sends bursts of coins from a point to a counter and checks how they are spread over tracks,
 * pooled and reported. Coins are copied from a template image, hidden after landing and taken
 * again by later bursts, so the pool's size tells new coins from reused ones. The completion
 * callback belongs to a burst as a whole and runs once its coins have landed.
 */
#include "game/ui/UICurrencyCollect.h"
#include "engine/core/GameObject.h"
#include "game/core/window/WindowBuilder.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::UI {
namespace {

class UICurrencyCollectTest : public Testing::ScreenFixture {
protected:
    // Everything the component needs is assigned before the single frame at the end, because that
    // frame starts it and hides the template.
    UICurrencyCollectTest() {
        engine::GameObject* bar = engine::GameObject::Create("TopBar");
        WindowBuilder::MakeWindowRoot(*bar, 30, false);
        counter = WindowBuilder::Panel("GoldCounter", bar->transform(), {300, 800}, {80, 80}, engine::Color::white())
                      ->transform();
        collect = bar->AddComponent<UICurrencyCollect>();
        collect->parent = bar->transform();
        collect->templateImage =
            WindowBuilder::Panel("Coin", bar->transform(), {0, 0}, {60, 60}, engine::Color::white());
        collect->timeToCollect = {0.5f, 0.5f};
        Frames(1);
    }
    // Counts the coins in use. Landed ones stay in the pool as inactive objects.
    int ActiveCoins() const {
        int active = 0;
        for (const auto& coin : collect->coinPool) active += coin->gameObject()->activeSelf() ? 1 : 0;
        return active;
    }
    engine::Transform* counter = nullptr;
    UICurrencyCollect* collect = nullptr;
};

// What matters is how far a coin lies along the flight line, not which way, so one behind the
// start still takes the middle track. Coins across the line go to 2 or 0 by side.
TEST_F(UICurrencyCollectTest, ACoinAlongTheFlightTakesTheMiddleTrackAndOneAcrossTakesASide) {
    const engine::Vector2 right{1, 0};
    EXPECT_EQ(UICurrencyCollect::TrackIndex(right, {1, 0}), 1);
    EXPECT_EQ(UICurrencyCollect::TrackIndex(right, {-0.8f, 0.1f}), 1);
    EXPECT_EQ(UICurrencyCollect::TrackIndex(right, {0, 1}), 2);
    EXPECT_EQ(UICurrencyCollect::TrackIndex(right, {0, -1}), 0);
    EXPECT_EQ(UICurrencyCollect::TrackIndex({0, 0}, {0.5f, 0.5f}), 2); // no direction: a side
}

TEST_F(UICurrencyCollectTest, ABurstLandsEveryCoinPulsesTheCounterAndReusesItsCoins) {
    EXPECT_FALSE(collect->templateImage->gameObject()->activeSelf()); // hidden at start
    collect->AddCollectScaleTween(counter);
    ASSERT_TRUE(collect->collectScaleTween);
    int finished = 0;
    const engine::Vector3 end = counter->position();
    collect->BoomToCollectCurrency(UICurrencyCollect::CollectAmount::Little, {540, 960}, {end.x, end.y},
                                   [&] { ++finished; });
    EXPECT_EQ(collect->coinPool.size(), 3u);
    EXPECT_EQ(ActiveCoins(), 3);
    Frames(15);
    EXPECT_EQ(finished, 0);
    // Adding the scale tween does not play it. It starts only when coins arrive.
    EXPECT_FALSE(collect->collectScaleTween->playing());
    Frames(17);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ActiveCoins(), 0); // hidden, never destroyed
    EXPECT_EQ(collect->coinPool.size(), 3u);
    EXPECT_TRUE(collect->collectScaleTween->playing());

    collect->BoomToCollectCurrency(2, {540, 960}, {end.x, end.y}, [&] { ++finished; });
    EXPECT_EQ(collect->coinPool.size(), 3u); // taken from the pool
    // Two of the three pooled coins are still flying, so this burst of six reuses one and adds
    // five, making eight. It also shows that a null callback is accepted.
    collect->BoomToCollectCurrency(UICurrencyCollect::CollectAmount::Some, {540, 960}, {end.x, end.y}, nullptr);
    EXPECT_EQ(collect->coinPool.size(), 8u); // the one free coin, then five new
    Frames(40);
    EXPECT_EQ(finished, 2);
}

// Completion comes from landing coins, so with an amount of 0 the callback does not run, and
// nothing may be made to wait for it.
TEST_F(UICurrencyCollectTest, ABurstOfNoCoinsNeverFinishes) {
    int finished = 0;
    collect->BoomToCollectCurrency(0, {540, 960}, {300, 800}, [&] { ++finished; });
    Frames(60);
    EXPECT_EQ(finished, 0);
}

} // namespace
} // namespace Game::UI
