#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "game/build/BuildGround.h"
#include "game/build/Building.h"
#include "game/build/IBuildingHud.h"
#include "game/build/LevelFileFields.h"

#include <vector>

namespace BE {

class BuildStageRoot;

// Input of the build scene: picks a loose brick under the pointer, drags it over the model,
// drops it back or hands it to its snap, and runs the landing that advances the step. It also
// carries the town-builder kit's buttons and level file, served by the installed SceneTownKit.
class SceneTown : public engine::MonoBehaviour, public LevelFileFields {
public:
    static constexpr float kRayLift = 50.0f; // pixels above the pointer while dragging
    static constexpr float kHitStart = 1000.0f;
    static constexpr float kPickTurnTime = 0.15f;
    static constexpr float kPushDistance = 0.5f;
    static constexpr float kPushDelay = 0.5f;
    static constexpr float kPushTime = 0.1f;
    static constexpr float kBasedLandWait = 0.6f;
    static constexpr float kLandWait = 0.5f;
    static constexpr float kCheckWait = 0.1f;
    static constexpr float kFlipWait = 0.3f;
    static constexpr int kLandSounds = 9;

    engine::Ref<BuildGround> ground;
    engine::Ref<BuildStageRoot> buildStageRoot;
    engine::Ref<engine::MonoBehaviour> buildingUI; // an IBuildingHud
    engine::Ref<engine::Transform> tilesRoot;      // tray icons, hidden while the book turns
    bool isAutoFly = false;
    bool isDragging = false;
    bool hasMoved = false;
    engine::Ref<Building> pickedBrick;
    engine::Ref<Building> buildingSelected;

    void Start() override;
    void Update() override;
    // Kit buttons, through the installed kit (nothing without one).
    void OnButtonGemShop();
    void OnButtonShop();
    void OnButtonHouse();
    void OnButtonOption();
    void OnButtonAttack();
    void MessageBoxResult(int result);
    // Writes the level file through the installed kit; false without one or when not written.
    bool Save();
    // Reads the level file through the installed kit; false without one or when it does not read.
    bool Load();
    // Holds `brick` (ignored while one is held) and reveals its ghosts without base.
    void BuildingSelect(Building& brick);
    // The loose brick of a hit object, or none.
    Building* BuildingFromObject(const engine::GameObject& object) const;
    // Drops the held brick back.
    void BuildingDelete();
    // Lands the held brick on its target.
    void BuildingLandUnselect();
    // Starts the landing routine of a landed brick.
    void Push(Building& brick);
    bool IsBuildingSelected() const { return static_cast<bool>(buildingSelected); }
    Game::IBuildingHud* Hud() const { return dynamic_cast<Game::IBuildingHud*>(buildingUI.get()); }

    // The hit a dragged brick follows: the first ghost, else the nearest tagged hit, else the first hit.
    static const engine::RaycastHit* ChooseDragHit(const std::vector<engine::RaycastHit>& hits);
    // The point a held brick follows over a hit of that tag; false when the tag moves nothing.
    static bool FollowPoint(const std::string& tag, const engine::Vector3& point, engine::Vector3& follow);

protected:
    // Inside the build scene the level file is "/Level{0}.dat" with the build's model id.
    void Awake() override;

private:
    void DragFrame(const engine::Vector2& pointer);
    void PressFrame(const engine::Vector2& pointer);
    void Release();
    engine::Routine LandingRoutine(engine::Ref<Building> brick, engine::Vector3 pushDir);
};

} // namespace BE
