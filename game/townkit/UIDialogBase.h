#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace BE {

// A kit dialog: its panel pops in over a dimming backdrop (this object's image) and pops out.
class UIDialogBase : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> Dialog; // the panel, with a canvas group
    bool SetModal = true;

    // Shows the dialog: the panel grows from 0.7 and fades in while the backdrop darkens.
    void ShowProcess();
    // Restores the time scale and pops the dialog out, hiding it once that is over.
    void _Hide();
};

} // namespace BE
