#pragma once

#include "engine/ui/IMeshModifier.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class Graphic;

// Base of mesh effects: a component beside a graphic that rewrites its mesh while enabled.
// Enabling or disabling it marks the graphic's vertices for rebuild.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect& other) : UIBehaviour(other) {}

    // The graphic on the same object, or none.
    Graphic* graphic() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MarkGraphicDirty() const;
};

} // namespace engine::ui
