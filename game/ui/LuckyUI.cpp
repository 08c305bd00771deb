/*
 * Runs a slowing highlight around a ring of slots. StartLucky picks the first slot and the number
 * of steps, then Roll advances one slot per step, keeping its progress in currentIndex, stepsLeft
 * and stepDelay. ShowLucky fills in the slot counts and EndLucky reveals the slider; the caller
 * decides when each runs. BuildTemplate creates the slots and animators they work on.
 */
#include "game/ui/LuckyUI.h"

#include "engine/core/Random.h"
#include "game/core/widgets/StateController.h"
#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

void LuckyUI::OnCreate(const std::any&) {
    if (luckyRoot) luckyRoot->SetActive(false);
    if (countTxt) countTxt->SetText("");
}

void LuckyUI::StartLucky() {
    // Roll divides by the list's size and indexes into it, so an empty list must stop here.
    if (itemList.empty()) return;
    currentIndex = engine::Random::Range(0, static_cast<int>(itemList.size()));
    stepsLeft = engine::Random::Range(15, 30);
    stepDelay = 0.0f;
    StartCoroutine(Roll());
}

void LuckyUI::ShowLucky() {
    for (auto& item : itemList) {
        if (!item) continue;
        item->count = engine::Random::Range(4, 11);
        if (item->countTxt) item->countTxt->SetText(std::to_string(item->count));
    }
    if (anim) anim->Play("LuckpowerMax");
}

void LuckyUI::EndLucky() {
    if (sliderRoot) sliderRoot->SetActive(true);
}

// The delay grows before each wait: 15 steps at 0.005 wait 0.005, 0.01 up to 0.075, 0.6 s in all.
// Starting from index 6 of 8 slots, they end on (6 + 15) % 8 = 5.
engine::Routine LuckyUI::Roll() {
    while (stepsLeft > 0) {
        currentIndex = (currentIndex + 1) % static_cast<int>(itemList.size());
        Highlight(currentIndex);
        stepDelay += delayIncrement;
        co_await engine::WaitForSeconds(stepDelay);
        --stepsLeft;
    }
    LuckyItemUI* current = itemList[currentIndex].get();
    if (current && current->anim) current->anim->Play("LuckglowEnd");
    co_await engine::WaitForSeconds(1.0);
    if (anim) anim->Play("LuckEnd");
    co_await engine::WaitForSeconds(1.0);
}

void LuckyUI::Highlight(int index) {
    for (auto& item : itemList)
        if (item && item->icon) item->icon->SetActive(false);
    LuckyItemUI* slot = itemList[index].get();
    if (!slot) return;
    if (slot->icon) slot->icon->SetActive(true);
    // Off and on again re-enables the slot's components although it was already active.
    slot->gameObject()->SetActive(false);
    slot->gameObject()->SetActive(true);
}

void LuckyUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 40, true);
    auto* window = root.AddComponent<LuckyUI>();
    window->anim = root.AddComponent<engine::Animator>();
    // These names must match the ones given to Play in ShowLucky and Roll.
    window->anim->runtimeAnimatorController = StateController::Make("LuckyUI", {"LuckpowerMax", "LuckEnd"});
    window->countTxt = WindowBuilder::Label("CountText", root.transform(), {0, 700}, {600, 100}, 56);
    auto* rollArea = WindowBuilder::Rect("LuckyRoot", root.transform(), {0, 100}, {960, 480});
    window->luckyRoot = rollArea->gameObject();
    auto slotAnimation = StateController::Make("LuckyItemUI", {"LuckglowEnd"});
    for (int i = 0; i < kSlotCount; ++i) {
        // Four columns by two rows around the centre: i = 5 gives x = -360 + 240 * 1 = -120 and y
        // = -120.
        const engine::Vector2 position{-360.0f + 240.0f * (i % 4), i < 4 ? 120.0f : -120.0f};
        auto* face = WindowBuilder::Panel("Item" + std::to_string(i), rollArea, position, {200, 200},
                                          engine::Color(0.3f, 0.6f, 0.9f, 1.0f));
        auto* item = face->gameObject()->AddComponent<LuckyItemUI>();
        item->anim = face->gameObject()->AddComponent<engine::Animator>();
        item->anim->runtimeAnimatorController = slotAnimation;
        auto* glow =
            WindowBuilder::Panel("Icon", face->transform(), {0, 0}, {220, 220}, engine::Color(1, 0.9f, 0.3f, 0.6f));
        glow->gameObject()->SetActive(false);
        item->icon = glow->gameObject();
        item->countTxt = WindowBuilder::Label("CountText", face->transform(), {0, -70}, {200, 60}, 40);
        window->itemList.emplace_back(item);
    }
    auto* bar = WindowBuilder::Rect("SliderRoot", root.transform(), {0, -300}, {800, 60});
    window->sliderRoot = bar->gameObject();
    window->luckySlider =
        WindowBuilder::Panel("LuckySlider", bar, {0, 0}, {800, 60}, engine::Color(0.9f, 0.4f, 0.2f, 1));
    window->luckySlider->type = engine::ui::ImageType::Filled;
    window->sliderRoot->SetActive(false);
    window->powerRoot = WindowBuilder::Rect("PowerRoot", root.transform(), {0, -450}, {100, 100});
}

} // namespace Game::UI
