/*
 * Keeps a list of pooled labels paired with the world objects they follow. Each Update with a main
 * camera projects the targets to the screen, then sorts the list by distance and gives the labels
 * their drawing order.
 */
#include "game/townkit/UIInGame.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/townkit/BEObjectPool.h"

#include <algorithm>

namespace BE {

namespace {

// A new label waits at this far point until the next Update puts it over its target.
const engine::Vector3 kParked(1000.0f);
const engine::Vector3 kAbove(0.0f, 1.0f, 0.0f);

} // namespace

void UIInGame::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::GameObject* UIInGame::AddInGameUI(engine::GameObject* prefab, engine::Transform* target,
                                          const engine::Vector3& offset) {
    engine::GameObject* label =
        BEObjectPool::Instance()->Spawn(prefab, InGameUIRoot.get(), kParked, engine::QuaternionUtil::identity());
    if (!label) return nullptr;
    label->transform()->SetLocalScale(engine::Vector3(1.0f));
    // Recorded only when the pool supplied a label. Update reorders the entries, so an index into
    // them must not be kept from one frame to the next.
    entries.push_back({target, offset, label->transform(), 0.0f});
    return label;
}

void UIInGame::RemoveInGameUI(const engine::Transform* target) {
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [target](const InGameUIEntry& e) { return e.target.get() == target; });
    if (entry == entries.end()) return;
    // The entry is dropped even when its label no longer exists; an unknown target changes
    // nothing.
    if (entry->uiTransform) BEObjectPool::Instance()->Unspawn(entry->uiTransform->gameObject());
    entries.erase(entry);
}

void UIInGame::Update() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    for (InGameUIEntry& entry : entries) {
        if (!entry.target || !entry.uiTransform) continue;
        const engine::Vector3 point = entry.target->position() + kAbove;
        engine::Vector3 screen = camera->WorldToScreenPoint(point);
        // Depth is dropped so that the label stays in the plane of the screen. Drawing order comes
        // from the sort instead.
        screen.z = 0.0f;
        entry.uiTransform->SetPosition(screen);
        // Negated so that farther sorts first: distances 12 and 5 give -12 and -5, and the nearer
        // label gets the higher sibling index and is drawn on top.
        entry.sortKey = -glm::length(point - camera->transform()->position());
    }
    // Stable, so labels at equal distance keep their order and don't swap from frame to frame.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const InGameUIEntry& a, const InGameUIEntry& b) { return a.sortKey < b.sortKey; });
    int order = 0;
    for (const InGameUIEntry& entry : entries) {
        if (entry.uiTransform) entry.uiTransform->SetSiblingIndex(order++);
    }
}

} // namespace BE
