/*
 * Picks what runs a routine: the live host's component if it has a game object, otherwise the
 * helper; the routine is moved into just one.
 */
#include "game/core/GameHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/core/IEnumeratorHelper.h"

namespace Game {

engine::Coroutine GameHost::StartRoutine(engine::Routine routine) {
    if (GameHost* host = Get(); host && host->RoutineHost().gameObject())
        return host->RoutineHost().StartCoroutine(std::move(routine));
    return IEnumeratorHelper::Start(std::move(routine));
}

} // namespace Game
