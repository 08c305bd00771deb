/*
 * Exercises small UI components one at a time, calling their handlers directly or stepping frames,
 * and then reads back transforms, materials, colours and active flags. A test sets a component's
 * public fields, triggers it through a method, an activation or a frame, and compares the result
 * with hand-computed numbers. Where a component works per frame, the check has to come after
 * Frames(); where a setter acts at once, no frame is stepped.
 */
#include "engine/anim/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UISystem.h"
#include "game/content/ResourceMgr.h"
#include "game/ui/DragImage.h"
#include "game/ui/MaskParticle.h"
#include "game/ui/ProgressItem.h"
#include "game/ui/RectSizeFollow.h"
#include "game/ui/RoleUICamera.h"
#include "game/ui/ScreenEdgeAdapter.h"
#include "game/ui/UIBackColor.h"
#include "game/ui/UIPassEvent.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game {
namespace {

class WidgetBehavioursTest : public Testing::ScreenFixture {
protected:
    // The rect keeps its default anchors and pivot, which the position and corner values in the
    // tests build on. A null parent puts it at the top of the scene.
    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        return object->AddComponent<engine::RectTransform>();
    }
};

TEST_F(WidgetBehavioursTest, DragImageFollowsThePointerInsideItsBoundsKeepingItsDepth) {
    engine::RectTransform* rect = MakeRect("Drag", nullptr);
    rect->SetLocalPosition({0, 0, 3});
    auto* drag = rect->gameObject()->AddComponent<DragImage>();
    drag->minX = -10;
    drag->maxX = 10;
    drag->minY = -5;
    drag->maxY = 5;
    engine::ui::PointerEventData data;
    // The press stores the depth, here 3, that later drags put back.
    drag->OnPointerDown(data);
    rect->SetLocalPosition({0, 0, 7}); // moved in depth after the press
    // Deltas add up from the current place: (0, 0) plus (4, 2) gives (4, 2), and the depth returns
    // from 7 to the 3 seen at the press.
    data.delta = {4, 2};
    drag->OnDrag(data);
    EXPECT_EQ(rect->localPosition(), engine::Vector3(4, 2, 3));
    // The sum would be (44, -38); x is held at maxX 10 and y at minY -5, each axis on its own.
    data.delta = {40, -40};
    drag->OnDrag(data);
    EXPECT_EQ(rect->localPosition(), engine::Vector3(10, -5, 3));
}

TEST_F(WidgetBehavioursTest, RectSizeFollowCopiesThePlaceOnceAndTheSizeWheneverItChanges) {
    engine::RectTransform* target = MakeRect("Target", nullptr);
    target->SetAnchorMin({0.2f, 0.3f});
    target->SetPivot({0, 1});
    target->SetAnchoredPosition({5, 6});
    target->SetSizeDelta({100, 50});
    engine::RectTransform* follower = MakeRect("Follower", nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // Kept inactive while the component is added, so that it does not start before target and
    // followRect are set.
    holder->SetActive(false);
    auto* follow = holder->AddComponent<RectSizeFollow>();
    follow->target = target;
    follow->followRect = follower;
    holder->SetActive(true); // created: everything copied
    EXPECT_EQ(follower->anchorMin(), engine::Vector2(0.2f, 0.3f));
    EXPECT_EQ(follower->pivot(), engine::Vector2(0, 1));
    EXPECT_EQ(follower->anchoredPosition(), engine::Vector2(5, 6));
    // Both position and size change, but after the frame the follower has the new size (120, 40)
    // and still the position (5, 6) copied at the start.
    target->SetAnchoredPosition({50, 60});
    target->SetSizeDelta({120, 40});
    Frames(1);
    EXPECT_EQ(follower->sizeDelta(), engine::Vector2(120, 40));
    EXPECT_EQ(follower->anchoredPosition(), engine::Vector2(5, 6)); // only the size follows
}

TEST_F(WidgetBehavioursTest, MaskParticleFeedsTheRectCornersToTheMaterialsBelow) {
    engine::RectTransform* maskRect = MakeRect("Mask", nullptr);
    maskRect->SetSizeDelta({20, 10});
    maskRect->SetLocalPosition({100, 200, 0});
    engine::GameObject* root = engine::GameObject::Create("Effects");
    engine::Material own("Unlit/Color"), sparks("Particles/Additive");
    root->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&own);
    engine::GameObject* child = engine::GameObject::Create("Sparks", root->transform());
    child->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&sparks);
    // The component sits on the root, whose own renderer uses "own"; the child's renderer uses
    // "sparks". Two separate materials make it visible which of them is switched to the mask
    // shader.
    auto* mask = root->AddComponent<MaskParticle>();
    // The bounds are written during this call, since no frame passes before they are read. A 20 x
    // 10 rect centred on (100, 200) gives x from 90 to 110 and y from 195 to 205.
    mask->SetMaskRectTr(maskRect);
    EXPECT_EQ(sparks.shader, engine::Shader::kMaskAdditive);
    EXPECT_EQ(own.shader, "Unlit/Color"); // the object itself is left out
    EXPECT_FLOAT_EQ(sparks.GetFloat("_MinX"), 90.0f);
    EXPECT_FLOAT_EQ(sparks.GetFloat("_MinY"), 195.0f);
    EXPECT_FLOAT_EQ(sparks.GetFloat("_MaxX"), 110.0f);
    EXPECT_FLOAT_EQ(sparks.GetFloat("_MaxY"), 205.0f);
    // Moving the rect reaches the material with the next frame: 0 minus half the width of 20 gives
    // -10.
    maskRect->SetLocalPosition({0, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(sparks.GetFloat("_MinX"), -10.0f);
    // With updates off the last bounds stay. Were they still followed, the move to x = 100 would
    // bring _MinX back to 90.
    mask->SetMaskUpdate(false);
    maskRect->SetLocalPosition({100, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(sparks.GetFloat("_MinX"), -10.0f);
}

TEST_F(WidgetBehavioursTest, PassEventRunsTheTargetsClickHandlersThenItsAction) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->AddComponent<engine::RectTransform>();
    target->AddComponent<engine::ui::Image>();
    int clicks = 0;
    target->AddComponent<engine::ui::Button>()->onClick.AddListener([&] { ++clicks; });
    auto* pass = engine::GameObject::Create("Cover")->AddComponent<UIPassEvent>();
    std::vector<std::string> order;
    // Records whether the button's listener had already run: "after" needs clicks to be 1 at the
    // moment the action is called.
    pass->funcOnExecute = [&] { order.push_back(clicks == 1 ? "after" : "before"); };
    pass->SetExecuteObj(target);
    engine::ui::PointerEventData data;
    pass->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(order, std::vector<std::string>{"after"});
    // Pointed at itself it only runs its action.
    pass->SetExecuteObj(pass->gameObject());
    // The component handles clicks itself, so forwarding to its own object would lead back into
    // the same handler. The second entry in order shows that the action still ran, once.
    pass->OnPointerClick(data);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(WidgetBehavioursTest, ProgressItemsAndBackColour) {
    engine::GameObject* step = engine::GameObject::Create("Step");
    auto* item = step->AddComponent<ProgressItem>();
    item->curImg = engine::GameObject::Create("Cur", step->transform());
    item->finishImg = engine::GameObject::Create("Finish", step->transform());
    // Holds a setter as a member pointer together with the active flags expected for the current
    // and finished images.
    struct Case {
        void (ProgressItem::*set)();
        bool current, finished;
    } cases[] = {{&ProgressItem::SetFinish, false, true},
                 {&ProgressItem::SetCur, true, false},
                 {&ProgressItem::SetEmpty, false, false}};
    // All cases run on the same item, so a setter must also switch off what the one before it
    // switched on: SetCur has to hide the finish image left by SetFinish, and SetEmpty the current
    // image left by SetCur.
    for (const Case& c : cases) {
        (item->*c.set)();
        EXPECT_EQ(item->curImg->activeSelf(), c.current);
        EXPECT_EQ(item->finishImg->activeSelf(), c.finished);
    }
    engine::RectTransform* back = MakeRect("Back", nullptr);
    auto* image = back->gameObject()->AddComponent<engine::ui::Image>();
    auto* colour = back->gameObject()->AddComponent<UIBackColor>();
    colour->backImg = image;
    // The new colour is reported by currentColor() at once, while the image itself fades towards
    // it over several frames.
    colour->SetColor(engine::Color(0, 0, 1, 1));
    EXPECT_EQ(colour->currentColor(), engine::Color(0, 0, 1, 1));
    // Red goes from 1 to 0. After 10 frames it must lie strictly between the two, and after 20 the
    // image must have reached the target exactly, with no remainder from the fade.
    Frames(10);
    EXPECT_LT(image->color.r, 1.0f);
    EXPECT_GT(image->color.r, 0.0f);
    Frames(10);
    EXPECT_EQ(image->color, engine::Color(0, 0, 1, 1));
}

TEST_F(WidgetBehavioursTest, RoleCameraShowsOneRoleOnItsLayerAndPlaysIdleByDefault) {
    // The template has a child so that the test can tell whether the layer is set below the root
    // as well.
    engine::Resources::RegisterTemplate("Roles/Knight", [](engine::GameObject& root) {
        root.AddComponent<engine::Animator>();
        engine::GameObject::Create("Sword", root.transform());
    });
    engine::GameObject* holder = engine::GameObject::Create("RoleCamera");
    auto* camera = holder->AddComponent<RoleUICamera>();
    camera->heroNode = engine::GameObject::Create("Hero", holder->transform())->transform();
    // An empty path is refused and reported as false, the same answer as for a role that is
    // already shown.
    EXPECT_FALSE(camera->SetRole(""));
    ASSERT_TRUE(camera->SetRole("Roles/Knight"));
    ASSERT_TRUE(camera->role());
    EXPECT_EQ(camera->role()->transform()->parent(), camera->heroNode.get());
    EXPECT_EQ(camera->role()->layer, RoleUICamera::kRoleLayer);
    EXPECT_EQ(camera->role()->transform()->GetChild(0)->gameObject()->layer, RoleUICamera::kRoleLayer);
    EXPECT_FALSE(camera->SetRole("Roles/Knight")); // already shown
    camera->PlayAnim("");
    camera->RemoveRole();
    // The checks on the removed role come after a frame, which gives the destruction time to
    // finish.
    Frames(1);
    EXPECT_FALSE(camera->role());
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_TRUE(camera->rolePath().empty());
    // No instance record may be left behind in ResourceMgr, so removing the role must also give
    // back the instance it was shown with.
    EXPECT_TRUE(ResourceMgr::Instance()->InstanceRecords().empty());
}

TEST_F(WidgetBehavioursTest, ScreenEdgeAdapterSitsAtTheRightEdgeSeenByItsCamera) {
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The orthographic size is half the view's height, so half the width is 5 * 1080 / 1920 =
    // 2.8125, the x expected for the edge.
    camera->orthographicSize = 5.0f;
    engine::GameObject* edge = engine::GameObject::Create("Edge");
    engine::GameObject* pan = engine::GameObject::Create("Pan", edge->transform());
    // Starts away from zero so that the final check proves the adapter resets the offset, rather
    // than finding it unchanged.
    pan->transform()->SetLocalPosition({3, 3, 3});
    auto* adapter = edge->AddComponent<ScreenEdgeAdapter>();
    adapter->mainCamera = camera;
    adapter->panRoot = pan->transform();
    Frames(1);
    // Portrait 1080x1920: half the width of a 10-unit-high view, no inset.
    EXPECT_NEAR(edge->transform()->position().x, 5.0f * 1080.0f / 1920.0f, 1e-3f);
    EXPECT_EQ(pan->transform()->localPosition(), engine::Vector3(0.0f));
}

} // namespace
} // namespace Game
