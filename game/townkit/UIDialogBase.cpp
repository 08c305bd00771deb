/*
 * Animates a dialog in and out with tweens on two objects: the panel scales and fades, while this
 * object's backdrop dims. Derived dialogs call ShowProcess and _Hide and keep their own state
 * around them.
 */
#include "game/townkit/UIDialogBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/townkit/BETween.h"

namespace BE {

namespace {

constexpr float kPop = 0.2f;
constexpr float kDim = 0.5f;
constexpr float kHideAfter = 0.3f;

} // namespace

void UIDialogBase::ShowProcess() {
    transform()->SetLocalPosition(engine::Vector3(0.0f));
    gameObject()->SetActive(true);
    if (auto* backdrop = GetComponent<engine::ui::Image>()) backdrop->color = engine::Color(0, 0, 0, 0);
    if (!Dialog) return;
    engine::GameObject* panel = Dialog->gameObject();
    // The starting scale and alpha are set directly as well, so the panel isn't seen at full size
    // before the tweens take their first step.
    panel->transform()->SetLocalScale(engine::Vector3(0.7f));
    if (auto* group = panel->GetComponent<engine::ui::CanvasGroup>()) group->alpha = 0.0f;
    BETween::scale(panel, kPop, engine::Vector3(0.7f), engine::Vector3(1.0f))->method = TweenMethod::easeOutBack;
    BETween::alpha(panel, kPop, 0.0f, 1.0f)->method = TweenMethod::easeOut;
    BETween::alpha(gameObject(), kPop, 0.0f, kDim)->method = TweenMethod::easeOut;
}

void UIDialogBase::_Hide() {
    // Sets normal speed whatever the scale was before, which ends the pause UIOption::Show begins.
    engine::Time::SetTimeScale(1.0f);
    if (Dialog) {
        engine::GameObject* panel = Dialog->gameObject();
        BETween::scale(panel, kPop, engine::Vector3(1.0f), engine::Vector3(1.3f))->method = TweenMethod::easeOut;
        BETween::alpha(panel, kPop, 1.0f, 0.0f)->method = TweenMethod::easeOut;
    }
    BETween::alpha(gameObject(), kPop, kDim, 0.0f)->method = TweenMethod::easeOut;
    // The delay of 0.3 outlasts the 0.2 pop, so the object is switched off only after the fade has
    // finished.
    BETween::enable(gameObject(), 0.01f, false)->delay = kHideAfter;
}

} // namespace BE
