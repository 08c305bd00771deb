#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/RewardItem.h"

namespace Game {

// One reward cell: the kind's picture, its count or label, and an info button for
// treasure boxes.
class PlayerGetRewardItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> itemIcon;
    engine::Ref<engine::ui::Text> itemCount;
    engine::Ref<engine::GameObject> itemBtn;
    int kind = 0;
    int value = 0;

    void SetRewardItemInfo(ItemType type, int count, float scale);
    void OnItemBtnClick();

    // The cell template and preview scale for a reward kind.
    static std::string CellTemplate(ItemType type);
    static float CellScale(ItemType type);
    // Instantiates and fills the kind's cell under `parent`; none when the template is missing.
    static PlayerGetRewardItem* CreateCell(engine::Transform* parent, const RewardItem& reward);
    static bool IsAvatarItem(ItemType type);
    // Localisation key of an avatar item kind's label; empty for other kinds.
    static std::string AvatarLabelKey(ItemType type);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    // The item's preview as this cell's first child, and its label.
    void ShowAvatar(ItemType type, int id, float scale);
    // The model's box, loaded under the icon in the layer "UI".
    void LoadSetBox(int modelId);
};

} // namespace Game
