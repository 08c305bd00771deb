/*
 * Builds a reward cell's template and sets its sound volume from the player's setting when the
 * cell wakes.
 */
#include "game/collection/ModelRewardIcon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/RectTransform.h"
#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

void ModelRewardIcon::Awake() {
    // A setting that was never stored reads as 1, so sound is on by default; the search includes
    // inactive children.
    if (auto* source = gameObject()->GetComponentInChildren<engine::AudioSource>(true))
        source->volume = engine::PlayerPrefs::GetInt("Sound", 1) == 1 ? 1.0f : 0.0f;
}

void ModelRewardIcon::BuildTemplate(engine::GameObject& cell) {
    cell.AddComponent<engine::RectTransform>()->SetSizeDelta({200, 240});
    auto* view = cell.AddComponent<ModelRewardIcon>();
    engine::RectTransform* shown = WindowBuilder::Rect("root", cell.transform(), {0, 0}, {200, 240});
    // The visible content sits in a child, so it can be hidden while the cell itself stays active.
    view->root = shown->gameObject();
    view->icon = WindowBuilder::Panel("icon", shown, {0, 30}, {160, 160}, engine::Color::white());
    view->countText = WindowBuilder::Label("countText", shown, {0, -90}, {200, 60}, 48);
    cell.AddComponent<engine::AudioSource>()->playOnAwake = false;
}

} // namespace Game::UI
