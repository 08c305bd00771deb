/*
 * Keeps the installed kit in one raw pointer, null at first, without owning it.
 */
#include "game/build/SceneTownKit.h"

namespace BE {

namespace {

SceneTownKit* installed = nullptr;

} // namespace

SceneTownKit* SceneTownKit::Installed() { return installed; }

void SceneTownKit::Install(SceneTownKit* kit) { installed = kit; }

} // namespace BE
