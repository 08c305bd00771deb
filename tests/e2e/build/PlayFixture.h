#pragma once

#include "tests/e2e/StoryTaps.h"
#include "tests/game/build/BrickDrag.h"
#include "tests/game/core/boot/BootFixture.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/ModelPartFinishUI.h"
#include "game/build/SceneTown.h"
#include "game/core/SceneLoadMgr.h"
#include "game/ui/UIMgr.h"

#include <functional>
#include <vector>

namespace Game::Testing {

// The whole game from boot, played with the pointer: frames until a condition, drags of loose
// bricks onto their ghosts, clicks through the story dialogues.
class PlayFixture : public BootFixture {
protected:
    // Steps until `done` holds; notes the part-finish window whenever it is open and, unless
    // told not to, clicks the story dialogues away.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (auto* finish = UIMgr::Instance()->FindWindow<UI::ModelPartFinishUI>("ModelPartFinishUI"))
                shownPart = finish->finishedPart();
            const bool reading = dismissStories && TapStory();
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
    static engine::Vector2 ScreenPoint(const engine::Vector3& world) { return BrickDrag::ScreenPoint(world); }
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
        engine::Input::PointerDown(-1, from);
        engine.Step();
        for (int frame = 1; frame <= frames; ++frame) {
            engine::Input::PointerMove(-1, from + (to - from) * (static_cast<float>(frame) / frames));
            engine.Step();
        }
    }
    // Drags a loose brick of the ghost's kind onto it with the pointer; false when none landed.
    bool DragLooseBrickOnto(BE::BuildStageRoot& stage, BE::Building& ghost) {
        const BrickDrag drag([this] { engine.Step(); },
                             [this](const BrickDrag::Condition& done, double seconds) { return StepUntil(done, seconds); });
        return drag.LooseBrickOnto(stage, ghost) != nullptr;
    }

    int shownPart = -1;
    bool dismissStories = true;
};

} // namespace Game::Testing
