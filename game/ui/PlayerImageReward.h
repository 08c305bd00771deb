#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// The frame that reward cells put around an avatar item: where the item goes, an icon and a name.
class PlayerImageReward : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> name;
    engine::Ref<engine::ui::Image> itemImage; // the picture of the item put under root

    // The frame template: the item root, the icon and the name text.
    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game
