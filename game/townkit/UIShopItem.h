#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/townkit/BuildingType.h"
#include "game/townkit/InAppItem.h"

namespace BE {

// One cell of the kit shop: a building type at its first level (name, price, build time) or a
// gem pack; a building's price turns red while the player cannot afford it.
class UIShopItem : public engine::MonoBehaviour {
public:
    const BuildingType* buildingType = nullptr;
    const BuildingDef* buildingDef = nullptr; // the level-1 definition shown
    const InAppItem* inAppItem = nullptr;
    bool available = true;
    bool affordable = true;
    engine::Ref<engine::ui::Image> Border;
    engine::Ref<engine::ui::Image> Background;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Info;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::GameObject> goDisabled;
    engine::Ref<engine::ui::Text> DisabledInfo;
    engine::Ref<engine::GameObject> goBuild;
    engine::Ref<engine::ui::Image> PriceIcon;
    engine::Ref<engine::ui::Text> Price;
    engine::Ref<engine::ui::Text> BuildTimeInfo;
    engine::Ref<engine::ui::Text> BuildTime;
    engine::Ref<engine::ui::Text> BuildCountInfo;
    engine::Ref<engine::ui::Text> BuildCount;

    // Shows the building type (the catalogue keeps it).
    void Init(const BuildingType& type);
    // Shows the gem pack (the catalogue keeps it).
    void Init(const InAppItem& item);
    void Clicked() {}

protected:
    void Update() override;

private:
    void SetColours(const std::string& iconName);
};

} // namespace BE
