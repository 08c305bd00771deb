/*
 * Switches off a leading part of an object list once, on waking, according to the current quality
 * grade. The grade must therefore be set before Awake runs.
 */
#include "game/core/quality/ActiveQualityGrading.h"

#include "engine/core/Object.h"
#include "game/core/quality/QualityGradeState.h"

#include <algorithm>

namespace Game {

void ActiveQualityGrading::Awake() {
    const int grade = QualityGradeState::grade;
    // An empty count list has to stop here, because CountForGrade takes its size minus one.
    if (grade < 0 || disableCountGrading.empty()) return;
    const std::size_t count = CountForGrade(grade);
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* target = disableObjList[i].get();
        if (target == nullptr) continue;
        if (destroyObj)
            engine::Object::DestroyImmediate(target);
        else
            target->SetActive(false);
    }
}

std::size_t ActiveQualityGrading::CountForGrade(int grade) const {
    // Grades past the end use the last count: with counts {4, 2, 0}, grade 5 gives 0. Negative
    // counts become 0, and the list size caps the result.
    const std::size_t slot = std::min<std::size_t>(static_cast<std::size_t>(grade), disableCountGrading.size() - 1);
    const int wanted = std::max(disableCountGrading[slot], 0);
    return std::min<std::size_t>(static_cast<std::size_t>(wanted), disableObjList.size());
}

} // namespace Game
