#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "game/build/BrickTemplates.h"
#include "game/build/BuildScene.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildWindows.h"
#include "game/build/SceneTown.h"
#include "game/content/ResourceMgr.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/boot/GameSceneServices.h"
#include "tests/game/build/BrickDrag.h"
#include "tests/game/save/SaveFixture.h"

namespace Game::Testing {

// A new player who entered a set, the build scene logic of its model and the build stage of
// the scene, with seeded randomness; `Start` runs the stage root's Init.
class BuildFixture : public SaveFixture {
protected:
    static constexpr int kModel = 1003;

    BuildFixture() {
        BrickTemplates::RegisterAll(*tables);
        GameSceneServices::Install(); // the scene manager makes the build logic, as the boot has it
        UI::BuildWindows::RegisterTemplates();
        engine::Random::InitState(7);
        NewPlayer();
        player->EnterSet(kModel, -1);
    }
    ~BuildFixture() override { engine::Input::Reset(); }

    void Start(int modelId = kModel) {
        scenes.EnterBuildStage(modelId);
        stage = BuildScene::BuildStage();
        stage->Init();
    }
    BE::SceneTown& town() { return *stage->sceneTown; }
    // Steps until the condition holds or `seconds` of play have passed; true when it held.
    template <class Condition>
    bool StepUntil(Condition condition, double seconds = 10.0) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            if (condition()) return true;
            engine.Step();
        }
        return condition();
    }
    // Swipes the bag open: a press, a drag to the right, a release.
    void SwipeBag() {
        engine::Vector2 at(100.0f, 100.0f);
        engine::Input::PointerDown(-1, at);
        engine.Step();
        for (int i = 0; i < 20; ++i) {
            at.x += 40.0f;
            engine::Input::PointerMove(-1, at);
            engine.Step();
        }
        engine::Input::PointerUp(-1, at);
        engine.Step();
    }
    // A loose brick of the first ghost's kind, resting inside that ghost.
    BE::Building* LooseBrickOnGhost() {
        BE::Building* ghost = stage->pendingTargets.front().get();
        engine::GameObject* object = ResourceMgr::Instance()->InstantiateUnder("Bricks/3004", nullptr);
        object->transform()->SetPosition(ghost->transform()->position());
        auto* brick = object->GetComponent<BE::Building>();
        brick->Init(*ghost->buildData, true);
        brick->ground = town().ground;
        brick->rb->isKinematic = true;
        return brick;
    }
    static engine::Vector2 ScreenPoint(const engine::Vector3& world) { return BrickDrag::ScreenPoint(world); }

    SceneLoadMgr scenes;
    BE::BuildStageRoot* stage = nullptr;
};

} // namespace Game::Testing
