/*
 * Forwards routine calls to one shared scene component that is found or created on the first call;
 * once the application is quitting there is no holder, so Start returns an empty handle and the
 * stops do nothing.
 */
#include "game/core/IEnumeratorHelper.h"

#include <utility>

namespace Game {

engine::Coroutine IEnumeratorHelper::Start(engine::Routine routine) {
    IEnumeratorHelper* holder = Instance();
    return holder ? holder->StartCoroutine(std::move(routine)) : engine::Coroutine();
}

void IEnumeratorHelper::Stop(const engine::Coroutine& routine) {
    if (IEnumeratorHelper* holder = Instance()) holder->StopCoroutine(routine);
}

void IEnumeratorHelper::StopAll() {
    if (IEnumeratorHelper* holder = Instance()) holder->StopAllCoroutines();
}

void IEnumeratorHelper::OnSingletonCreated() {
    InnerMonoSingleton::OnSingletonCreated();
    // Without this, the next scene load would destroy the holder and end the routines it runs.
    engine::Object::DontDestroyOnLoad(gameObject());
}

} // namespace Game
