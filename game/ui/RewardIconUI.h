#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/ItemType.h"

namespace Game {

// A minimal reward cell: the icon named after the kind and the amount.
class RewardIconUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> valueText;

    void Init(ItemType kind, int value);
    // The kind's enumeration name ("DIAMOND"); empty outside the enumeration.
    static std::string KindName(ItemType kind);
};

} // namespace Game
