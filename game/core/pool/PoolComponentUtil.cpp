/*
 * Routes removal through the enclosing PoolItem, so its list of added components stays in step.
 */
#include "game/core/pool/PoolComponentUtil.h"

void PoolComponentUtil::DestroyComponent(engine::Component* component) {
    if (!component) return;
    if (auto* item = component->GetComponentInParent<Game::Pool::PoolItem>(true)) {
        item->PoolDestroyComponent(component);
        return;
    }
    engine::Object::Destroy(component);
}
