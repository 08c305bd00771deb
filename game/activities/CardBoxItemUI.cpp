/*
 * Shows one card box as a tile in one of three states. Init chooses the state: no record locks the
 * tile, a type with no obtainable set left finishes it, and otherwise it collects and ShowProgress
 * fills the count and bar. ShowBox compares against that state, so Init has to run before it.
 * Build creates the parts with the finish and lock marks hidden.
 */
#include "game/activities/CardBoxItemUI.h"

#include "engine/text/Format.h"
#include "game/activities/CardBoxMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/CardBoxData.h"
#include "game/tables/TableMgr.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/UIGrayUtil.h"

namespace Game::UI {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void CardBoxItemUI::Init(const CardBoxData* record) {
    if (!record) {
        if (nameText) nameText->gameObject()->SetActive(false);
        SetBarShown(false);
        SetShown(countRoot, false);
        SetShown(finishRoot, false);
        SetShown(lockRoot, true);
        if (boxIconImage) UIGrayUtil::SetGray(boxIconImage.get());
        // boxType stays as Build set it, since there is no record to read it from.
        tileState = Locked;
        return;
    }
    boxType = record->cardBoxType;
    if (nameText) {
        nameText->SetText(LocalizationMgr::GetText(engine::Format("tag_{0}", boxType)));
        nameText->gameObject()->SetActive(true);
    }
    const CardBoxMgr* boxes = CardBoxMgr::Instance();
    // Without the manager the tile counts as collecting.
    if (boxes && boxes->IsTagExhausted(boxType)) {
        tileState = Finished;
        SetBarShown(false);
        SetShown(countRoot, false);
        SetShown(finishRoot, true);
    } else {
        // Set before the table lookup, so a box whose level has no row is still in the collecting
        // state, though its bar and count stay as they were.
        tileState = Collecting;
        ShowProgress(*record);
    }
    // Both states with a record end here, which clears a lock left by an earlier Init.
    SetShown(lockRoot, false);
}

void CardBoxItemUI::ShowProgress(const CardBoxData& record) {
    TableMgr* tables = TableMgr::Instance();
    const CardBox_TableItem* level = tables ? tables->cardBoxTable.GetItemByID(record.cardBoxLevel) : nullptr;
    if (!level) return;
    if (countText) countText->SetText(engine::Format("{0}/{1}", record.cardBoxHaveCount, level->levelup));
    // The check avoids a division by zero when the level has no need. With 4 cards and a need of 8
    // the bar is half full.
    if (boxCountImage && level->levelup > 0)
        boxCountImage->SetFillAmount(static_cast<float>(record.cardBoxHaveCount) / static_cast<float>(level->levelup));
    SetBarShown(true);
    SetShown(countRoot, true);
    SetShown(finishRoot, false);
}

void CardBoxItemUI::SetBarShown(bool shown) {
    // Switches the frame and not only the fill, or an empty frame would stay on the tile.
    if (boxCountImage && boxCountImage->transform()->parent())
        boxCountImage->transform()->parent()->gameObject()->SetActive(shown);
}

// Only the object's visibility changes; tileState stays, so a later call with the matching state
// brings the tile back.
void CardBoxItemUI::ShowBox(std::int32_t state) { gameObject()->SetActive(tileState == state); }

CardBoxItemUI* CardBoxItemUI::Build(engine::Transform* parent, std::int32_t type) {
    engine::RectTransform* root =
        WindowBuilder::Rect(engine::Format("CardBoxItem{0}", type), parent, {0, 0}, {900, 200});
    auto* tile = root->gameObject()->AddComponent<CardBoxItemUI>();
    // Lets a tile that is never given a record still know its type.
    tile->boxType = type;
    tile->boxIconImage = WindowBuilder::Panel("BoxIcon", root, {-330, 0}, {160, 160}, engine::Color::white());
    tile->boxIconImage->sprite = IconAtlas::Icon("ui_box");
    tile->nameText = WindowBuilder::Label("NameText", root, {60, 55}, {560, 60}, 40);
    engine::ui::Image* frame =
        WindowBuilder::Panel("BarFrame", root, {60, -10}, {560, 36}, engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
    tile->boxCountImage = WindowBuilder::Panel("BoxCount", frame->transform(), {0, 0}, {560, 36},
                                               engine::Color(0.98f, 0.76f, 0.18f, 1.0f));
    // The fill amount has an effect only on a filled image; the horizontal method makes it grow
    // sideways.
    tile->boxCountImage->type = engine::ui::ImageType::Filled;
    tile->boxCountImage->fillMethod = engine::ui::FillMethod::Horizontal;
    tile->countRoot = WindowBuilder::Rect("CountRoot", root, {60, -60}, {560, 50})->gameObject();
    tile->countText = WindowBuilder::Label("CountText", tile->countRoot->transform(), {0, 0}, {560, 50}, 34);
    tile->finishRoot = WindowBuilder::Label("FinishRoot", root, {60, -30}, {560, 60}, 40, "Complete")->gameObject();
    tile->finishRoot->SetActive(false);
    tile->lockRoot = WindowBuilder::Label("LockRoot", root, {60, 0}, {560, 60}, 40, "Locked")->gameObject();
    tile->lockRoot->SetActive(false);
    return tile;
}

} // namespace Game::UI
