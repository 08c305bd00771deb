/*
 * Adds a listener to the object's event trigger at wake-up, so that the chosen event plays a sound
 * by name.
 */
#include "game/core/audio/SoundEffectUIItem.h"

#include "game/core/audio/SoundEffectManager.h"

namespace Game::Audio {

void SoundEffectUIItem::Awake() {
    auto* trigger = GetComponent<engine::ui::EventTrigger>();
    if (!trigger) return;
    auto entry = std::make_unique<engine::ui::EventTrigger::Entry>();
    entry->eventID = triggerType;
    // The name is copied, so a later change of soundEffectName has no effect and the listener does
    // not rely on this component staying alive.
    entry->callback.AddListener([name = soundEffectName](engine::ui::PointerEventData&) {
        SoundEffectManager::Instance()->Item("UI").Play(name);
    });
    trigger->triggers.push_back(std::move(entry));
}

} // namespace Game::Audio
