/*
 * Keeps one shared set of quality values and a level, built on first use; current() hands out a
 * reference, so writes take effect at once.
 */
#include "engine/core/QualitySettings.h"

namespace engine {

namespace {

constexpr int kDefaultQualityLevel = 2;

struct State {
    QualitySettings::Values values;
    int qualityLevel = kDefaultQualityLevel;
};

State& state() {
    static State value;
    return value;
}

} // namespace

QualitySettings::Values& QualitySettings::current() { return state().values; }

int QualitySettings::GetQualityLevel() { return state().qualityLevel; }

// Negative levels become 0; there is no upper limit.
void QualitySettings::SetQualityLevel(int level, bool) { state().qualityLevel = level < 0 ? 0 : level; }

void QualitySettings::ResetToDefaults() { state() = State{}; }

} // namespace engine
