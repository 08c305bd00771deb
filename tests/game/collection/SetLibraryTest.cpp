/*
 * Drives the set library, its cells and the set box window with sets chosen by the test. The
 * fixture boots the game and then empties the player's sets; a test adds its own, opens the
 * library through the home window or builds a lone cell, and checks lists, labels and the
 * resulting save data. Engine steps stand between an action and its check where closing a window
 * or loading art needs further frames.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/activities/CardBoxItemUI.h"
#include "game/activities/CardBoxMgr.h"
#include "game/collection/SetBoxUI.h"
#include "game/collection/SetItemUI.h"
#include "game/collection/SetLibraryUI.h"
#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/window/GameHintUI.h"
#include "game/shop/FillingCoinUI.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MainUI.h"
#include "tests/game/collection/ThemeFixture.h"

#include <vector>

namespace Game::Testing {
namespace {

using Library = UI::SetLibraryUI;

// The player owns exactly the sets the test gives, each with its times and built parts.
class SetLibraryTest : public ThemeFixture {
protected:
    // The boot has to come first, since it provides the player data cleared here. Clearing both
    // containers lets the tests compare whole page lists, with no sets left over from the boot.
    void SetUp() override {
        ThemeFixture::SetUp();
        Player().GetPlayerData()->openSets.clear();
        Player().GetPlayerData()->stageDatas.Clear();
    }
    // Owns the set, obtained `day` days into 2026 and finished on `finishDay` (0: not finished).
    static void OwnAt(int setId, int parts, int day, int finishDay = 0) {
        // Own opens the set, which supplies the stage record that takes the times below.
        Own(setId, parts, finishDay > 0);
        StageData* stage = Player().GetStageData(setId);
        stage->getTime = engine::DateTime(2026, 1, day);
        if (finishDay > 0) stage->finishTime = engine::DateTime(2026, 1, finishDay);
    }
    // Uses the same path as a click on the home window's button. Returns null if either window is
    // missing, and the tests assert on that before going on.
    Library* Open() {
        auto* main = Windows().FindWindow<UI::MainUI>();
        if (!main) return nullptr;
        main->OnLibraryBtnClick();
        return Windows().FindWindow<Library>();
    }
    // Keeps the order of the list, so a comparison checks the sorting as well as the contents.
    static std::vector<int> Ids(const std::vector<const Model_TableItem*>& models) {
        std::vector<int> ids;
        for (const Model_TableItem* model : models) ids.push_back(model->id);
        return ids;
    }
    static const Model_TableItem& Model(int id) { return *TableMgr::Instance()->modelTable.GetItemByID(id); }
    // Makes a cell without the library around it. One frame passes before the component is handed
    // out.
    UI::SetItemUI* Cell() {
        engine::GameObject* object = engine::GameObject::Create("Cell");
        UI::SetItemUI::BuildTemplate(*object);
        engine.Step();
        return object->GetComponent<UI::SetItemUI>();
    }
};

TEST_F(SetLibraryTest, PagesHoldBuildingAndFinishedSetsNewestFirst) {
    OwnAt(1001, 1, 1);
    OwnAt(1002, 3, 2, 5);
    OwnAt(1003, 2, 3);
    OwnAt(1004, 3, 4, 6);
    Player().GetPlayerData()->openSets.push_back(999999); // no Model row: left out
    Library* library = Open();
    ASSERT_NE(library, nullptr);
    // Sets 1003 and 1001 were obtained on days 3 and 1, sets 1004 and 1002 on days 4 and 2. The
    // finish days 6 and 5 would give page 1 the same order.
    EXPECT_EQ(Ids(library->page(0)), (std::vector<int>{1003, 1001}));
    EXPECT_EQ(Ids(library->page(1)), (std::vector<int>{1004, 1002}));
    EXPECT_EQ(library->currentPage(), 0);
    EXPECT_EQ(library->countTxt->text(), "2");
    EXPECT_TRUE(library->pageObjList[0]->activeSelf());
    EXPECT_FALSE(library->pageObjList[1]->activeSelf());
    // The button of the page that is not shown is scaled down.
    EXPECT_FLOAT_EQ(library->pageBtnList[1]->transform()->localScale().x, 0.8f);

    library->ShowPageSet(0); // shown already
    EXPECT_EQ(library->currentPage(), 0);
    library->pageBtnList[1]->onClick.Invoke();
    EXPECT_EQ(library->currentPage(), 1);
    EXPECT_EQ(Ids(library->shownSets()), (std::vector<int>{1004, 1002}));
    EXPECT_TRUE(library->pageObjList[1]->activeSelf());
}

TEST_F(SetLibraryTest, SortCyclesItsTypesAndOrderFlipsEachComparison) {
    // One part built of 2 (1001, 1003) and of 3 (2001).
    OwnAt(1001, 1, 1);
    OwnAt(1003, 1, 3);
    OwnAt(2001, 1, 2);
    Library* library = Open();
    ASSERT_NE(library, nullptr);
    struct Case {
        void (Library::*press)();
        Library::SortType type;
        bool toggle;
        std::vector<int> page0;
    };
    // The steps share one window, so each starts from the state the previous one left and their
    // order matters. A sort press moves to the next type and keeps the toggle; an order press
    // flips the toggle and keeps the type. By time, the days 3, 2 and 1 give 1003, 2001, 1001, and
    // the flip reverses them.
    const std::vector<Case> cases = {
        {&Library::OnSortBtnClick, Library::SortType::GetTime, false, {1003, 2001, 1001}},
        {&Library::OnOrderBtnClick, Library::SortType::GetTime, true, {1001, 2001, 1003}},
        {&Library::OnSortBtnClick, Library::SortType::Theme, true, {1001, 1003, 2001}},
        {&Library::OnOrderBtnClick, Library::SortType::Theme, false, {2001, 1003, 1001}},
        // Lower rate first; the tie of 1001 and 1003 by later obtained first.
        {&Library::OnSortBtnClick, Library::SortType::FinishRate, false, {2001, 1003, 1001}},
        // Higher rate first; the tie falls to the finish times, none here, so its order is open.
        {&Library::OnOrderBtnClick, Library::SortType::FinishRate, true, {}},
    };
    for (const Case& step : cases) {
        (library->*step.press)();
        SCOPED_TRACE(Library::SortName(step.type));
        EXPECT_EQ(library->sortType(), step.type);
        EXPECT_EQ(library->orderToggle(), step.toggle);
        EXPECT_EQ(library->sortTypeTxt->text(), Library::SortName(step.type));
        EXPECT_EQ(library->orderUpObj->activeSelf(), step.toggle);
        EXPECT_EQ(library->orderDownObj->activeSelf(), !step.toggle);
        // An empty list marks a step whose full order is not fixed.
        if (!step.page0.empty()) {
            EXPECT_EQ(Ids(library->shownSets()), step.page0);
        }
    }
    // After the last step 2001 has the lowest rate, 1/3 against 1/2, so it comes last whichever
    // way the tie falls.
    EXPECT_EQ(library->shownSets().back()->id, 2001);
}

TEST_F(SetLibraryTest, ACellShowsItsStateAndThePriceOfASetNotOwned) {
    OwnAt(1001, 1, 1);
    OwnAt(1002, 3, 2, 5);
    UI::SetItemUI* cell = Cell();
    // One of two parts is built, which gives the 50% below. Init returns true here, but false for
    // the repeat, the finished set and the set not owned.
    EXPECT_TRUE(cell->Init(Model(1001)));
    EXPECT_TRUE(cell->IsCanPlay());
    EXPECT_EQ(cell->rateTxt->text(), "50%");
    EXPECT_TRUE(cell->newIcon->activeSelf());
    EXPECT_FALSE(cell->costRoot->activeSelf());
    EXPECT_FALSE(cell->Init(Model(1001))); // the same row again changes nothing

    EXPECT_FALSE(cell->Init(Model(1002)));
    EXPECT_FALSE(cell->IsCanPlay());
    EXPECT_TRUE(cell->finishIcon->activeSelf());
    EXPECT_FLOAT_EQ(cell->cupImg->fillAmount(), 1.0f);

    EXPECT_FALSE(cell->Init(Model(2003))); // not owned, 27 pieces
    // 54 coins for 27 pieces is 2 a piece. The two purchase tests below rely on this price.
    EXPECT_EQ(cell->price(), 54);
    EXPECT_EQ(cell->costTxt->text(), "54");
    EXPECT_TRUE(cell->costRoot->activeSelf());
    EXPECT_FALSE(cell->rateTxt->gameObject()->activeSelf());
}

TEST_F(SetLibraryTest, LateBoxArtOfAPreviousModelIsDropped) {
    UI::SetItemUI* cell = Cell();
    cell->Init(Model(1001));
    engine.Step(3);
    ASSERT_NE(cell->boxInstance(), nullptr);
    EXPECT_EQ(cell->boxInstance()->name, "UIPexoBox1001(Clone)");
    cell->Init(Model(1002));
    // Imitates a load that ends after the cell has moved on: the object carries the name for 1001
    // while the cell already shows 1002.
    engine::GameObject* late = engine::GameObject::Create("UIPexoBox1001(Clone)", cell->boxRoot->transform());
    cell->OnBoxLoaded(late);
    // Gives the art of 1002 time to arrive, so the last check shows that the late object neither
    // took its place nor kept it out.
    engine.Step(3);
    ASSERT_NE(cell->boxInstance(), nullptr);
    EXPECT_EQ(cell->boxInstance()->name, "UIPexoBox1002(Clone)");
}

TEST_F(SetLibraryTest, BuyingWithEnoughCoinsGrantsTheSetAndOpensTheReveal) {
    UI::SetItemUI* cell = Cell();
    cell->Init(Model(2003));
    // 60 coins cover the price of 54 and leave 6, so the click buys directly.
    Player().SetCurrency(CurrencyType::COIN, 60, false);
    cell->OnClick();
    EXPECT_EQ(Player().GetCurrency(CurrencyType::COIN), 6);
    const auto& owned = Player().GetPlayerData()->openSets;
    EXPECT_NE(std::find(owned.begin(), owned.end(), 2003), owned.end());
    // Asked accepts an open window or the warning logged for its name, so either one proves the
    // request.
    EXPECT_TRUE(Asked("GetNewSetUI"));
}

TEST_F(SetLibraryTest, AShortfallGoesThroughTheExchangeAndGrantsOnlyWhenPaid) {
    UI::SetItemUI* cell = Cell();
    cell->Init(Model(2003)); // 54 coins
    // 54 - 20 leaves 34 coins to fill. 34 / 10 rounds up to 4 diamonds, so 6 of the 10 remain.
    Player().SetCurrency(CurrencyType::COIN, 20, false);
    Player().SetCurrency(CurrencyType::DIAMOND, 10, false);
    cell->OnClick();
    auto* exchange = Windows().FindWindow<UI::FillingCoinUI>();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->amountText->text(), "34");
    EXPECT_EQ(exchange->costText->text(), "4"); // 10 coins a diamond, rounded up
    // Opening the exchange must neither spend coins nor create the set's record; both wait for the
    // confirmation.
    EXPECT_EQ(Player().GetCurrency(CurrencyType::COIN), 20);
    EXPECT_EQ(Player().GetStageData(2003), nullptr);

    exchange->OnOkBtnClick();
    EXPECT_EQ(Player().GetCurrency(CurrencyType::DIAMOND), 6);
    // The surplus from rounding is not credited: 4 diamonds would match 40 coins, yet just the
    // missing 34 are added, and 20 + 34 - 54 = 0.
    EXPECT_EQ(Player().GetCurrency(CurrencyType::COIN), 0);
    EXPECT_NE(Player().GetStageData(2003), nullptr);
    // The number reported is the 20 coins the player already held, not the full price.
    EXPECT_GE(IndexOf("AnalyticsMgr.ReportEvent brick_consume_gold type=1 number=20"), 0);
}

TEST_F(SetLibraryTest, WithEverySetFinishedTheHintLeadsToTheMenu) {
    // The one owned set is finished, so no set is left to build and opening the library brings up
    // the hint.
    OwnAt(1002, 3, 2, 5);
    Library* library = Open();
    ASSERT_NE(library, nullptr);
    auto* hint = Windows().FindWindow<UI::GameHintUI>();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->OnClick);
    hint->OnClick();
    // The window is gone after the next step, so the lookup has to wait for it.
    engine.Step();
    EXPECT_EQ(Windows().FindWindow<Library>(), nullptr);
    EXPECT_TRUE(Asked("MenuUI"));
}

TEST_F(SetLibraryTest, TappingAnOwnedCellSwitchesTheHomeSet) {
    OwnAt(1001, 1, 1);
    OwnAt(1003, 1, 2);
    Library* library = Open();
    ASSERT_NE(library, nullptr);
    engine.Step(2);
    UI::SetItemUI* cell = nullptr;
    // Finds the cell by its model id, because its position depends on the sorting. A cell without
    // a row is skipped before its id is read.
    for (UI::SetItemUI* shown : library->gameObject()->GetComponentsInChildren<UI::SetItemUI>())
        if (shown->modelRow() && shown->modelRow()->id == 1001) cell = shown;
    ASSERT_NE(cell, nullptr);
    cell->OnClick();
    EXPECT_EQ(Player().GetPlayerData()->curSetID, 1001);
    engine.StepSeconds(1.0); // the closing animation
    EXPECT_EQ(Windows().FindWindow<Library>(), nullptr);
}

// Box type 2 collects (3 of level 1's 5 cards), type 3 has no set left to win, type 1 has no record.
TEST_F(SetLibraryTest, TheSetBoxWindowListsHeldBoxesFirstAndLeadsBackToTheLibrary) {
    Library* library = Open();
    ASSERT_NE(library, nullptr);
    // 3 of 5 cards give the text "3/5" and the fill of 0.6 checked below.
    Player().GetOrCreateCardBoxData(2)->cardBoxHaveCount = 3;
    Player().GetOrCreateCardBoxData(3);
    // Follows a set to its model and returns the model's tag. A missing row at either step gives
    // 0, so such a set does not match tag 2 below.
    const auto tagOf = [](int setId) {
        const Set_TableItem* set = TableMgr::Instance()->setTable.GetItemByID(setId);
        const Model_TableItem* model = set ? TableMgr::Instance()->modelTable.GetItemByID(set->model) : nullptr;
        return model ? model->tag : 0;
    };
    CardBoxMgr* boxes = CardBoxMgr::Instance();
    // With just the sets of tag 2 obtainable, tag 3 counts as exhausted and tag 2 does not. The
    // list has to be ready before the window opens and picks its tile states.
    boxes->obtainableSetIds.clear();
    for (const Set_TableItem* set : TableMgr::Instance()->setTable.Items())
        if (tagOf(set->id) == 2) boxes->obtainableSetIds.push_back(set->id);
    ASSERT_TRUE(boxes->IsTagExhausted(3));
    ASSERT_FALSE(boxes->IsTagExhausted(2));

    library->OnSetBoxBtnClick();
    auto* window = Windows().FindWindow<UI::SetBoxUI>();
    ASSERT_NE(window, nullptr);
    // The library is hidden, not closed: the same pointer is used again once the box window is
    // gone.
    EXPECT_FALSE(library->gameObject()->activeSelf());
    ASSERT_EQ(window->boxItemList.size(), 3u);
    // The list is in type order, index 0 for type 1. The order on screen is the sibling index
    // checked below: collecting, finished, locked.
    const UI::CardBoxItemUI& locked = *window->boxItemList[0];
    const UI::CardBoxItemUI& collecting = *window->boxItemList[1];
    const UI::CardBoxItemUI& finished = *window->boxItemList[2];
    EXPECT_EQ(locked.tileState, UI::CardBoxItemUI::Locked);
    EXPECT_TRUE(locked.lockRoot->activeSelf());
    EXPECT_EQ(collecting.tileState, UI::CardBoxItemUI::Collecting);
    EXPECT_EQ(collecting.countText->text(), "3/5");
    EXPECT_FLOAT_EQ(collecting.boxCountImage->fillAmount(), 0.6f);
    EXPECT_EQ(finished.tileState, UI::CardBoxItemUI::Finished);
    EXPECT_TRUE(finished.finishRoot->activeSelf());
    EXPECT_FALSE(finished.countRoot->activeSelf());
    EXPECT_EQ(collecting.transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(finished.transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(locked.transform()->GetSiblingIndex(), 2);

    window->OnCloseBtnClick();
    engine.Step();
    EXPECT_EQ(Windows().FindWindow<UI::SetBoxUI>(), nullptr);
    EXPECT_TRUE(library->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Testing
