/*
 * Drives tween components through a TestEngine and checks the transform, colour, sprite or active
 * flag they leave behind. Tweens made through the fixture start on an inactive object, get their
 * fields, and are then activated. From there a test either calls Play and steps the engine by a
 * chosen delta, which exercises delays, loops, ping-pong and callbacks, or calls ForceTo with a
 * progress to check a value without time passing. Expected numbers follow from step count times
 * delta, so changing one step size shifts the checks after it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "game/core/tween/ActiveLoopTween.h"
#include "game/core/tween/AlphaMultipleTween.h"
#include "game/core/tween/AlphaMultipleTweenForSprites.h"
#include "game/core/tween/AlphaScaleTweenForRender.h"
#include "game/core/tween/AlphaTween.h"
#include "game/core/tween/AlphaTweenForSprite.h"
#include "game/core/tween/AlphasTween.h"
#include "game/core/tween/AnchoredPositionTween.h"
#include "game/core/tween/Pos2DTrackTween.h"
#include "game/core/tween/Pos2DTrackTweenMix.h"
#include "game/core/tween/Rot3DTrackTween.h"
#include "game/core/tween/ScaleTween.h"
#include "game/core/tween/ScaleXTween.h"
#include "game/core/tween/SpriteAnim.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Game::Tool {
namespace {

class ScriptAnimBaseTest : public ::testing::Test {
protected:
    // The object is switched off before AddComponent, so T is not enabled while its fields still
    // hold defaults. The caller sets the remaining fields and sibling components and then calls
    // Activate; until then the tween sits on an inactive object.
    template <class T>
    T* Make(float duration, const std::string& name = "Tweened") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        T* tween = object->AddComponent<T>();
        tween->duration = duration;
        return tween;
    }
    static void Activate(engine::Component* c) { c->gameObject()->SetActive(true); }
    engine::testing::TestEngine engine;
};

// With no duration there is nothing to interpolate: a single step must land on the end scale, mark
// the tween finished and run the callback exactly once.
TEST_F(ScriptAnimBaseTest, ZeroDurationAppliesTheEndAndFinishesOnTheFirstFrame) {
    auto* scale = Make<ScaleTween>(0.0f);
    Activate(scale);
    int done = 0;
    scale->Play([&] { ++done; });
    engine.Step(1, 0.1f);
    EXPECT_EQ(scale->transform()->localScale(), engine::Vector3(1.0f));
    EXPECT_TRUE(scale->isFinish());
    EXPECT_EQ(done, 1);
}

// Time line from Play: 0.5 s delay, 1 s leg out, 1 s leg back, so the end is at 2.5 s. Reverse
// swaps the ends: the tween starts and finishes at 10 instead of 0, and both runs pass 5 at the
// middle of each leg.
TEST_F(ScriptAnimBaseTest, DelayLegsAndPingPongWithAndWithoutReverse) {
    for (bool reverse : {false, true}) {
        auto* scale = Make<ScaleXTween>(1.0f);
        scale->from = 0.0f;
        scale->to = 10.0f;
        scale->pingPang = true;
        scale->reverse = reverse;
        Activate(scale);
        bool finished = false;
        scale->Play(0.5f, [&] { finished = true; });
        engine.Step(5, 0.1f);
        EXPECT_FLOAT_EQ(scale->transform()->localScale().x, reverse ? 10.0f : 0.0f); // reset look during the delay
        engine.Step(5, 0.1f);
        EXPECT_NEAR(scale->transform()->localScale().x, 5.0f, 1e-3f);
        engine.Step(5, 0.1f); // end of the first leg, then the way back
        // Now 2.0 s after Play, which is 1.5 s into the legs and so halfway back. The callback
        // must still be pending, because the turn at the end of the first leg is not a finish.
        engine.Step(5, 0.1f);
        EXPECT_NEAR(scale->transform()->localScale().x, reverse ? 5.0f : 5.0f, 1e-3f);
        EXPECT_FALSE(finished);
        // Six steps reach 2.6 s, one more than the 2.5 s needed, so rounding in the summed 0.1f
        // deltas cannot leave the tween just short of its end.
        engine.Step(6, 0.1f);
        EXPECT_TRUE(finished);
        EXPECT_NEAR(scale->transform()->localScale().x, reverse ? 10.0f : 0.0f, 1e-3f);
    }
}

// The first half runs a 0.2 s loop for 2 s, about ten cycles, and then stops it; neither the cycle
// ends nor Stop may call back. The second half calls Play twice on one tween, and after 0.6 s of a
// 0.5 s run the callback of the later call is the one in effect.
TEST_F(ScriptAnimBaseTest, LoopsAndStopNeverCallBackAndPlayReplacesTheCallback) {
    auto* scale = Make<ScaleTween>(0.2f);
    scale->loop = true;
    Activate(scale);
    int calls = 0;
    scale->Play([&] { ++calls; });
    engine.Step(20, 0.1f);
    EXPECT_TRUE(scale->playing());
    scale->Stop();
    EXPECT_EQ(calls, 0);

    auto* once = Make<ScaleTween>(0.5f);
    once->resetOnPlay = false;
    Activate(once);
    std::string which;
    once->Play([&] { which = "first"; });
    once->Play([&] { which = "second"; });
    engine.Step(6, 0.1f);
    EXPECT_EQ(which, "second");
}

// Switching the object off and on must restart the tween, not resume it. After the second enable x
// is 0 before any step, and 0.2 s later it is 2; a resumed tween would show 7.
TEST_F(ScriptAnimBaseTest, AutoStartPlaysFromTheStartOnEveryEnable) {
    auto* scale = Make<ScaleXTween>(1.0f);
    scale->from = 0.0f;
    scale->to = 10.0f;
    scale->autoStart = true;
    Activate(scale);
    EXPECT_TRUE(scale->playing());
    engine.Step(5, 0.1f);
    EXPECT_NEAR(scale->transform()->localScale().x, 5.0f, 1e-3f);
    scale->gameObject()->SetActive(false);
    scale->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(scale->transform()->localScale().x, 0.0f);
    engine.Step(2, 0.1f);
    EXPECT_NEAR(scale->transform()->localScale().x, 2.0f, 1e-3f);
}

// Checks land at 0.3, 0.7 and 1.2 s of a 1 s cycle: on in the first half, off in the second, and
// on again 0.2 s into the next cycle. The loop flag is not set here, so the tween must turn it on
// by itself.
TEST_F(ScriptAnimBaseTest, ActiveLoopBlinksInTheFirstHalfOfEachCycle) {
    auto* blink = Make<ActiveLoopTween>(1.0f);
    engine::GameObject* light = engine::GameObject::Create("Light");
    blink->target = light;
    Activate(blink);
    EXPECT_TRUE(blink->loop);
    blink->Play();
    engine.Step(3, 0.1f);
    EXPECT_TRUE(light->activeSelf());
    engine.Step(4, 0.1f);
    EXPECT_FALSE(light->activeSelf());
    engine.Step(5, 0.1f);
    EXPECT_TRUE(light->activeSelf());
}

// Four sprites split the duration into quarters: progress 0.3001 gives 0.3001 * 4 = 1.2, so frame
// 1. In reverse the same moment counts from the end, 0.6999 * 4 = 2.8, so frame 2. Past the end
// the last shown frame stays.
TEST_F(ScriptAnimBaseTest, SpriteFramesForwardAndReverse) {
    for (bool reverse : {false, true}) {
        auto* anim = Make<SpriteAnim>(1.0f);
        auto* image = anim->gameObject()->AddComponent<engine::ui::Image>();
        // Holds the sprites for the whole run of the loop body; the tween and the lookup below
        // work with plain pointers into it.
        std::vector<std::unique_ptr<engine::Sprite>> owned;
        for (int i = 0; i < 4; ++i) {
            owned.push_back(std::make_unique<engine::Sprite>(nullptr, engine::Rect{}));
            anim->sprites.emplace_back(owned.back().get());
        }
        anim->reverse = reverse;
        Activate(anim);
        anim->Play();
        std::vector<int> frames;
        // Normalised times 0.0001, 0.3001, 0.5501, 0.9901 and past 1.
        for (std::vector<float> steps : {std::vector<float>{0.0001f}, {0.3f}, {0.25f}, {0.22f, 0.22f}, {0.0101f}}) {
            for (float step : steps) engine.Step(1, step);
            // Frames are told apart by address, since the sprites are otherwise identical. If the
            // image shows none of them, the search ends at owned.end() and records 4, which fails
            // the comparison.
            const auto shown = std::find_if(owned.begin(), owned.end(),
                                            [&](const auto& sprite) { return sprite.get() == image->sprite.get(); });
            frames.push_back(static_cast<int>(shown - owned.begin()));
        }
        EXPECT_EQ(frames, reverse ? std::vector<int>({3, 2, 1, 0, 0}) : std::vector<int>({0, 1, 2, 3, 3}));
    }
}

// The sprite list is left empty here. Play must call back before it returns, with no engine step,
// and leave the tween neither playing nor finished, so callers cannot rely on isFinish in this
// case.
TEST_F(ScriptAnimBaseTest, SpriteAnimWithOneSpriteEndsAtOnceWithItsCallback) {
    auto* anim = Make<SpriteAnim>(1.0f);
    Activate(anim);
    bool called = false;
    anim->Play([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(anim->isFinish());
    EXPECT_FALSE(anim->playing());
}

TEST_F(ScriptAnimBaseTest, TrackMixRunsForItsLongestTrackAndWeighsActiveTracks) {
    auto* mix = Make<Pos2DTrackTweenMix>(0.0f);
    const auto line = engine::AnimationCurve::Linear(0, 0, 1, 1);
    const auto one = engine::AnimationCurve::Constant(0, 1, 1);
    // The first number after the end point is the track's length and the next its start delay. The
    // tracks end at 1.0 + 0.0 and 1.5 + 1.0, so Play replaces the duration of 0 with 2.5.
    mix->mixDatas = {{{0, 0}, {10, 10}, 1.0f, 0.0f, line, line, one}, {{0, 0}, {-10, 20}, 1.5f, 1.0f, line, line, one}};
    Activate(mix);
    bool done = false;
    mix->Play([&] { done = true; });
    EXPECT_FLOAT_EQ(mix->duration, 2.5f);
    engine.Step(5, 0.1f);
    EXPECT_NEAR(mix->transform()->position().x, 5.0f, 1e-3f);
    // The first track ended at 1.0 s and must no longer pull on the position. The second is at
    // (1.5 - 1.0) / 1.5 = 1/3 of the way to (-10, 20).
    engine.Step(10, 0.1f); // 1.5 s: only the second track (u = 1/3)
    EXPECT_NEAR(mix->transform()->position().x, -10.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(mix->transform()->position().y, 20.0f / 3.0f, 1e-3f);
    engine.Step(11, 0.1f);
    EXPECT_TRUE(done);
}

// With startForce0 the start scale shows after activation although Play has not been called.
// OnPoolDespawn must bring that look back after a full run and stop the tween, so a reused object
// does not begin with the end scale.
TEST_F(ScriptAnimBaseTest, ResetWithStartForce0ShowsTheStartBeforePlaying) {
    auto* scale = Make<ScaleTween>(1.0f);
    scale->from = engine::Vector3(2.0f);
    scale->startForce0 = true;
    Activate(scale);
    engine.Step(1);
    EXPECT_EQ(scale->transform()->localScale(), engine::Vector3(2.0f));
    scale->Play();
    engine.Step(10, 0.1f);
    scale->OnPoolDespawn();
    EXPECT_EQ(scale->transform()->localScale(), engine::Vector3(2.0f));
    EXPECT_FALSE(scale->playing());
}

// ForceTo sets the look for a given progress directly, so each leaf tween is checked without Play
// or engine steps.
TEST_F(ScriptAnimBaseTest, LeafTweensApplyTheirValue) {
    auto* anchored = Make<AnchoredPositionTween>(1.0f);
    anchored->gameObject()->AddComponent<engine::RectTransform>();
    anchored->to = {100, 0};
    Activate(anchored);
    anchored->ForceTo(0.25f);
    // The test does not assign target; the tween has to find the RectTransform, which is why that
    // component is added before Activate.
    EXPECT_FLOAT_EQ(anchored->target->anchoredPosition().x, 25.0f);

    auto* pos = Make<Pos2DTrackTween>(1.0f);
    pos->to = {10, 10};
    // The curve bends only y: at 0.75 it yields 1.5, held at 1, so y is already 10 while x moves
    // evenly to 7.5.
    pos->trackCurve = engine::AnimationCurve::Linear(0, 0, 1, 2); // clamped to 1
    Activate(pos);
    pos->ForceTo(0.75f);
    EXPECT_FLOAT_EQ(pos->transform()->position().x, 7.5f);
    EXPECT_FLOAT_EQ(pos->transform()->position().y, 10.0f);

    auto* rot = Make<Rot3DTrackTween>(1.0f);
    rot->to = {0, 90, 0};
    rot->local = true;
    Activate(rot);
    rot->ForceTo(0.5f);
    EXPECT_NEAR(rot->transform()->localEulerAngles().y, 45.0f, 1e-3f);

    auto* alpha = Make<AlphaTween>(1.0f);
    auto* image = alpha->gameObject()->AddComponent<engine::ui::Image>();
    Activate(alpha);
    alpha->ForceTo(0.4f);
    EXPECT_FLOAT_EQ(image->color.a, 0.4f);

    engine::GameObject* group = engine::GameObject::Create("Group");
    auto* a = group->AddComponent<engine::ui::Image>();
    auto* b = engine::GameObject::Create("Child", group->transform())->AddComponent<engine::ui::Image>();
    // The group tween scales each graphic's own alpha and does not overwrite it, so at 0.5 the
    // child goes from 0.5 to 0.25 while the parent goes from 1 to 0.5.
    b->color.a = 0.5f;
    auto* alphas = group->AddComponent<AlphaMultipleTween>();
    alphas->ForceTo(0.5f);
    EXPECT_FLOAT_EQ(a->color.a, 0.5f);
    EXPECT_FLOAT_EQ(b->color.a, 0.25f);

    auto* sprite = Make<AlphaTweenForSprite>(1.0f);
    auto* renderer = sprite->gameObject()->AddComponent<engine::SpriteRenderer>();
    Activate(sprite);
    sprite->ForceTo(0.3f);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.3f);
    EXPECT_FLOAT_EQ(renderer->color.r, 1.0f);

    engine::GameObject* sprites = engine::GameObject::Create("Sprites");
    auto* front = sprites->AddComponent<engine::SpriteRenderer>();
    auto* back = engine::GameObject::Create("Back", sprites->transform())->AddComponent<engine::SpriteRenderer>();
    back->color.a = 0.5f;
    sprites->AddComponent<AlphaMultipleTweenForSprites>()->ForceTo(0.5f);
    EXPECT_FLOAT_EQ(front->color.a, 0.5f);
    EXPECT_FLOAT_EQ(back->color.a, 0.25f);

    auto* render = Make<AlphaScaleTweenForRender>(1.0f);
    auto* meshRenderer = render->gameObject()->AddComponent<engine::MeshRenderer>();
    engine::Material shared("Standard");
    // Alpha is scaled here too, 0.5 * 0.5 = 0.25, and the colour channels must stay as they are.
    shared.SetColor("_Color", {0.2f, 0.4f, 0.6f, 0.5f});
    meshRenderer->SetSharedMaterial(&shared);
    Activate(render);
    render->ForceTo(0.5f);
    const engine::Color shown = meshRenderer->material()->GetColor("_Color");
    EXPECT_FLOAT_EQ(shown.a, 0.25f);
    EXPECT_FLOAT_EQ(shown.g, 0.4f);
    EXPECT_FLOAT_EQ(shared.GetColor("_Color").a, 0.5f); // only the renderer's own instance changes

    auto* none = Make<AlphasTween>(1.0f, "Empty");
    Activate(none);
    none->ForceTo(0.5f); // no graphics: nothing happens
}

} // namespace
} // namespace Game::Tool
