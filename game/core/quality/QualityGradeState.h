#pragma once

namespace Game {

// The quality grade scene objects are graded by; -1 means no grade.
struct QualityGradeState {
    static inline int grade = -1;
};

} // namespace Game
