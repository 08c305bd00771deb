#pragma once

#include "tests/e2e/StoryTaps.h"
#include "tests/game/ScreenPlay.h"
#include "tests/game/build/BrickDrag.h"
#include "tests/game/core/boot/BootFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/ModelPartFinishUI.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/window/UIMgr.h"

#include <functional>

namespace Game::Testing {

// The whole game from boot on a 540x960 screen, played with the pointer where the screen probe
// shows each target on top: frames until a condition, taps, the bag's swipe, drags of loose bricks
// onto their places in the step's guide and taps through the story dialogues. Skipped without an
// EGL device for the probe.
class PlayFixture : public BootFixture {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(540, 960, false);
        engine::Random::InitState(kSeed);
        if (!screen.available()) GTEST_SKIP() << "no EGL device for the screen probe: " << screen.error();
    }

    // Steps until `done` holds; notes the part-finish window whenever it is open and, unless
    // told not to, taps the story dialogues away.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (auto* finish = UIMgr::Instance()->FindWindow<UI::ModelPartFinishUI>("ModelPartFinishUI"))
                shownPart = finish->finishedPart();
            const bool reading = dismissStories && TapStory(play());
            if (!reading && done()) return true;
            engine.Step();
        }
        return done();
    }
    static bool Switching() { return SceneLoadMgr::Instance()->IsSwitching(); }
    template <class Logic>
    static Logic* Current() {
        return dynamic_cast<Logic*>(SceneLoadMgr::Instance()->CurrentLogic());
    }
    engine::testing::PlayThrough& play() { return screen.play(); }
    BrickDrag Drags() {
        return BrickDrag(play(),
                         [this](const BrickDrag::Condition& done, double seconds) { return StepUntil(done, seconds); });
    }
    // Drags a loose brick of the ghost's kind onto its place; false (after reporting) when none landed.
    bool DragLooseBrickOnto(BE::BuildStageRoot& stage, BE::Building& ghost) {
        return Drags().LooseBrickOnto(stage, ghost) != nullptr;
    }

    static constexpr int kSeed = 20;
    ScreenPlay screen{engine};
    int shownPart = -1;
    bool dismissStories = true;
};

} // namespace Game::Testing
