#pragma once

#include "tests/e2e/StoryTaps.h"
#include "tests/game/core/boot/BootFixture.h"

#include "engine/core/Screen.h"
#include "engine/physics/MeshCollider.h"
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
    static engine::Vector2 ScreenPoint(const engine::Vector3& world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
        engine::Input::PointerDown(-1, from);
        engine.Step();
        for (int frame = 1; frame <= frames; ++frame) {
            engine::Input::PointerMove(-1, from + (to - from) * (static_cast<float>(frame) / frames));
            engine.Step();
        }
    }
    // Presses in turn on the loose bricks of the ghost's kind until one is grabbed (tray bricks can lie
    // over each other), drags so the ray 50 px above the pointer meets the ghost, holds until it lands
    // and releases; false when no brick is grabbed or the grabbed one does not land.
    bool DragLooseBrickOnto(BE::BuildStageRoot& stage, BE::Building& ghost) {
        std::vector<engine::Ref<BE::Building>> candidates;
        for (const auto& loose : stage.looseBricks)
            if (loose && !loose->Landed && !loose->buildingTarget && loose->gameObject()->activeInHierarchy() &&
                loose->SameKind(ghost))
                candidates.push_back(loose);
        for (const engine::Ref<BE::Building>& brick : candidates) {
            if (!brick || brick->Landed) continue;
            const engine::Vector2 from = ScreenPoint(brick->mc->bounds().center);
            engine::Input::PointerDown(-1, from);
            engine.Step();
            if (stage.sceneTown && stage.sceneTown->buildingSelected.get() == brick.get())
                return DragHeldOnto(brick, ghost, from);
            engine::Input::PointerUp(-1, from);
            engine.Step();
        }
        return false;
    }
    // Moves the pressed pointer from `from` until the ray 50 px above it meets the ghost, then holds
    // until the brick lands and releases.
    bool DragHeldOnto(const engine::Ref<BE::Building>& held, BE::Building& ghost, engine::Vector2 from) {
        const engine::Vector2 to =
            ScreenPoint(ghost.modelPoint->transform()->position()) - engine::Vector2(0.0f, BE::SceneTown::kRayLift);
        constexpr int kDragFrames = 20;
        for (int frame = 1; frame <= kDragFrames; ++frame) {
            engine::Input::PointerMove(-1, from + (to - from) * (static_cast<float>(frame) / kDragFrames));
            engine.Step();
        }
        const bool landed = StepUntil([&] { return !held || held->Landed; }, 3.0);
        engine::Input::PointerUp(-1, to);
        engine.Step();
        return landed;
    }

    int shownPart = -1;
    bool dismissStories = true;
};

} // namespace Game::Testing
