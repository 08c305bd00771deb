/*
 * Sends a set's box flying to one of two targets by hanging it under a freshly made reward icon.
 * The icon is told the target and whether to close this window, while a tween here shrinks the box
 * on the way.
 */
#include "game/collection/FlyBoxUI.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/content/ResourceMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/ui/RewardItemUI.h"
#include "game/ui/SetBoxArt.h"

#include <cmath>

namespace Game::UI {

void FlyBoxUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 90, false);
    auto* window = root.AddComponent<FlyBoxUI>();
    window->setBoxRoot = WindowBuilder::Rect("SetBoxRoot", root.transform(), {0, 150}, {400, 400});
    // Plain rects, not buttons: they mark the two targets, mirrored at x -420 and 420.
    window->storeBtn = WindowBuilder::Rect("StoreBtn", root.transform(), {-420, -860}, {120, 120});
    window->libraryBtn = WindowBuilder::Rect("LibraryBtn", root.transform(), {420, -860}, {120, 120});
}

void FlyBoxUI::SetBoxReward(engine::GameObject* box, bool toStore, bool closeFlyWindow, NewSetSource source) {
    ResourceMgr* resources = ResourceMgr::Instance();
    engine::GameObject* icon =
        box && resources ? resources->InstantiateUnder("UI/RewardSetUI", setBoxRoot.get()) : nullptr;
    // Without an icon nothing flies, so the window has to close itself here; otherwise closing is
    // left to the icon.
    if (!icon) {
        if (closeFlyWindow) Close();
        return;
    }
    // The old pose is dropped: the box starts at the icon's centre with scale 1, which the shrink
    // below counts from.
    box->transform()->SetParent(icon->transform(), false);
    box->transform()->SetLocalPosition(engine::Vector3(0.0f));
    box->transform()->SetLocalScale(engine::Vector3(1.0f));
    SetBoxArt::SetLayerRecursively(*box, SetBoxArt::kUiLayer);
    const float turn = static_cast<float>(engine::Random::Range(0, 180));
    const engine::Vector3 burst = icon->transform()->position() +
                                  engine::Vector3(engine::Random::Range(-2.0f, -1.0f), 2.0f * std::sin(turn), 0.0f);
    if (auto* reward = icon->GetComponent<RewardItemUI>())
        reward->Init(ItemType::SET, 1.0f, burst, toStore ? storeBtn.get() : libraryBtn.get(), closeFlyWindow, source);
    // Full size for 0.5 s, then linear over 1 s: scale 0.65 at 1.0 s, 0.3 at 1.5 s.
    engine::tween::Scale(box->transform(), kShrunkScale, kShrinkSeconds)
        ->SetEase(engine::tween::Ease::Linear)
        .SetDelay(kShrinkDelay);
}

} // namespace Game::UI
