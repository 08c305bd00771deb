/*
 * Switches a step's two marker images together, skipping one that is not set.
 */
#include "game/ui/ProgressItem.h"

#include "engine/core/GameObject.h"

namespace Game {

void ProgressItem::Show(bool current, bool finished) const {
    if (curImg) curImg->SetActive(current);
    if (finishImg) finishImg->SetActive(finished);
}

} // namespace Game
