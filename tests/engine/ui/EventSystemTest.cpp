/*
 * Drives the UI event system through simulated pointers and through ClickPath, then checks which
 * objects were hit and which listeners ran. Simulated input is queued first and takes effect in
 * harness.Step(), so assertions on it come after a step, while ClickPath and UISystem::Raycast
 * answer at once. The early tests cover clicks, draw order, blocking and masks; the later ones
 * cover several fingers and the toggle, slider and input field. Buttons report into a log owned by
 * the test, which makes the order of calls visible.
 */
#include "UiFixture.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

class EventSystemTest : public UiFixture {
protected:
    // Adds an image with a Button that appends its name to the log on a click. The name is copied
    // into the listener, but the log is held by reference and must outlive the last click.
    Button* MakeButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                       std::vector<std::string>& log) {
        Image* image = MakeImage(name, parent, position, size);
        auto* button = image->gameObject()->AddComponent<Button>();
        button->targetGraphic = image;
        button->onClick.AddListener([&log, name] { log.push_back(name); });
        return button;
    }
    // The middle of a 1080 by 1920 screen, where a rect placed at {0, 0} under the root lies.
    Vector2 center{540, 960};
};

TEST_F(EventSystemTest, ButtonListenersRunInOrderAndOnlyOnAClick) {
    std::vector<std::string> log;
    Button* button = MakeButton("Ok", root, {0, 0}, {200, 100}, log);
    auto second = button->onClick.AddListener([&] { log.push_back("second"); });
    Tap(center);
    harness.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Ok", "second"}));

    button->onClick.RemoveListener(second);
    // With the second listener gone, a tap that still counted would add "Ok" and make the size 3,
    // so a size of 2 shows that the button ignored it.
    button->SetInteractable(false);
    Tap(center);
    harness.Step();
    EXPECT_EQ(log.size(), 2u);

    button->SetInteractable(true);
    Input::PointerDown(-1, center); // released outside: no click
    Input::PointerUp(-1, {10, 10});
    harness.Step();
    EXPECT_EQ(log.size(), 2u);
    // The listener has run by the time ClickPath returns, so no step is needed. The last entry was
    // "second" until now, which makes "Ok" proof of a new click.
    EXPECT_TRUE(EventSystem::current().ClickPath("Canvas/Ok"));
    EXPECT_EQ(log.back(), "Ok");
}

TEST_F(EventSystemTest, LastDrawnTargetWinsBlockingMaskStopsAndLiftedTargetPassesOver) {
    std::vector<std::string> log;
    MakeButton("Under", root, {0, 0}, {200, 100}, log);
    auto* blocker = MakeImage("GuideMask", root, {0, 0}, {1080, 1920}); // drawn later: covers everything
    // ClickPath does not simply call the button: it reports false and runs no listener when
    // something else would receive the hit at that place.
    EXPECT_FALSE(EventSystem::current().ClickPath("Canvas/Under"));
    EXPECT_TRUE(log.empty());

    // Lift a button above the mask: a nested canvas with its own, higher sorting order.
    Button* lifted = MakeButton("Lifted", root, {0, 300}, {200, 100}, log);
    lifted->transform()->SetAsFirstSibling(); // first in the hierarchy, but...
    EXPECT_FALSE(EventSystem::current().ClickPath("Canvas/Lifted"));
    auto* layer = lifted->gameObject()->AddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 10; // ...drawn on top
    EXPECT_TRUE(EventSystem::current().ClickPath("Canvas/Lifted"));
    EXPECT_EQ(log, (std::vector<std::string>{"Lifted"}));

    // A mask that lets rays through (no raycast target, or a group that does not block).
    blocker->raycastTarget = false;
    EXPECT_TRUE(EventSystem::current().ClickPath("Canvas/Under"));
    // The image takes rays again, so that in the next check only the group can be what lets them
    // through.
    blocker->raycastTarget = true;
    blocker->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_TRUE(EventSystem::current().ClickPath("Canvas/Under"));
    EXPECT_EQ(log.back(), "Under");
}

TEST_F(EventSystemTest, HitsFollowSiblingOrderSortingActivityAndNewGraphics) {
    Image* back = MakeImage("Back", root, {0, 0}, {200, 200});
    Image* front = MakeImage("Front", root, {0, 0}, {200, 200});
    EXPECT_EQ(UISystem::Raycast(center), front->gameObject());
    back->transform()->SetAsLastSibling();
    EXPECT_EQ(UISystem::Raycast(center), back->gameObject());
    back->gameObject()->SetActive(false);
    EXPECT_EQ(UISystem::Raycast(center), front->gameObject());
    back->gameObject()->SetActive(true);
    // Back is active again and still last among its siblings, so it is the disabled image alone
    // that lets the ray reach Front.
    back->SetEnabled(false);
    EXPECT_EQ(UISystem::Raycast(center), front->gameObject());

    // A second root canvas above by its sorting order, then below once the order changes.
    GameObject* topObject = GameObject::Create("Top");
    topObject->AddComponent<RectTransform>();
    auto* top = topObject->AddComponent<Canvas>();
    top->sortingOrder = 5;
    UISystem::UpdateLayout();
    Image* cover = MakeImage("Cover", topObject->transform(), {0, 0}, {200, 200});
    EXPECT_EQ(UISystem::Raycast(center), cover->gameObject());
    // Orders 5 and -5 place this canvas above and then below the fixture's own. Back's image is
    // still disabled, so Front is the next one hit.
    top->sortingOrder = -5;
    EXPECT_EQ(UISystem::Raycast(center), front->gameObject());
}

TEST_F(EventSystemTest, MaskClipsHitsOfItsChildren) {
    std::vector<std::string> log;
    Image* window = MakeImage("Window", root, {0, 0}, {200, 200});
    // The window takes no hits of its own, but its Mask still limits its children to its area,
    // -100 to 100 on both axes. Outside spans 250 to 350 in y, so it is refused although nothing
    // covers it.
    window->raycastTarget = false;
    window->gameObject()->AddComponent<Mask>();
    MakeButton("Inside", window->transform(), {0, 0}, {100, 100}, log);
    MakeButton("Outside", window->transform(), {0, 300}, {100, 100}, log);
    EXPECT_TRUE(EventSystem::current().ClickPath("Canvas/Window/Inside"));
    EXPECT_FALSE(EventSystem::current().ClickPath("Canvas/Window/Outside"));
    EXPECT_EQ(log, (std::vector<std::string>{"Inside"}));
}

TEST_F(EventSystemTest, FingersAreSeparateGesturesAndPointerOverUiIsKnown) {
    std::vector<std::string> log;
    MakeButton("Left", root, {-300, 0}, {200, 200}, log);
    MakeButton("Right", root, {300, 0}, {200, 200}, log);
    // Left is centred at 540 - 300 = 240 and Right at 540 + 300 = 840, so each finger presses a
    // button of its own.
    Input::PointerDown(0, {240, 960});
    Input::PointerDown(1, {840, 960});
    harness.Step();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(0));
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(1));
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButton(0)); // the first finger stands for the mouse
    // Finger 1 lifts first, so "Right" is logged first: clicks follow the order of release, not of
    // press.
    Input::PointerUp(1, {840, 960});
    Input::PointerUp(0, {240, 960});
    harness.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Right", "Left"}));

    Input::PointerMove(-1, {10, 10});
    harness.Step();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
    Input::PointerMove(-1, {240, 960});
    harness.Step();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ToggleSliderAndInputField) {
    Image* box = MakeImage("Toggle", root, {0, 500}, {100, 100});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    EXPECT_TRUE(EventSystem::current().ClickPath("Canvas/Toggle"));
    EXPECT_TRUE(EventSystem::current().ClickPath("Canvas/Toggle"));
    // A new toggle starts switched on, so the first click reports false and the second true.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    Image* track = MakeImage("Slider", root, {0, 0}, {400, 40});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    auto* fill = MakeRect("Fill", track->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    slider->fillRect = fill;
    // The track is 400 wide around x = 540 and so begins at 340: (640 - 340) / 400 = 0.75, which
    // is 7.5 on a scale up to 10.
    Input::PointerDown(-1, {540 + 100, 960}); // three quarters along
    Input::PointerUp(-1, {540 + 100, 960});
    harness.Step();
    EXPECT_FLOAT_EQ(slider->value(), 8.0f); // 7.5 rounded to a whole number
    // The fill follows the rounded value, 8 / 10, and not the pointer's 0.75.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);

    Image* field = MakeImage("Name", root, {0, -400}, {400, 80});
    auto* input = field->gameObject()->AddComponent<InputField>();
    input->characterLimit = 5;
    // Returning 0 rejects the character. Subtracting 32 turns 'a' (97) into 'A' (65), and the
    // emoji lies outside both ranges and passes unchanged.
    input->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        return c >= U'0' && c <= U'9' ? 0 : (c >= U'a' && c <= U'z' ? c - 32 : c); // no digits, upper case
    };
    std::string ended;
    input->onEndEdit.AddListener([&](const std::string& text) { ended = text; });
    input->ProcessTyping("ab"); // not focused yet
    EXPECT_EQ(input->text(), "");
    EXPECT_TRUE(EventSystem::current().ClickPath("Canvas/Name"));
    // The two digits are dropped, A, B and C take three units and the emoji two, so "d" finds the
    // limit of five reached.
    input->ProcessTyping("a1b2c😀d");
    EXPECT_EQ(input->text(), "ABC😀"); // the emoji takes two of the five units
    input->DeactivateInputField();
    EXPECT_EQ(ended, "ABC😀");
}

} // namespace
} // namespace uitest
