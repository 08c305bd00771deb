#pragma once

#include "engine/core/Transform.h"
#include "game/townkit/UIDialogMessage.h"
#include "game/townkit/UIOption.h"
#include "game/townkit/UIShop.h"

namespace BE {

// Builds the kit's dialogs (message box, options, shop with its cell templates) under a canvas;
// each hides itself and becomes its class's instance as it is made.
class TownKitWindows {
public:
    static UIDialogMessage* CreateMessageBox(engine::Transform& canvas);
    static UIOption* CreateOptions(engine::Transform& canvas);
    static UIShop* CreateShop(engine::Transform& canvas);
};

} // namespace BE
