/*
 * Holds the tuning values, templates and entry points of the flight. Each Collect method selects
 * one of the templates and passes start, end and finish on to BoomToCollect, which reads the
 * tuning values at launch, so changing them does not alter the random offsets or duration of a
 * copy already flying.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathTween.h"

namespace Game {

// A single collect flight: a copy of the chosen template swings out and flies along a
// curve to the end point, growing to full size on the way.
class UICardCollect : public engine::MonoBehaviour {
public:
    // The middle point of the curve lies up to this far to either side of the start.
    float rangeX = 2.0f;
    // The furthest the middle point may lie below the start.
    float rangeY = 1.0f;
    // Shortest flight time in seconds; up to 0.3 is added at random.
    float timeToCollect = 0.8f;
    engine::tween::PathType pathType = engine::tween::PathType::CatmullRom;
    // Starts slowly and rushes at the end; it shapes the growth as well as the path.
    engine::tween::Ease easeType = engine::tween::Ease::InExpo;
    engine::Ref<engine::GameObject> cardImg;
    engine::Ref<engine::GameObject> goldTemplate;
    engine::Ref<engine::GameObject> keyTemplate;
    engine::Ref<engine::GameObject> wantedTemplate;
    engine::Ref<engine::Transform> parent;
    // Set by the latest Collect call; a direct call to BoomToCollect copies whatever it holds.
    engine::Ref<engine::GameObject> currentTemplate;
    std::string SoundEffectName;

    using Callback = std::function<void()>;
    void CollectGold(const engine::Vector3& start, const engine::Vector3& end, Callback finish);
    void CollectKey(const engine::Vector3& start, const engine::Vector3& end, Callback finish);
    void CollectWanted(const engine::Vector3& start, const engine::Vector3& end, Callback finish);
    void CollectCard(int cardId, const engine::Vector3& start, const engine::Vector3& end, Callback finish);
    // finish may be empty; otherwise it is called when the copy's path tween completes.
    void BoomToCollect(const engine::Vector3& start, const engine::Vector3& end, Callback finish);

private:
    void CollectWith(const engine::Ref<engine::GameObject>& chosen, const engine::Vector3& start,
                     const engine::Vector3& end, Callback finish);
};

} // namespace Game
