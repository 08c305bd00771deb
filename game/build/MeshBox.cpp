/*
 * Starts a brick's snap when its trigger meets a ghost. The tags decide the roles: this object
 * must be the "Building" and the other the "Block", so of the two only the loose brick acts.
 */
#include "game/build/MeshBox.h"

#include "engine/physics/Collider.h"
#include "game/build/Building.h"

namespace Game {

void MeshBox::Awake() { building = gameObject()->GetComponentInParent<BE::Building>(true); }

void MeshBox::OnTriggerEnter(engine::Collider* other) {
    if (!building || !gameObject()->CompareTag("Building") || !other) return;
    auto* relay = other->gameObject()->GetComponent<MeshBox>();
    if (!relay || !relay->building || !relay->gameObject()->CompareTag("Block")) return;
    BE::Building* ghost = relay->building.get();
    if (!building->SameKind(*ghost) || !ghost->AcceptsBrick()) return;
    building->MoveToTarget(ghost, false);
}

} // namespace Game
