#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

// Debug panel over the ad facade: logs "CP:" and the short name of 18 facade events, and shows
// one button per facade operation, each logging its label first. Changes no game state.
class QUZELAdFacadeTest : public engine::MonoBehaviour {
public:
    // The buttons in their order: label and facade call.
    static const std::vector<std::pair<std::string, std::function<void()>>>& Buttons();
    // Runs the button of that label; false when there is none.
    static bool Press(const std::string& label);
    // The panel's buttons in the order of Buttons(), built when the panel starts.
    const std::vector<engine::ui::Button*>& panelButtons() const { return panelButtons_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::function<void()>> detachers_;
    std::vector<engine::ui::Button*> panelButtons_;
};

} // namespace Game
