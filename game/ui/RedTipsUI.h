#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/types/RedTipType.h"

namespace Game::UI {

// A red-dot badge on a button: registers for its tip kinds when it starts and shows its dot
// while any of them is due; a click can dismiss them.
class RedTipsUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> redPoint;
    std::vector<RedTipType> typeList;
    engine::Ref<engine::ui::Text> countTxt;
    // Objects shown only while the dot is off.
    std::vector<engine::Ref<engine::GameObject>> removeList;
    bool isDefaultShow = true;
    bool isClickClose = false;

    // Dot off, then on for the first kind of the list whose tip shows.
    void UpdateRed();
    // With isClickClose, dismisses every kind of the list while the dot shows.
    void OnClick();
    bool IsShowing() const { return redPoint && redPoint->activeSelf(); }

    // Adds a badge with its dot (and optional count) to the top-right corner of `button`.
    static RedTipsUI* AddTo(engine::GameObject& button, std::vector<RedTipType> kinds, bool clickClose = false);

protected:
    void Start() override;

private:
    void SetRed(bool on, RedTipType kind);

    bool lastShown_ = false;
};

} // namespace Game::UI
