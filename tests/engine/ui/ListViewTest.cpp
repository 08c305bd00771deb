/*
 * Exercises a virtualised list that keeps row objects only for the indices near the viewport and
 * reuses them while scrolling. Build makes the scroll view and the row template, then Init gives
 * the list its count, margins and a provider that fills rows on request. The tests jump, drag,
 * snap and resize, then check which indices have a row, how many rows exist and where they sit.
 * Content is anchored to the top, so its anchoredPosition.y grows as the list scrolls towards
 * later rows.
 */
#include "UiFixture.h"

#include "engine/ui/LoopListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

class ListViewTest : public UiFixture {
protected:
    // A 600-unit-tall viewport with a content rect and an inactive "Row" template of height 100.
    void Build() {
        auto* view = MakeRect("List", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 600});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0, 1});
        scroll->content = content;
        // The provider asks for new rows by this object's name, so the two strings must stay the
        // same.
        auto* row = MakeRect("Row", content, {0, 1}, {0, 1}, {0, 0}, {400, 100});
        row->gameObject()->AddComponent<LoopListViewItem>();
        row->gameObject()->AddComponent<Text>();
        row->gameObject()->SetActive(false);
        list = view->gameObject()->AddComponent<LoopListView>();
    }
    // Starts the list with the current estimate as default row size, so a test that wants another
    // estimate must set it first.
    void Init(int count) {
        LoopListViewInitParam param;
        param.distanceForNew0 = param.distanceForNew1 = 100;
        // The recycle distance is larger than the creation distance, so a row just made at the
        // margin is not dropped again by a small movement.
        param.distanceForRecycle0 = param.distanceForRecycle1 = 200;
        param.itemDefaultSize = estimate;
        list->InitListView(
            count,
            [this](LoopListView& view, int index) {
                // Counts how often the list asks for a row, which shows whether a refresh really
                // went back to the provider.
                ++provided;
                LoopListViewItem* item = view.NewListViewItem("Row");
                item->GetComponent<Text>()->SetText("row " + std::to_string(index));
                return item;
            },
            param);
    }
    // A missing item gives an empty string, so a comparison fails with a message instead of
    // dereferencing null.
    static std::string TextOf(LoopListViewItem* item) { return item ? item->GetComponent<Text>()->text() : ""; }

    ScrollRect* scroll = nullptr;
    LoopListView* list = nullptr;
    int provided = 0;
    float estimate = 100.0f;
};

TEST_F(ListViewTest, TenThousandItemsKeepOnlyTheVisibleOnesAndMarginsAlive) {
    Build();
    Init(10000);
    // 600 visible + 100 creation margin below: rows 0..6.
    EXPECT_EQ(list->shownItemCount(), 7);
    EXPECT_EQ(TextOf(list->GetShownItemByIndex(0)), "row 0");
    EXPECT_EQ(scroll->content->rect().height, 10000 * 100.0f);

    const int bound = 6 + 1 + 1 + 2 + 2; // visible, partial, creation margins, recycle slack
    for (int target : {50, 5000, 9999, 3, 7777}) {
        SCOPED_TRACE(target);
        list->MovePanelToItemIndex(target);
        harness.Step();
        // The viewport holds six rows, so the furthest the list can scroll puts row 9994 at the
        // top, with 9999 as the last one below. The other targets are under that limit and stay as
        // they are.
        ASSERT_NE(list->GetShownItemByItemIndex(std::min(target, 9994)), nullptr);
        EXPECT_LE(list->shownItemCount(), bound);
        // Checks rows created as well as rows shown: after long jumps in both directions there are
        // still at most 12, so rows are being reused.
        EXPECT_LE(list->createdItemCount(), bound);
    }
    EXPECT_EQ(TextOf(list->GetShownItemByItemIndex(7777)), "row 7777");
    EXPECT_EQ(list->GetShownItemByItemIndex(0), nullptr);
    // Shown items sit at their index's place.
    Rect view = ScreenRectOf(list);
    EXPECT_NEAR(ScreenRectOf(list->GetShownItemByItemIndex(7777)).yMax(), view.yMax(), 0.5f);
}

TEST_F(ListViewTest, MovingToAnIndexSettlesWhenEstimatesWereWrong) {
    Build();
    // Rows are really 100 tall, so positions worked out from 20 are far off until the rows have
    // been made and measured.
    estimate = 20.0f;
    Init(10000);
    list->MovePanelToItemIndex(9999);
    EXPECT_NE(list->GetShownItemByItemIndex(9999), nullptr);
    list->MovePanelToItemIndex(4000);
    // No step comes before this check: the jump itself has to settle on the real sizes and bring
    // row 4000 to the top.
    EXPECT_NEAR(ScreenRectOf(list->GetShownItemByItemIndex(4000)).yMax(), ScreenRectOf(list).yMax(), 0.5f);
}

TEST_F(ListViewTest, DraggingScrollsAndRecyclesRows) {
    Build();
    Init(100);
    Vector2 start(540, 960);
    Input::PointerDown(0, start);
    harness.Step();
    for (int i = 1; i <= 10; ++i) {
        Input::PointerMove(0, start + Vector2(0, 50.0f * i)); // drag up 500 units: content moves up
        harness.Step();
    }
    Input::PointerUp(0, start + Vector2(0, 500));
    harness.Step();
    // The finger moves 500 units, but the check asks only for more than 400, so a little of the
    // drag may pass without scrolling.
    EXPECT_GT(scroll->content->anchoredPosition().y, 400.0f);
    // At an offset above 400, row 0 ends more than 300 units above the viewport, beyond the
    // recycle distance of 200. Row 9 begins at 900, and the viewport reaches past 1000.
    EXPECT_EQ(list->GetShownItemByItemIndex(0), nullptr); // recycled
    EXPECT_NE(list->GetShownItemByItemIndex(9), nullptr);
    EXPECT_LE(list->createdItemCount(), 12);

    // Ends any movement left over from the drag, which would otherwise change the position being
    // compared.
    scroll->StopMovement();
    list->SetScrollEnabled(false);
    float before = scroll->content->anchoredPosition().y;
    Input::PointerDown(0, start);
    for (int i = 1; i <= 5; ++i) Input::PointerMove(0, start + Vector2(0, 50.0f * i));
    Input::PointerUp(0, start + Vector2(0, 250));
    harness.Step(3);
    EXPECT_EQ(scroll->content->anchoredPosition().y, before);
}

TEST_F(ListViewTest, CountChangesRefreshesSizesAndSnapping) {
    Build();
    Init(3);
    // Three rows do not fill the viewport, so the count sets the limit here and not the margins.
    EXPECT_EQ(list->shownItemCount(), 3);
    list->SetListItemCount(0);
    EXPECT_EQ(list->shownItemCount(), 0);
    list->SetListItemCount(50);
    EXPECT_EQ(list->shownItemCount(), 7);

    int before = provided;
    list->RefreshAllShownItem();
    EXPECT_EQ(provided - before, 7);

    // An item that grows pushes the next one down.
    auto* first = list->GetShownItemByItemIndex(0);
    first->rectTransform()->SetSizeDelta({400, 250});
    // Reports the new height of row 0 to the list, after which row 1 has to start at 250 instead
    // of 100.
    list->OnItemSizeChanged(0);
    EXPECT_NEAR(ScreenRectOf(list->GetShownItemByItemIndex(1)).yMax(), ScreenRectOf(first).yMin(), 0.01f);

    list->SetSnapTargetItemIndex(20);
    EXPECT_TRUE(list->isSnapping());
    harness.Step(120);
    EXPECT_FALSE(list->isSnapping());
    EXPECT_NEAR(ScreenRectOf(list->GetShownItemByItemIndex(20)).yMax(), ScreenRectOf(list).yMax(), 0.5f);

    list->SetSnapTargetItemIndex(40);
    // Two steps are meant to leave the snap unfinished, so that StopSnap has a movement to halt;
    // the position must then stay exactly the same.
    harness.Step(2);
    list->StopSnap();
    float stopped = scroll->content->anchoredPosition().y;
    harness.Step(10);
    EXPECT_EQ(scroll->content->anchoredPosition().y, stopped);
}

TEST_F(ListViewTest, ElasticScrollSpringsBackAndClampedStops) {
    Build();
    Init(10);
    Vector2 start(540, 960);
    Input::PointerDown(0, start);
    // The moves are queued together and handled in a single step. The content is already at its
    // top, so pulling down takes its y below 0.
    for (int i = 1; i <= 4; ++i) Input::PointerMove(0, start - Vector2(0, 100.0f * i)); // pull down past the top
    harness.Step();
    EXPECT_LT(scroll->content->anchoredPosition().y, -20.0f);
    Input::PointerUp(0, start - Vector2(0, 400));
    harness.Step(120);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 0.0f, 0.5f);

    // The same pull with clamping must leave the content at 0 while the finger is still down, with
    // no overshoot to spring back from.
    scroll->movementType = MovementType::Clamped;
    Input::PointerDown(0, start);
    for (int i = 1; i <= 4; ++i) Input::PointerMove(0, start - Vector2(0, 100.0f * i));
    harness.Step();
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 0.0f, 0.01f);
    Input::PointerUp(0, start);
    harness.Step();
}

} // namespace
} // namespace uitest
