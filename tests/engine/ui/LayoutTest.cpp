/*
 * Builds small trees of rects, runs the layout and compares the resulting sizes and screen
 * positions with values worked out by hand. Anchors and canvas scaling come first, then the
 * vertical, horizontal and grid groups, native image size, and layout elements that override other
 * sizes. A change to the tree or to a layout setting is followed by UISystem::UpdateLayout()
 * before the rects are read. Screen y grows upwards here, so stacking downwards means subtracting
 * from yMax.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

class LayoutTest : public UiFixture {};

// Compares field by field with a small tolerance, since scaled rects come from float arithmetic
// and need not match exactly.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(LayoutTest, AnchoredRectsFollowTheScreenAtTwoSizes) {
    // Full-stretch panel with 20 units of margin, a top-right badge and a bottom bar.
    auto* panel = MakeRect("Panel", root, {0, 0}, {1, 1}, {0, 0}, {-40, -40});
    // Anchor and pivot are both the top-right corner, so the offset of -10 is the gap to the
    // panel's corner. At the reference size the left edge is 1080 - 20 - 10 - 100 = 950.
    auto* badge = MakeRect("Badge", panel, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1});
    auto* bar = MakeRect("Bar", root, {0, 0}, {1, 0}, {0, 0}, {0, 200}, {0.5f, 0});

    struct Case {
        int width, height;
        float match;
        float scale;
    } cases[] = {
        {1080, 1920, 0.0f, 1.0f}, // reference size
        {540, 960, 0.0f, 0.5f},   // half size
        {1440, 1920, 1.0f, 1.0f}, // wider screen matched on height
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Screen::SetResolution(c.width, c.height, false);
        scaler->matchWidthOrHeight = c.match;
        // The new resolution and match value reach the scale factor and the rects through this
        // layout pass.
        UISystem::UpdateLayout();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        float s = c.scale, w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        ExpectRect(ScreenRectOf(panel), {20 * s, 20 * s, w - 40 * s, h - 40 * s});
        ExpectRect(ScreenRectOf(badge), {w - 20 * s - 10 * s - 100 * s, h - 20 * s - 10 * s - 50 * s, 100 * s, 50 * s});
        ExpectRect(ScreenRectOf(bar), {0, 0, w, 200 * s});
    }
}

TEST_F(LayoutTest, CanvasScalerBlendsWidthAndHeightInLogSpace) {
    CanvasScaler s;
    EXPECT_NEAR(s.ScaleFor({2160, 1920}), 2.0f, 1e-4f); // match width
    s.matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(s.ScaleFor({2160, 1920}), 1.0f, 1e-4f);
    s.matchWidthOrHeight = 0.5f;
    // Width asks for 2160 / 1080 = 2 and height for 1920 / 1920 = 1. Halfway between their
    // logarithms is 2^0.5, about 1.414, where a plain average would give 1.5.
    EXPECT_NEAR(s.ScaleFor({2160, 1920}), std::sqrt(2.0f), 1e-4f);
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenAndFitterSizesToThem) {
    auto* list = MakeRect("List", root, {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 0}, {0.5f, 1});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The first two values are the left and right padding, the last two the top and bottom.
    group->padding = {10, 10, 5, 5};
    group->spacing = 4;
    group->childForceExpandHeight = false;
    // The list starts with height 0 and gets its height from the fitter. Its pivot is on the top
    // edge, so it grows downwards and its top stays in place.
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i)
        rows[i] = MakeRect("Row" + std::to_string(i), list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40.0f + 10 * i});
    UISystem::UpdateLayout();

    // Padding, three rows of 40, 50 and 60 and two gaps: 168 in total.
    EXPECT_NEAR(list->rect().height, 5 + 40 + 4 + 50 + 4 + 60 + 5, 0.01f);
    float top = ScreenRectOf(list).yMax();
    EXPECT_NEAR(ScreenRectOf(rows[0]).yMax(), top - 5, 0.01f);
    EXPECT_NEAR(ScreenRectOf(rows[1]).yMax(), top - 5 - 40 - 4, 0.01f);
    // The last row ends exactly at the bottom padding, which shows that the group's stacking and
    // the fitter's height agree.
    EXPECT_NEAR(ScreenRectOf(rows[2]).yMin(), ScreenRectOf(list).yMin() + 5, 0.01f);
    EXPECT_NEAR(ScreenRectOf(rows[2]).xMin(), ScreenRectOf(list).xMin() + 10, 0.01f); // upper-left alignment
}

TEST_F(LayoutTest, LaidOutTreeFollowsRowsAddedHiddenReorderedAndNewLayoutComponents) {
    auto* list = MakeRect("List", root, {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 0}, {0.5f, 1});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    // With no fitter the list keeps height 0 and the rows hang below its top edge, so the checks
    // measure from the top.
    group->childForceExpandHeight = false;
    auto* first = MakeRect("First", list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    UISystem::UpdateLayout();
    // Stays valid for the whole test, because the changes below affect the rows and not the list's
    // own place.
    const float top = ScreenRectOf(list).yMax();

    auto* second = MakeRect("Second", list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60});
    UISystem::UpdateLayout();
    EXPECT_NEAR(ScreenRectOf(second).yMax(), top - 40, 0.01f);
    second->SetAsFirstSibling();
    UISystem::UpdateLayout();
    EXPECT_NEAR(ScreenRectOf(first).yMax(), top - 60, 0.01f);
    // A hidden row gives up its space, so the remaining one moves to the top.
    second->gameObject()->SetActive(false);
    UISystem::UpdateLayout();
    EXPECT_NEAR(ScreenRectOf(first).yMax(), top, 0.01f);
    // Controllers added to a laid-out tree take part from the next layout on.
    auto* badge = MakeRect("Badge", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // The element supplies the preferred height and the fitter applies it, replacing the 10 the
    // rect was made with.
    badge->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 70;
    badge->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    UISystem::UpdateLayout();
    EXPECT_NEAR(badge->rect().height, 70, 0.01f);
}

TEST_F(LayoutTest, HorizontalGroupControllingWidthSharesSpareRoomByFlexibleSize) {
    auto* bar = MakeRect("Bar", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->spacing = 10;
    auto* a = MakeRect("A", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    auto* b = MakeRect("B", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    UISystem::UpdateLayout();
    // The 400 units less one gap of 10 leave 390. Neither child states a size of its own, so they
    // share it equally, 195 each, in place of their original 50.
    EXPECT_NEAR(a->rect().width, 195, 0.01f);
    EXPECT_NEAR(ScreenRectOf(b).xMin() - ScreenRectOf(a).xMax(), 10, 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsThenColumns) {
    auto* grid = MakeRect("Grid", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {330, 400});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 80};
    layout->spacing = {10, 20};
    RectTransform* cells[5];
    for (int i = 0; i < 5; ++i)
        cells[i] = MakeRect("Cell" + std::to_string(i), grid, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    UISystem::UpdateLayout();
    Rect area = ScreenRectOf(grid);
    EXPECT_NEAR(ScreenRectOf(cells[0]).xMin(), area.xMin(), 0.01f);
    // Each column starts 100 + 10 = 110 after the one before, so the third begins at 220.
    EXPECT_NEAR(ScreenRectOf(cells[2]).xMin(), area.xMin() + 220, 0.01f);
    // Three cells need 3 * 100 + 2 * 10 = 320 units; a fourth would need 430 and wraps to the next
    // row.
    EXPECT_NEAR(ScreenRectOf(cells[3]).xMin(), area.xMin(), 0.01f); // three columns fit in 330
    EXPECT_NEAR(ScreenRectOf(cells[3]).yMax(), area.yMax() - 100, 0.01f);
    // The grid imposes its cell size on the children, which were made 1 by 1.
    EXPECT_NEAR(cells[4]->rect().width, 100, 0.01f);
    // Axis 1 is the vertical one: two rows of 80 and one gap of 20.
    EXPECT_NEAR(layout->preferredSize(1), 180, 0.01f);
}

TEST_F(LayoutTest, ImageNativeSizeFollowsTheSprite) {
    Texture2D texture(256, 128);
    Sprite sprite(&texture, Rect(0, 0, 120, 60), {0.5f, 0.5f}, 100.0f);
    Image* image = MakeImage("Icon", root, {0, 0}, {10, 10});
    image->sprite = &sprite;
    image->SetNativeSize();
    // The size comes from the sprite's own rect, 120 by 60, and not from the texture's 256 by 128.
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(120, 60));
    // Fill amounts outside 0 to 1 are clamped to the nearer end.
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-1.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(LayoutTest, LayoutElementOverridesSizesAndCanLeaveTheGroup) {
    auto* bar = MakeRect("Bar", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    // Without forced expansion spare width goes only to children that ask for it through a
    // flexible size, here the filler.
    group->childForceExpandWidth = false;
    // A text whose own preferred width the element replaces; the element's unset sizes
    // leave the text's answers standing.
    auto* label = MakeRect("Label", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    label->gameObject()->AddComponent<Text>()->SetText("A rather long label");
    auto* sized = label->gameObject()->AddComponent<LayoutElement>();
    sized->preferredWidth = 120;
    auto* filler = MakeRect("Filler", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    filler->gameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1;
    auto* badge = MakeRect("Badge", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {33, 0}, {40, 40});
    auto* badgeElement = badge->gameObject()->AddComponent<LayoutElement>();
    // Keeps the badge out of the group's sums and leaves its position and size alone.
    badgeElement->SetIgnoreLayout(true);
    UISystem::UpdateLayout();

    EXPECT_NEAR(label->rect().width, 120, 0.01f);
    EXPECT_GT(LayoutUtility::GetPreferredSize(*label, 1), 10.0f); // height still from the text
    // The label takes 120 of the 400 units and the ignored badge none, which leaves 280.
    EXPECT_NEAR(filler->rect().width, 280, 0.01f);                // all spare room
    EXPECT_EQ(badge->anchoredPosition(), Vector2(33, 0));         // left where it was
    EXPECT_NEAR(badge->rect().width, 40, 0.01f);

    // A lower priority than the text's: the text's width wins again; disabled: no say.
    sized->SetLayoutPriority(-1);
    UISystem::UpdateLayout();
    const float textWidth = label->rect().width;
    EXPECT_NEAR(textWidth, label->gameObject()->GetComponent<Text>()->preferredWidth(), 0.01f);
    // Makes sure the text's own width cannot be mistaken for the element's 120.
    EXPECT_GT(textWidth, 121);
    sized->SetLayoutPriority(1);
    // The preferred width is still 120, so the larger minimum has to raise the result to 150.
    sized->minWidth = 150;
    UISystem::UpdateLayout();
    EXPECT_NEAR(label->rect().width, 150, 0.01f); // preferred is never below min
    sized->SetEnabled(false);
    UISystem::UpdateLayout();
    EXPECT_NEAR(label->rect().width, textWidth, 0.01f);
    // Taken back into the group: sized by it (no width of its own) at the row's end.
    badgeElement->SetIgnoreLayout(false);
    UISystem::UpdateLayout();
    // The group controls widths, the badge's element states none and nothing is force-expanded, so
    // its 40 becomes 0.
    EXPECT_NEAR(badge->rect().width, 0, 0.01f);
    EXPECT_NE(badge->anchoredPosition(), Vector2(33, 0));
}

} // namespace
} // namespace uitest
