#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {
namespace {

bool Enabled(Component* component) {
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    return !behaviour || behaviour->enabled();
}

} // namespace

void LayoutRebuilder::Rebuild(Transform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayout(root, axis);
    }
}

void LayoutRebuilder::CalculateInputs(Transform& node, int axis) {
    if (!node.gameObject()->activeInHierarchy()) return;
    for (Transform* child : node.children()) CalculateInputs(*child, axis);
    for (const auto& component : node.gameObject()->components()) {
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get()); element && Enabled(component.get()))
            element->CalculateLayoutInput(axis);
    }
}

void LayoutRebuilder::SetLayout(Transform& node, int axis) {
    if (!node.gameObject()->activeInHierarchy()) return;
    for (bool selfPass : {true, false}) {
        for (const auto& component : node.gameObject()->components()) {
            auto* controller = dynamic_cast<ILayoutController*>(component.get());
            if (controller && controller->controlsSelf() == selfPass && Enabled(component.get()))
                controller->SetLayout(axis);
        }
    }
    for (Transform* child : node.children()) SetLayout(*child, axis);
}

} // namespace engine::ui
