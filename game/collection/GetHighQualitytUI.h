#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/collection/NewSetReveal.h"

#include <functional>
#include <vector>

namespace Game::UI {

// The reveal of a high-quality set, handed over by "GetNewSetUI": the set's box with its type
// badge and the quality's effects and sound; closing returns by source and flies the box.
class GetHighQualitytUI : public NewSetReveal {
public:
    std::function<void()> OnGetNewSetUIExitAction;
    engine::Ref<engine::Transform> typeBadgeRoot;
    std::vector<engine::Ref<engine::AudioSource>> audioSourceList;

    static void BuildTemplate(engine::GameObject& root);

    void OnCreate(const std::any& param) override;
    // Returns by source and flies the box, or closes without one.
    void OnCloseBtnClick();

protected:
    void Awake() override;
};

} // namespace Game::UI
