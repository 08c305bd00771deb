#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

// A building icon of the kit's build bar: held down for `requiredHoldTime` seconds it opens the
// window "BuildingInfoUI" on its index.
class BuildIcon : public engine::MonoBehaviour,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler {
public:
    engine::Ref<engine::ui::Button> iconBtn;
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::ui::Text> nameTxt;
    engine::Ref<engine::ui::Text> priceTxt;
    engine::Ref<engine::ui::Text> selectTxt;
    engine::Ref<engine::ui::Image> priceIcon;
    engine::Ref<engine::ui::Image> selectIcon;
    engine::Ref<engine::ui::Image> selectImage;
    float requiredHoldTime = 3.0f;
    bool holding = false;
    float heldTime = 0.0f;
    int index = 0;

    void Init(int value) { index = value; }
    // Stops holding and forgets the time held.
    void Reset();
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

protected:
    void Update() override;
};

} // namespace Game::UI
