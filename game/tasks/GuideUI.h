#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Game {

// The view of a tutorial guide: a pointing hand and a full-screen mask.
class GuideUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> handObj;
    engine::Ref<engine::Animator> handAnim;
    engine::Ref<engine::ui::Image> guideMask;

    void Init(int) {}
    // Shows the view only when there is a target.
    void SetTarget(engine::Transform* target) { gameObject()->SetActive(target != nullptr); }

    // "UI/GuideUI": the hand over the full-screen mask.
    static void BuildTemplate(engine::GameObject& root);
    // "UI/HandUI": the hand alone.
    static void BuildHandTemplate(engine::GameObject& root);

    // Adds the hand and, with `withMask`, the mask to `root` for `view`.
    static GuideUI& BuildParts(engine::GameObject& root, GuideUI& view, bool withMask);
};

} // namespace Game
