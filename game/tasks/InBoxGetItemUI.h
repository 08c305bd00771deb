#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/ItemType.h"

#include <optional>
#include <string>

namespace Game {
class RewardImageUI;
}

namespace Game::UI {

// One reward cell of an inbox message: the item's icon or reward picture, its count and the claimed mark.
class InBoxGetItemUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> rewardIcon;
    engine::Ref<engine::ui::Text> rewardNumText;
    engine::Ref<engine::GameObject> getImageObj;
    engine::Ref<RewardImageUI> rewardImage;

    // Draws one entry (item code and value texts) of the message.
    void SetRewardInfo(int messageId, const std::string& code, const std::string& value);
    // Shows the claimed mark exactly when the message is claimed.
    void SetShowGetInfo(int messageId);

    // The text under the cell, or none when the kind shows no count.
    static std::optional<std::string> CountText(ItemType type, const std::string& value);
    static float RewardScale(ItemType type);
    static void BuildTemplate(engine::GameObject& root);

private:
    void ShowRewardIcon(ItemType type, const std::string& value);
};

} // namespace Game::UI
