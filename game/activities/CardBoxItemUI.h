#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Game {
class CardBoxData;
}

namespace Game::UI {

// One card box tile of the set box window: the box's name, its card count and fill bar while
// it collects, a finished mark once no set of its type is left, a lock without a record.
class CardBoxItemUI : public engine::MonoBehaviour {
public:
    enum TileState : std::int32_t {
        Collecting = 0,
        Locked = 1,
        Finished = 2
    };

    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::ui::Image> boxIconImage;
    // The fill bar; its parent object is the bar's frame.
    engine::Ref<engine::ui::Image> boxCountImage;
    engine::Ref<engine::GameObject> countRoot;
    engine::Ref<engine::GameObject> finishRoot;
    engine::Ref<engine::GameObject> lockRoot;
    std::int32_t boxType = 0;
    std::int32_t tileState = Collecting;

    // Fills the tile from the box's record; none locks it.
    void Init(const CardBoxData* record);
    // Shows the tile only while its state is `state`.
    void ShowBox(std::int32_t state);

    // A tile for box type `type` under `parent`.
    static CardBoxItemUI* Build(engine::Transform* parent, std::int32_t type);

private:
    void ShowProgress(const CardBoxData& record);
    void SetBarShown(bool shown);
};

} // namespace Game::UI
