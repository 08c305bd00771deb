/*
 * Passes saving, loading and parsing of the level on to KitLevelDocument, together with the step
 * count that currently applies.
 */
#include "game/townkit/TownLevelFile.h"

#include "game/build/BuildStageRoot.h"
#include "game/townkit/KitLevelDocument.h"

namespace BE {

void TownLevelFile::Awake() { NameAfterCurrentBuild(); }

// Returned by reference so that the owner's count itself can be changed. A linked scene without a
// stage root falls back to this file's own count.
int& TownLevelFile::StepCount() {
    if (sceneTown && sceneTown->buildStageRoot) return sceneTown->buildStageRoot->stepCount;
    return stepCount;
}

std::string TownLevelFile::LevelPath() const { return KitLevelDocument::Path(*this); }

bool TownLevelFile::Save() { return KitLevelDocument::Save(*this, StepCount()); }

bool TownLevelFile::Load() { return KitLevelDocument::Load(*this, StepCount()); }

void TownLevelFile::ParseLevel(const pugi::xml_document& document) {
    KitLevelDocument::Parse(document, *this, StepCount());
}

} // namespace BE
