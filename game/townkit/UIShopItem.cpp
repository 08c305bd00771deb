/*
 * Fills one shop cell from either a building type or a gem pack and keeps a building's
 * affordability current. The two Init overloads each clear the other's source pointer, and
 * buildingDef tells Update whether there is a building price to check. The cell holds plain
 * pointers to the catalogue entries, so these must outlive it.
 */
#include "game/townkit/UIShopItem.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "game/content/ResourceMgr.h"
#include "game/townkit/ProgressValueDisplay.h"

namespace BE {

namespace {

engine::Color Rgb(float r, float g, float b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// Lets a cell template leave out any of its texts: an unset reference is skipped.
void Write(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

// Tints the border and icon by the available flag, so that flag must be set before Init calls
// this. An empty icon name leaves the current sprite in place.
void UIShopItem::SetColours(const std::string& iconName) {
    const engine::Color unavailable = Rgb(133, 119, 108);
    if (Border) Border->color = available ? Rgb(0, 150, 186) : unavailable;
    if (!Icon) return;
    if (!iconName.empty()) Icon->sprite = Game::ResourceMgr::LoadShared<engine::Sprite>("Icons/Building/" + iconName);
    Icon->color = available ? engine::Color(1, 1, 1, 1) : unavailable;
}

void UIShopItem::Init(const BuildingType& type) {
    buildingType = &type;
    inAppItem = nullptr;
    Write(Name, type.Name);
    Write(Info, type.Info);
    buildingDef = type.GetLevelDef(1);
    // Without a level 1 definition the price and build time texts stay as they were.
    if (buildingDef) {
        buildingDef->ShowPrice(PriceIcon.get(), Price.get());
        Write(BuildTime, ProgressValueDisplay::FormatTime(buildingDef->BuildTime));
    }
    Write(BuildTimeInfo, "Build time:");
    Write(BuildCountInfo, "Built:");
    SetColours(type.Name);
}

void UIShopItem::Init(const InAppItem& item) {
    inAppItem = &item;
    buildingType = nullptr;
    // Stops Update from treating the price text as a building price, since it now holds the pack's
    // own price.
    buildingDef = nullptr;
    Write(Name, item.Name);
    Write(Info, engine::Format("{0:#,##0}", item.Gem));
    Write(Price, item.Price);
    for (const auto* text : {&BuildTimeInfo, &BuildTime, &BuildCountInfo, &BuildCount}) Write(*text, "");
    SetColours("");
}

void UIShopItem::Update() {
    // Checked again each frame because what the player can afford may change while the shop is
    // open.
    if (buildingDef) affordable = buildingDef->ShowPriceAffordable(Price.get());
}

} // namespace BE
