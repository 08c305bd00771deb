/*
 * Covers the window that shows a theme's set and sells it for coins, or sends the player to the
 * activity that grants it. Open brings up the window for a set id, and the tests press its buttons
 * by calling the handlers. The results are read from the player's currencies and open sets, from
 * the windows asked for and from the recorded analytics calls. Currencies are set after the window
 * has opened and before the buy button is pressed, so the purchase has to use the balance of that
 * moment.
 */
#include "game/activities/ActivityMgr.h"
#include "game/collection/CheckThemeModelUI.h"
#include "game/collection/ThemeCameraOpt.h"
#include "game/core/LocalizationMgr.h"
#include "game/shop/FillingCoinUI.h"
#include "game/ui/GameTipsUI.h"
#include "tests/game/activities/RunningActivities.h"
#include "tests/game/collection/ThemeFixture.h"

namespace Game::Testing {
namespace {

using Check = UI::CheckThemeModelUI;

class CheckThemeModelTest : public ThemeFixture {
protected:
    // Looks the window up by its type, and the result is null if it did not open, which is why the
    // callers test it first.
    Check* Open(int setId) {
        Windows().Open("CheckThemeModelUI", setId);
        return Windows().FindWindow<Check>();
    }
    static bool Owns(int setId) {
        const auto& sets = Player().GetPlayerData()->openSets;
        return std::find(sets.begin(), sets.end(), setId) != sets.end();
    }
    // The text is empty both when no tips window is open and when it has no text field.
    std::string TipsText() {
        auto* tips = Windows().FindWindow<UI::GameTipsUI>();
        return tips && tips->tipsTxt ? tips->tipsTxt->text() : "";
    }
};

TEST_F(CheckThemeModelTest, ExactlyThePriceBuysTheSetAtOnce) {
    Check* check = Open(2003); // 27 pieces
    ASSERT_NE(check, nullptr);
    // Two coins a piece: 27 pieces cost 54.
    EXPECT_EQ(check->price(), 54);
    EXPECT_EQ(check->diamondPriceTxt->text(), "54");
    EXPECT_EQ(check->descTxt->text(), Check::kNotObtained);
    EXPECT_TRUE(check->buyBtnObj->activeSelf());
    EXPECT_FALSE(check->activityGetItBtnObj->activeSelf());
    engine.Step(3);
    EXPECT_NE(check->box(), nullptr);

    // Exactly the price is held, so the purchase must go through without the exchange window and
    // leave 0.
    Player().SetCurrency(CurrencyType::COIN, 54, false);
    check->OnBuyBtnClick();
    EXPECT_EQ(Player().GetCurrency(CurrencyType::COIN), 0);
    EXPECT_TRUE(Owns(2003));
    EXPECT_TRUE(Asked("GetNewSetUI"));
    engine.Step();
    EXPECT_EQ(Windows().FindWindow<Check>(), nullptr);
}

TEST_F(CheckThemeModelTest, AShortfallIsExchangedAndReportsTheCoinsHeld) {
    Check* check = Open(2003);
    ASSERT_NE(check, nullptr);
    // With 20 coins against a price of 54, the exchange has to offer the missing 34. The 100
    // diamonds are enough to pay for it.
    Player().SetCurrency(CurrencyType::COIN, 20, false);
    Player().SetCurrency(CurrencyType::DIAMOND, 100, false);
    check->OnBuyBtnClick();
    auto* exchange = Windows().FindWindow<UI::FillingCoinUI>();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->amountText->text(), "34");
    EXPECT_FALSE(Owns(2003));
    // Confirming the exchange also completes the purchase, without a second press of the buy
    // button.
    exchange->OnOkBtnClick();
    EXPECT_TRUE(Owns(2003));
    // The number reported is the 20 coins the player held, not the price of 54.
    EXPECT_GE(IndexOf("AnalyticsMgr.ReportEvent brick_consume_gold type=2 number=20"), 0);
    EXPECT_GE(IndexOf("AnalyticsMgr.ReportEvent brick_open_ui_gold type=1 P_number=1"), 0);
}

TEST_F(CheckThemeModelTest, TooFewDiamondsLeadToTheBestOfferAndGrantNothing) {
    Check* check = Open(2003);
    ASSERT_NE(check, nullptr);
    Player().SetCurrency(CurrencyType::COIN, 0, false);
    // One diamond does not cover the 54 missing coins. It must still be there at the end, as a
    // refused exchange takes nothing.
    Player().SetCurrency(CurrencyType::DIAMOND, 1, false);
    check->OnBuyBtnClick();
    auto* exchange = Windows().FindWindow<UI::FillingCoinUI>();
    ASSERT_NE(exchange, nullptr);
    exchange->OnOkBtnClick();
    engine.StepSeconds(1.6);
    EXPECT_TRUE(Asked("GameTipsUI")); // "Purchase_diamond_tips", then the best diamond offer
    EXPECT_EQ(Windows().FindWindow<UI::FillingCoinUI>(), nullptr);
    EXPECT_FALSE(Owns(2003));
    EXPECT_EQ(Player().GetDiamonds(), 1);
}

TEST_F(CheckThemeModelTest, AnActivityThemesSetIsSoughtInItsActivity) {
    Check* check = Open(5001); // theme 5: the battle pass of BattlePassInfo row 1
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->buyBtnObj->activeSelf());
    EXPECT_TRUE(check->activityGetItBtnObj->activeSelf());
    check->OnActivityGetBtnClick();
    EXPECT_EQ(TipsText(), LocalizationMgr::GetText("Collection_active_tips1")); // not running
    // Closes the tip of the first press, so it does not stay open over the second one.
    Windows().Close("GameTipsUI");
    engine.Step();

    // The same button now leads to the activity: the window to open is passed along in the
    // arguments of the scene switch.
    RunActivities(*TableMgr::Instance(), {ActivityType::BattlePass});
    check->OnActivityGetBtnClick();
    engine.StepSeconds(3.0); // the curtain, then home again with the window to open
    ASSERT_NE(SceneLoadMgr::Instance()->CurrentLogic()->SwitchArgs(), nullptr);
    EXPECT_EQ(SceneLoadMgr::Instance()->CurrentLogic()->SwitchArgs()->windowName, "SeasonBattlePassUI");
}

TEST_F(CheckThemeModelTest, TheGetButtonOfTheThemeSceneOpensItAndClosingLetsTheSceneTurn) {
    Own(1001, 2, true);
    UI::ThemeSceneRoot* root = EnterTheme(ThemeSceneMode::Normal, 2);
    ASSERT_NE(root, nullptr);
    // The get buttons hang under the second child of the model root, and the first of them belongs
    // to set 1004.
    engine::Transform* buttons = root->modelRoot->GetChild(1)->Find("Button");
    ASSERT_GT(buttons->childCount(), 0);
    auto* get = buttons->GetChild(0)->Find("ModelBtn")->GetComponent<engine::ui::Button>();
    get->onClick.Invoke();
    Check* check = Windows().FindWindow<Check>();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->setId(), 1004);
    auto* control = engine::FindObjectOfType<UI::ThemeCameraOpt>();
    // The scene's camera control is off while the window is open, so a drag in the window does not
    // turn the scene behind it. Closing has to switch it on again.
    EXPECT_FALSE(control->enabled());
    check->OnCloseBtnClick();
    EXPECT_TRUE(control->enabled());
}

} // namespace
} // namespace Game::Testing
