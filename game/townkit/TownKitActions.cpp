/*
 * Answers button presses by playing the kit's click and opening the matching window, and passes
 * the build controller's save and load requests on to the level document together with its step
 * count.
 */
#include "game/townkit/TownKitActions.h"

#include "engine/core/Application.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/SceneTown.h"
#include "game/townkit/BEAudioManager.h"
#include "game/townkit/KitLevelDocument.h"
#include "game/townkit/UIOption.h"
#include "game/townkit/UIShop.h"

namespace BE {

TownKitActions& TownKitActions::Instance() {
    static TownKitActions actions;
    return actions;
}

void TownKitActions::OnButtonGemShop() {
    BEAudioManager::SoundPlay(kSoundClick);
    UIShop::Show(ShopType::InApp);
}

void TownKitActions::OnButtonShop() { UIShop::Show(ShopType::Normal); }

void TownKitActions::OnButtonHouse() {
    BEAudioManager::SoundPlay(kSoundClick);
    UIShop::Show(ShopType::House);
}

void TownKitActions::OnButtonOption() {
    BEAudioManager::SoundPlay(kSoundClick);
    UIOption::Show();
}

void TownKitActions::OnButtonAttack() { BEAudioManager::SoundPlay(kSoundClick); }

// The result is the index of the chosen answer: the HUD offers "Quit,Stay", so 0 quits and 1 just
// sounds the click.
void TownKitActions::MessageBoxResult(int result) {
    BEAudioManager::SoundPlay(kSoundClick);
    if (result == 0) engine::Application::Quit();
}

// A town without a stage root is saved with a step count of 0.
bool TownKitActions::SaveLevel(SceneTown& town) {
    return KitLevelDocument::Save(town, town.buildStageRoot ? town.buildStageRoot->stepCount : 0);
}

bool TownKitActions::LoadLevel(SceneTown& town) {
    int unlinked = 0; // a controller without a stage root keeps no step count
    return KitLevelDocument::Load(town, town.buildStageRoot ? town.buildStageRoot->stepCount : unlinked);
}

} // namespace BE
