#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game {

// Removes (or deactivates) the first objects of disableObjList when it wakes, as many
// as disableCountGrading gives for the current QualityGradeState grade.
class ActiveQualityGrading : public engine::MonoBehaviour {
public:
    std::vector<int> disableCountGrading;
    std::vector<engine::Ref<engine::GameObject>> disableObjList;
    bool destroyObj = true;

protected:
    void Awake() override;

private:
    std::size_t CountForGrade(int grade) const;
};

} // namespace Game
