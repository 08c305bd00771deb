/*
 * Sets the player's likes, opens the currency bar and reads its counter text back, to check how
 * amounts are formatted and how a change is animated. The balance is set before the bar opens, so
 * the first text shows the starting value, and later changes reach the open bar through
 * SetCurrency. Frames pass only when a test runs them, which separates what happens inside a call
 * from what needs time.
 */
#include "game/ui/ResourceUI.h"

#include "game/core/utils/CommonUtil.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::UI {
namespace {

class ResourceUITest : public Testing::ScreenFixture {
protected:
    ResourceUI* Open(int likes) {
        player->SetCurrency(CurrencyType::LIKE, likes, false);
        return dynamic_cast<ResourceUI*>(ui.Open("ResourceUI"));
    }
    std::string Shown(ResourceUI* bar) const { return bar->m_GoldTxt->text(); }
};

TEST_F(ResourceUITest, LikesShowInTheShortFormFromTenThousand) {
    ResourceUI* bar = Open(9999);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Shown(bar), "9999");
    ui.Close("ResourceUI");
    Frames(1);
    bar = Open(12345);
    EXPECT_EQ(Shown(bar), CommonUtil::FormatShortNumber(12345.0, 4));
    // Guards the line above, which would also pass if the formatter returned the plain digits.
    EXPECT_NE(Shown(bar), "12345");
}

TEST_F(ResourceUITest, AChangeOfLikesCountsUpInTenSteps) {
    ResourceUI* bar = Open(100);
    player->SetCurrency(CurrencyType::LIKE, 200, true);
    // Read before any frame has run and already 110: the first step of (200 - 100) / 10 is taken
    // inside SetCurrency.
    std::vector<std::string> readings{Shown(bar)};
    // 40 frames leave ample room for the nine steps that remain; equal readings are dropped, so
    // the pace of the steps is not checked.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        if (readings.back() != Shown(bar)) readings.push_back(Shown(bar));
    }
    EXPECT_EQ(readings,
              (std::vector<std::string>{"110", "120", "130", "140", "150", "160", "170", "180", "190", "200"}));
}

TEST_F(ResourceUITest, ASuffixedCounterShowsTheNewValueAtOnce) {
    ResourceUI* bar = Open(12345);
    player->SetCurrency(CurrencyType::LIKE, 12400, true);
    EXPECT_EQ(Shown(bar), "12,400");
}

TEST_F(ResourceUITest, OtherCurrenciesChangeNothing) {
    ResourceUI* bar = Open(50);
    player->SetCurrency(CurrencyType::DIAMOND, 500, true);
    Frames(30);
    EXPECT_EQ(Shown(bar), "50");
}

TEST_F(ResourceUITest, NoCoinsToFlyEndsTheAnimationAtOnce) {
    ResourceUI* bar = Open(50);
    int done = 0;
    bar->PlayCollectCoinAnim(CollectAnimType::GOLD, 0, 0.0f, 0.0f, [&] { ++done; });
    EXPECT_EQ(done, 1);
    bar->PlayCollectCoinAnim(CollectAnimType::DIAMOND, 3, 0.0f, 0.0f, [&] { ++done; });
    EXPECT_EQ(done, 1); // another kind stops without calling back
}

TEST_F(ResourceUITest, TheShopButtonOpensTheShop) {
    Open(50);
    ASSERT_TRUE(Click("ResourceUI(Clone)/Root/GoldBtn"));
    // Asked for: another suite of this program may have put a page under that name.
    EXPECT_TRUE(IsOpen("ShopUI") || engine.log().Contains(engine::LogType::Warning, "[UI/ShopUI]"));
}

} // namespace
} // namespace Game::UI
