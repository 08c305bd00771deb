#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/PlayThrough.h"
#include "engine/testing/ScreenProbe.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/Building.h"
#include "game/build/SceneTown.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

namespace Game::Testing {

// Pointer drags of a build stage's loose bricks onto their places in the step's guide, pressed and
// dropped only where the screen probe shows them on top; `stepUntil` runs the fixture's frames until
// a condition holds. A drag that cannot be made reports why through the play-through.
class BrickDrag {
public:
    using Condition = std::function<bool()>;

    BrickDrag(engine::testing::PlayThrough& play, std::function<bool(const Condition&, double)> stepUntil)
        : play_(play), stepUntil_(std::move(stepUntil)) {}

    static engine::Vector2 ScreenPoint(const engine::Vector3& world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Whether the object shows the ghost's place in the step's guide: the template's brick of the
    // ghost's record (the ghost itself draws nothing).
    static bool ShowsPlaceOf(const engine::GameObject& object, const BE::Building& ghost) {
        const engine::GameObject* guide = ghost.buildData ? ghost.buildData->brickObject.get() : nullptr;
        return guide && engine::testing::ScreenProbe::IsWithin(&object, *guide);
    }
    // The loose, unplaced brick of the ghost's kind the object belongs to, or none.
    static BE::Building* LooseOfKind(const engine::GameObject& object, const BE::BuildStageRoot& stage,
                                     const BE::Building& ghost) {
        for (const auto& loose : stage.looseBricks)
            if (loose && !loose->Landed && !loose->buildingTarget && loose->SameKind(ghost) &&
                engine::testing::ScreenProbe::IsWithin(&object, *loose->gameObject()))
                return loose.get();
        return nullptr;
    }

    // Finds where the guide shows the ghost's place, presses where a loose brick of its kind is shown
    // on top, drags it so that the ray 50 px above the pointer meets that place (checking on the way
    // that the brick is drawn under the pointer), holds until it lands and releases; the landed
    // brick, or none.
    BE::Building* LooseBrickOnto(BE::BuildStageRoot& stage, BE::Building& ghost) const {
        const std::string kind = "brick " + ghost.BricksID + " (colour " + std::to_string(ghost.matID) + ")";
        const auto place = play_.FindDrawn([&](const engine::GameObject& o) { return ShowsPlaceOf(o, ghost); },
                                           "the guide's place of " + kind);
        if (!place) return nullptr;
        const auto loose = [&](const engine::GameObject& o) { return LooseOfKind(o, stage, ghost) != nullptr; };
        if (!play_.PressDrawn(loose, "a loose " + kind)) return nullptr;
        engine::Ref<BE::Building> held = stage.sceneTown ? stage.sceneTown->buildingSelected.get() : nullptr;
        if (!held || !held->SameKind(ghost)) {
            play_.Fail("the press at " + Where(play_.position()) + " on a loose " + kind + " grabbed " +
                       engine::testing::ScreenProbe::PathOf(held ? held->gameObject() : nullptr));
            play_.Release();
            return nullptr;
        }
        const engine::Vector2 from = play_.position();
        const engine::Vector2 drop = *place - engine::Vector2(0.0f, BE::SceneTown::kRayLift);
        for (const float part : {1.0f / 3.0f, 2.0f / 3.0f})
            if (!HeldFollows(*held, from + (drop - from) * part, kind)) {
                play_.Release();
                return nullptr;
            }
        play_.DragTo(drop, kDragFrames / 3);
        const bool landed = stepUntil_([&] { return !held || held->Landed; }, 3.0);
        play_.Release();
        if (!landed) play_.Fail("the " + kind + " held over its place at " + Where(*place) + " did not land");
        return landed && held ? held.get() : nullptr;
    }

    // Swipes the bag open: a press where the probe shows the bag on top and a drag 400 px to the
    // right (to the screen's edge at most); false when the bag is not on top anywhere.
    bool OpenBag(const BE::BuildStageRoot& stage) const {
        if (!stage.bag) return play_.Fail("the stage has no bag");
        const engine::GameObject& bag = *stage.bag->gameObject();
        const auto isBag = [&](const engine::GameObject& o) { return engine::testing::ScreenProbe::IsWithin(&o, bag); };
        if (!play_.PressDrawn(isBag, "the bag")) return false;
        const engine::Vector2 from = play_.position();
        const float edge = static_cast<float>(engine::Screen::width()) - 1.0f;
        return play_.DragTo({std::min(from.x + 400.0f, edge), from.y}) && play_.Release();
    }

private:
    // How far from the point the drag ray aims at the held brick may be drawn, in screen heights.
    static constexpr float kFollowReach = 0.12f;
    // Frames of a whole drag from the tray to the place, and the pause in which the brick eases
    // after the pointer.
    static constexpr int kDragFrames = 30;
    static constexpr double kEaseSeconds = 0.1;

    // Drags the held brick a third of the way on to `to` and checks that the probe shows it on top
    // near the point 50 px above the pointer once it has eased there.
    bool HeldFollows(const BE::Building& held, const engine::Vector2& to, const std::string& kind) const {
        if (!play_.DragTo(to, kDragFrames / 3)) return false;
        stepUntil_([] { return false; }, kEaseSeconds);
        if (held.buildingTarget) return true; // the way passed over a shown place of its kind: it snaps there
        play_.probe().Invalidate();
        const auto drawn = play_.probe().FindDrawn(*held.gameObject());
        const engine::Vector2 aim = to + engine::Vector2(0.0f, BE::SceneTown::kRayLift);
        if (drawn && glm::length(*drawn - aim) <= kFollowReach * static_cast<float>(engine::Screen::height()))
            return true;
        return play_.Fail("the held " + kind + " with the pointer at " + Where(to) + " is " +
                          (drawn ? "drawn at " + Where(*drawn) : std::string("not drawn on top")) + "; drawn:\n" +
                          play_.probe().DrawnSummary());
    }
    static std::string Where(const engine::Vector2& point) {
        std::ostringstream text;
        text << "(" << point.x << ", " << point.y << ")";
        return text.str();
    }

    engine::testing::PlayThrough& play_;
    std::function<bool(const Condition&, double)> stepUntil_;
};

} // namespace Game::Testing
