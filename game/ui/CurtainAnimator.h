#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::UI {

// Plays named states that fade a canvas group from one alpha to another over a
// length of scaled time, and reports the end of each state.
class CurtainAnimator : public engine::MonoBehaviour {
public:
    struct State {
        std::string name;
        float length = 0.5f;
        float fromAlpha = 0.0f;
        float toAlpha = 1.0f;
    };

    std::vector<State> states;
    engine::Ref<engine::ui::CanvasGroup> group;
    std::function<void(const std::string& state)> onStateEnd;  // runtime, not cloned

    CurtainAnimator() = default;
    CurtainAnimator(const CurtainAnimator& other) : engine::MonoBehaviour(other), states(other.states), group(other.group) {}

    // False when the state is unknown.
    bool Play(const std::string& state);
    const std::string& playing() const { return playing_; }
    void Update() override;

private:
    const State* Find(const std::string& name) const;
    std::string playing_;
    float elapsed_ = 0.0f;
};

} // namespace Game::UI
