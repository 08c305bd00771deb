/*
 * Builds and fills one comment bubble. BuildTemplate lays out the parts and keeps references to
 * them, InitTalkInfo writes one person's data into those parts, and PlayThumbEffect schedules the
 * sound.
 */
#include "game/collection/FinishTalkUI.h"

#include "engine/core/RectTransform.h"
#include "game/content/ResPackageMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

void FinishTalkUI::InitTalkInfo(const std::string& name, const std::string& headPath, const engine::Color& colour,
                                const std::string& comment) {
    if (NameText) NameText->SetText(name);
    if (BgImage) BgImage->color = colour;
    if (SaluteText) SaluteText->SetText(comment);
    // An empty path leaves the current head picture in place.
    if (!headPath.empty()) ResPackageMgr::LoadTextureSprite(HeadImage.get(), headPath, headPath);
}

void FinishTalkUI::PlayThumbEffect(int slot) {
    slotNumber = slot;
    Invoke("Thumb", kThumbDelay, [this] {
        // slotNumber is read when the delayed call runs, not when it is scheduled. Slot 10 lies
        // past the nine sounds and stays silent.
        if (slotNumber < 1 || slotNumber > kThumbSounds) return;
        if (auto* sounds = SoundEffectManager::Instance())
            sounds->Item("UI").Play("dianzan" + std::to_string(slotNumber));
    });
}

void FinishTalkUI::BuildTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({360, 120});
    auto* bubble = root.AddComponent<FinishTalkUI>();
    bubble->BgImage = WindowBuilder::Panel("BgImage", root.transform(), {0, 0}, {360, 120}, engine::Color::white());
    // Around their centres, the picture spans x -165 to -75 and the texts start at -70, so they do
    // not overlap.
    bubble->HeadImage =
        WindowBuilder::Panel("HeadImage", root.transform(), {-120, 0}, {90, 90}, engine::Color::white());
    bubble->NameText = WindowBuilder::Label("NameText", root.transform(), {50, 36}, {240, 40}, 28);
    // Two lines of comment below the name.
    bubble->SaluteText = WindowBuilder::Label("SaluteText", root.transform(), {50, -16}, {240, 72}, 26);
}

} // namespace Game::UI
