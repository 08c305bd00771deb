#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

#include <vector>

namespace Game::UI {

class SetBoxItemUI;

// The sets of the themes just unlocked, as a row of boxes; closing flies them one by one to
// the store button and closes the window a second after the last.
class PlayerUnlockedUI : public UIObject {
public:
    static constexpr double kLaunchGap = 0.1;
    static constexpr double kCloseAfter = 1.0;
    static constexpr float kSoundDelay = 0.5f;

    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::Transform> rewardRoot;
    engine::Ref<engine::ui::Button> closeBtn;

    static void BuildTemplate(engine::GameObject& root);

    // Fills the row from the unlocked themes of the last finished part.
    void OnCreate(const std::any& param) override;
    // Starts the fly-out.
    void OnCloseBtnClick();

    const std::vector<engine::Ref<SetBoxItemUI>>& cells() const { return cells_; }
    bool flying() const { return flying_; }

protected:
    void Awake() override;

private:
    void FillSetBoxes();
    engine::Routine FlyOutRoutine();

    std::vector<engine::Ref<SetBoxItemUI>> cells_;
    bool flying_ = false;
};

} // namespace Game::UI
