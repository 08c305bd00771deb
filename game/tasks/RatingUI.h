#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/window/UIObject.h"
#include "platform/review/ReviewClient.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game::UI {

// The window "RatingUI": the player rates the game with stars once; a low rating is thanked with
// a toast, a high one hands over to the store's in-app review.
class RatingUI : public UIObject {
public:
    static constexpr int kLowestHighRating = 3; // star index of the fourth star

    std::vector<engine::Ref<engine::GameObject>> stars;
    std::shared_ptr<platform::ReviewClient> reviewClient;
    std::optional<platform::ReviewInfo> reviewInfo;
    bool hasRated = false;

    void OnCreate(const std::any& param) override;
    // Lights the stars up to `index` (0: the first) and answers the rating; later clicks do nothing.
    void OnStarClick(int index);
    void OnCloseBtnClick() { Close(); }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::Routine Review();
};

} // namespace Game::UI
