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
    // The loose brick the drawn object belongs to, or none.
    static BE::Building* LooseOwning(const engine::GameObject& object, const BE::BuildStageRoot& stage) {
        for (const auto& loose : stage.looseBricks)
            if (loose && engine::testing::ScreenProbe::IsWithin(&object, *loose->gameObject())) return loose.get();
        return nullptr;
    }
    // The loose, unplaced brick of the ghost's kind the object belongs to, or none.
    static BE::Building* LooseOfKind(const engine::GameObject& object, const BE::BuildStageRoot& stage,
                                     const BE::Building& ghost) {
        BE::Building* loose = LooseOwning(object, stage);
        return loose && !loose->Landed && !loose->buildingTarget && loose->SameKind(ghost) ? loose : nullptr;
    }

    // Finds where the guide shows the ghost's place, presses where a loose brick of its kind is shown
    // on top, drags it so that the ray 50 px above the pointer meets that place (checking on the way
    // that the brick is drawn under the pointer), holds until it lands and releases; the landed
    // brick, or none.
    BE::Building* LooseBrickOnto(BE::BuildStageRoot& stage, BE::Building& ghost) const {
        const std::string kind = "brick " + ghost.BricksID + " (colour " + std::to_string(ghost.matID) + ")";
        WaitForRest(stage);
        const auto place = play_.FindDrawn([&](const engine::GameObject& o) { return ShowsPlaceOf(o, ghost); },
                                           "the guide's place of " + kind);
        if (!place) return nullptr;
        const auto loose = [&](const engine::GameObject& o) { return LooseOfKind(o, stage, ghost) != nullptr; };
        for (int tries = 0; tries < kUncoverTries && !play_.probe().FindDrawn(loose); ++tries)
            if (!UncoverLooseOfKind(stage, ghost)) break;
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
    // Frames until no loose brick is still falling or tumbling (3 s at most): a player takes a
    // brick once it lies still.
    void WaitForRest(const BE::BuildStageRoot& stage) const {
        stepUntil_(
            [&] {
                return std::all_of(stage.looseBricks.begin(), stage.looseBricks.end(), [](const auto& brick) {
                    return !brick || !brick->rb || brick->rb->isKinematic ||
                           glm::length(brick->rb->velocity()) < kRestSpeed;
                });
            },
            3.0);
        play_.probe().Invalidate();
    }
    // Where the ghost's kind lies hidden under another loose brick, drags that brick away to the
    // point of the tray farthest from it, as a player clears a plate off a pile; false when no
    // brick of the kind lies under another.
    bool UncoverLooseOfKind(const BE::BuildStageRoot& stage, const BE::Building& ghost) const {
        for (const auto& hidden : stage.looseBricks) {
            if (!hidden || hidden->Landed || hidden->buildingTarget || !hidden->SameKind(ghost) ||
                !hidden->gameObject()->activeInHierarchy())
                continue;
            const engine::Vector2 under = ScreenPoint(hidden->transform()->position());
            const engine::GameObject* drawn = play_.probe().At(under).drawn.get();
            const BE::Building* cover = drawn ? LooseOwning(*drawn, stage) : nullptr;
            if (!cover || cover == hidden.get()) continue;
            const auto isCover = [&](const engine::GameObject& o) {
                return engine::testing::ScreenProbe::IsWithin(&o, *cover->gameObject());
            };
            const auto away = FarthestTrayPoint(stage, under);
            if (!away || !play_.PressDrawn(isCover, "the loose brick over a hidden one")) return false;
            play_.DragTo(*away, kDragFrames);
            play_.Release();
            WaitForRest(stage);
            return true;
        }
        return false;
    }
    // The screen point showing the tray's skin farthest from `from`, on a grid of 16 px.
    std::optional<engine::Vector2> FarthestTrayPoint(const BE::BuildStageRoot& stage,
                                                     const engine::Vector2& from) const {
        engine::Transform* tray = stage.iconRoot ? stage.iconRoot->Find("TrayRoot") : nullptr;
        if (!tray) return std::nullopt;
        std::optional<engine::Vector2> farthest;
        for (int y = 0; y < engine::Screen::height(); y += kGrid)
            for (int x = 0; x < engine::Screen::width(); x += kGrid) {
                const engine::Vector2 point(static_cast<float>(x), static_cast<float>(y));
                const engine::GameObject* drawn = play_.probe().At(point).drawn.get();
                if (drawn && engine::testing::ScreenProbe::IsWithin(drawn, *tray->gameObject()) &&
                    (!farthest || glm::length(point - from) > glm::length(*farthest - from)))
                    farthest = point;
            }
        return farthest;
    }
    // Speed below which a loose brick counts as lying still.
    static constexpr float kRestSpeed = 0.3f;
    // Bricks moved off a hidden one before giving up, and the spacing of the tray search.
    static constexpr int kUncoverTries = 3;
    static constexpr int kGrid = 16;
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
