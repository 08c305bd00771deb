/*
 * Checks that the component removes objects from the front of its list when its holder becomes
 * active, and that the grade picks how many. Each case makes three objects, fills in the component
 * on an inactive holder, activates it and compares which objects are left. Removal means
 * destruction or mere deactivation, depending on `destroyObj`.
 */
#include "game/core/quality/ActiveQualityGrading.h"
#include "game/core/quality/QualityGradeState.h"

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game {

namespace {

constexpr int kObjects = 3;

struct GradingCase {
    int grade;
    // Indexed by grade: with {1, 2}, grade 1 removes two of the three objects and leaves "001".
    std::vector<int> counts;
    bool destroy;
    std::string kept; // "1" per object still alive and active, "0" otherwise
};

class ActiveQualityGradingTest : public ::testing::TestWithParam<GradingCase> {
protected:
    // The grade is static and outlives the test. The defaults test below expects to find it at -1.
    ~ActiveQualityGradingTest() override { QualityGradeState::grade = -1; }

    engine::testing::TestEngine engine;
};

} // namespace

TEST_P(ActiveQualityGradingTest, RemovesTheFirstObjectsForTheGradeWhenCreated) {
    const GradingCase& c = GetParam();
    QualityGradeState::grade = c.grade;
    std::vector<engine::Ref<engine::GameObject>> props;
    for (int i = 0; i < kObjects; ++i) props.push_back(engine::GameObject::Create("Prop" + std::to_string(i)));

    engine::GameObject* holder = engine::GameObject::Create("Grading");
    // Activation is what makes the component act, so its fields have to be filled in before that.
    holder->SetActive(false);
    auto* grading = holder->AddComponent<ActiveQualityGrading>();
    grading->disableCountGrading = c.counts;
    grading->disableObjList = props;
    grading->destroyObj = c.destroy;
    holder->SetActive(true);

    std::string kept;
    // `prop` is tested first because a destroyed object must not be asked for `activeSelf`.
    // Destroyed and deactivated objects both give "0"; the check below tells them apart.
    for (const auto& prop : props) kept += prop && prop->activeSelf() ? "1" : "0";
    EXPECT_EQ(kept, c.kept);
    if (!c.destroy) {
        for (const auto& prop : props) EXPECT_TRUE(prop);
    }
}

INSTANTIATE_TEST_SUITE_P(Grades, ActiveQualityGradingTest,
                         ::testing::Values(GradingCase{-1, {1, 2}, true, "111"}, // no grade
                                           GradingCase{0, {}, true, "111"},      // no counts
                                           GradingCase{0, {1, 2}, true, "011"}, GradingCase{1, {1, 2}, true, "001"},
                                           GradingCase{7, {1, 2}, true, "001"}, // beyond: the last count
                                           GradingCase{0, {9}, true, "000"},    // limited to the list
                                           GradingCase{0, {0}, true, "111"},
                                           GradingCase{1, {1, 2}, false, "001"})); // only deactivated

TEST(ActiveQualityGradingDefaults, DestroysByDefaultAndDoesNothingWithoutAGrade) {
    engine::testing::TestEngine engine;
    engine::Ref<engine::GameObject> prop = engine::GameObject::Create("Prop");
    engine::GameObject* holder = engine::GameObject::Create("Grading");
    holder->SetActive(false);
    auto* grading = holder->AddComponent<ActiveQualityGrading>();
    EXPECT_TRUE(grading->destroyObj);
    EXPECT_EQ(QualityGradeState::grade, -1);
    // A count of 1 would remove the single object at any valid grade, so its survival is due to
    // the grade of -1.
    grading->disableCountGrading = {1};
    grading->disableObjList = {prop};
    holder->SetActive(true);
    EXPECT_TRUE(prop);
}

} // namespace Game
