#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/SceneTown.h"

#include <functional>
#include <vector>

namespace Game::Testing {

// Pointer drags of a build stage's loose bricks onto their ghosts, played through the frames of
// the fixture that owns it: `step` runs one frame, `stepUntil` runs frames until a condition holds.
class BrickDrag {
public:
    using Condition = std::function<bool()>;

    BrickDrag(std::function<void()> step, std::function<bool(const Condition&, double)> stepUntil)
        : step_(std::move(step)), stepUntil_(std::move(stepUntil)) {}

    static engine::Vector2 ScreenPoint(const engine::Vector3& world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // Presses in turn on the loose bricks of the ghost's kind until one is grabbed (tray bricks can
    // lie over each other), drags it so the ray 50 px above the pointer meets the ghost, holds until
    // it lands and releases; the landed brick, or none when none was grabbed or it did not land.
    BE::Building* LooseBrickOnto(BE::BuildStageRoot& stage, BE::Building& ghost) const {
        for (const engine::Ref<BE::Building>& brick : Candidates(stage, ghost)) {
            if (!brick || brick->Landed) continue;
            const engine::Vector2 from = ScreenPoint(brick->mc->bounds().center);
            engine::Input::PointerDown(-1, from);
            step_();
            if (stage.sceneTown && stage.sceneTown->buildingSelected.get() == brick.get())
                return HeldOnto(brick, ghost, from) ? brick.get() : nullptr;
            engine::Input::PointerUp(-1, from);
            step_();
        }
        return nullptr;
    }

private:
    static std::vector<engine::Ref<BE::Building>> Candidates(const BE::BuildStageRoot& stage,
                                                             const BE::Building& ghost) {
        std::vector<engine::Ref<BE::Building>> candidates;
        for (const auto& loose : stage.looseBricks)
            if (loose && !loose->Landed && !loose->buildingTarget && loose->gameObject()->activeInHierarchy() &&
                loose->SameKind(ghost))
                candidates.push_back(loose);
        return candidates;
    }
    bool HeldOnto(const engine::Ref<BE::Building>& held, BE::Building& ghost, engine::Vector2 from) const {
        const engine::Vector2 to =
            ScreenPoint(ghost.modelPoint->transform()->position()) - engine::Vector2(0.0f, BE::SceneTown::kRayLift);
        constexpr int kDragFrames = 20;
        for (int frame = 1; frame <= kDragFrames; ++frame) {
            engine::Input::PointerMove(-1, from + (to - from) * (static_cast<float>(frame) / kDragFrames));
            step_();
        }
        const bool landed = stepUntil_([&] { return !held || held->Landed; }, 3.0);
        engine::Input::PointerUp(-1, to);
        step_();
        return landed;
    }

    std::function<void()> step_;
    std::function<bool(const Condition&, double)> stepUntil_;
};

} // namespace Game::Testing
