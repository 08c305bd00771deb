#pragma once

#include "engine/core/Routine.h"
#include "game/core/InnerMonoSingleton.h"

namespace Game {

// Runs routines for plain objects that have no component of their own. Persists
// across scene loads.
class IEnumeratorHelper : public InnerMonoSingleton<IEnumeratorHelper> {
public:
    static engine::Coroutine Start(engine::Routine routine);
    static void Stop(const engine::Coroutine& routine);
    static void StopAll();

    void OnSingletonCreated() override;
};

} // namespace Game
