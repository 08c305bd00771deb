/*
 * Looks the key up once at start; an empty key or missing text element changes nothing.
 */
#include "game/core/TextAppend.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationMgr.h"

namespace Game {

void TextAppend::Start() {
    if (m_KeyString.empty()) return;
    if (auto* text = GetComponent<engine::ui::Text>()) text->SetText(LocalizationMgr::GetText(m_KeyString));
}

} // namespace Game
