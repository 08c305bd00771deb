#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Game {

// The progress panel of one card box type on the card choice: its name, count and two bars
// (the back one shows the progress after the pending cards).
class CardBoxInfo : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> BoxUpObj;
    engine::Ref<engine::ui::Text> BoxTypeText, BoxHaveCountText;
    engine::Ref<engine::ui::Image> BoxPercentBgImg, BoxPercentFrontImg;

    void InitCardBoxInfo(std::int32_t type);
    // The count text and the front bar.
    void RefreshCardBoxInfo(std::int32_t type);
    void SetBoxUpActive(bool shown);
    void UpdateCardBoxBgImgPercent(std::int32_t type, std::int32_t extra);
    // (extra + the type's cards) over its level's need; 0 without a record or a positive need.
    static float Progress(std::int32_t type, std::int32_t extra);

    static CardBoxInfo* Build(engine::Transform* parent, engine::Vector2 position);
};

} // namespace Game
