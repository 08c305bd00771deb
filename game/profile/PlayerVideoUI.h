#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/save/AvatarPartType.h"
#include "game/tables/PlayerImage_TableItem.h"

#include <functional>

namespace Game {

// A simpler choice cell of an avatar item: the row's still sprite with the chosen and new-item marks;
// a tap on a new item marks it used and reports it before the click handler runs.
class PlayerVideoUI : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/PlayerIcon/PlayerVideoUI";

    AvatarPartType type = AvatarPartType::Undefine;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::GameObject> chooseObj;
    engine::Ref<engine::GameObject> redPointObj;
    const PlayerImage_TableItem* resItem = nullptr;
    std::function<void(int)> OnClickAction;

    // Keeps the row, loads its sprite from the built-in resources and sets the marks.
    void Init(const PlayerImage_TableItem& row);
    // Chosen mark on the player's current item of the cell's kind; new-item mark while an owned item is unused.
    void UpdateChoose();
    // A new item is marked used and reported (Icon, Banner, Background); then the click handler runs.
    void OnClick();

    // The cell template: a picture, the two marks and a button.
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game
