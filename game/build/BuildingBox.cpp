/*
 * Links contact boxes through trigger events and walks those links to tell whether a brick hangs
 * on a base. OnTriggerEnter fills the contact list that both queries read, and a box without an
 * owner ignores touches. The base search passes from box to brick and on, sharing one visited
 * list.
 */
#include "game/build/BuildingBox.h"

#include "engine/physics/Collider.h"
#include "game/build/Building.h"

#include <algorithm>

namespace Game {

namespace {

bool Visited(const std::vector<const BuildingBox*>& visited, const BuildingBox* box) {
    return std::find(visited.begin(), visited.end(), box) != visited.end();
}

} // namespace

void BuildingBox::Init(BE::Building* owner) {
    building = owner;
    box = gameObject()->GetComponent<engine::BoxCollider>();
}

bool BuildingBox::IsNoBase(std::vector<const BuildingBox*>& visited) const {
    // A box already visited counts as baseless, which ends the walk when two bricks touch each
    // other.
    if (contacts.empty() || Visited(visited, this)) return true;
    visited.push_back(this);
    for (const auto& contact : contacts) {
        if (!contact || Visited(visited, contact.get()) || !contact->building) continue;
        if (!contact->building->IsNoBase(visited)) return false;
    }
    return true;
}

bool BuildingBox::IsBaseBuilded() const {
    if (contacts.empty()) return true;
    // Contacts are recorded while unplaced, so a placed one here was retagged after the touch.
    return std::any_of(contacts.begin(), contacts.end(),
                       [](const auto& contact) { return contact && contact->gameObject()->CompareTag("Builded"); });
}

void BuildingBox::OnTriggerEnter(engine::Collider* other) {
    if (!building || !other) return;
    auto* touched = other->gameObject()->GetComponent<BuildingBox>();
    if (!touched) return;
    const bool placed = gameObject()->CompareTag("Builded");
    const bool unplaced = gameObject()->CompareTag("Building");
    const bool otherUnplaced = touched->gameObject()->CompareTag("Building");
    if (placed && otherUnplaced && touched->building)
        touched->building->SetBuildingDir(this, touched);
    else if (unplaced && otherUnplaced)
        contacts.push_back(touched);
}

} // namespace Game
