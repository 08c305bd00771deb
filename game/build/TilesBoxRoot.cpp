/*
 * Switches a brick's placing mode as its colliders cross the zone. The collider's own object must
 * carry a MeshBox that leads to the building. The "Block" tag bars entry only; leaving switches
 * the mode off whatever the tag.
 */
#include "game/build/TilesBoxRoot.h"

#include "engine/physics/Collider.h"
#include "game/build/Building.h"
#include "game/build/MeshBox.h"

namespace Game {

void TilesBoxRoot::OnTriggerEnter(engine::Collider* other) {
    auto* relay = other ? other->gameObject()->GetComponent<MeshBox>() : nullptr;
    if (relay && relay->building && !relay->gameObject()->CompareTag("Block")) relay->building->SetBuilding(true);
}

void TilesBoxRoot::OnTriggerExit(engine::Collider* other) {
    auto* relay = other ? other->gameObject()->GetComponent<MeshBox>() : nullptr;
    if (relay && relay->building) relay->building->SetBuilding(false);
}

} // namespace Game
