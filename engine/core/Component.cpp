/*
 * Answers transform and tag queries through the owning game object, with fallbacks for a component
 * that has none.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
const std::string kNoTag;
}

Component::Component() = default;

// Copies only the Object part: owner, cloner and lifecycle flags keep their defaults, so the copy
// starts unattached and not awoken.
Component::Component(const Component& other) : Object(other) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const { return gameObject_ ? gameObject_->tag : kNoTag; }

bool Component::CompareTag(const std::string& other) const { return tag() == other; }

} // namespace engine
