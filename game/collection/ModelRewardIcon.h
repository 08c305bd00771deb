#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

// One reward cell of the model reward screen: an icon and its count.
class ModelRewardIcon : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplatePath = "UI/ModelRewardIcon";

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> countText;

    static void BuildTemplate(engine::GameObject& cell);

protected:
    // The cell's first audio source plays at full volume only while the "Sound" setting is on.
    void Awake() override;
};

} // namespace Game::UI
