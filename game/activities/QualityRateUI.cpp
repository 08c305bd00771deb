/*
 * Writes a quality section's rate into a localized header text and leaves the text as it was for
 * sections without a key.
 */
#include "game/activities/QualityRateUI.h"

#include "engine/text/Format.h"
#include "game/core/LocalizationMgr.h"

namespace Game {

namespace {

const char* QualityKey(std::int32_t quality) {
    switch (quality) {
    case 1:
        return "PurchasePage_chest_Rset";
    case 2:
        return "PurchasePage_chest_SRset";
    case 3:
        return "PurchasePage_chest_SSRset";
    case 4:
        return "PurchasePage_chest_URset";
    default:
        return nullptr;
    }
}

} // namespace

void QualityRateUI::Init(const SetGroupSection& section) {
    const char* key = QualityKey(section.key);
    if (section.kind != SetGroupSection::kSetRate || !key || !nameText) return;
    // The f0 format keeps no decimals, so a rate of 12.6 reads 13%.
    nameText->SetText(LocalizationMgr::GetTextFormat(key, engine::Format("{0:f0}%", section.rate)));
}

} // namespace Game
