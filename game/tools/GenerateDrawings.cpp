/*
 * Groups a model's bricks into building steps by following their contacts outwards, then looks for
 * the yaw at which each step's contact faces are least hidden from the camera. Generate and
 * ResetGenerate fill the brick lists and start the Grouping coroutine, which waits for trigger
 * contacts, joins bricks to the current step until a limit closes it, and ends with YawSearch.
 * SplitByVisibility is a separate run that divides existing steps whose bricks are hidden.
 * Contacts must be gathered while the box colliders are on, because grouping and probing switch
 * them off. A brick's Level has two uses: contact depth while grouping, hit count while splitting.
 */
#include "game/tools/GenerateDrawings.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "game/build/BuildingBox.h"
#include "game/build/ModelSet.h"
#include "game/build/StageRoot.h"
#include "game/content/ResourceMgr.h"
#include "game/tools/BrickPlaceholders.h"
#include "game/tools/CheckBox.h"
#include "game/tools/DrawingUI.h"
#include "game/tools/DrawingsBox.h"
#include "game/tools/ToolModules.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

using BrickList = std::vector<engine::Ref<BE::Building>>;

constexpr const char* kStepTemplate = "Prefabs/Buildings/StepRoot";
constexpr float kRayLength = 1000.0f;
// Limit for the squared length of the difference of two up vectors; below it the boxes count as
// facing the same way.
constexpr float kSameDirection = 1e-10f;
constexpr float kCheckStep = 0.01f;
constexpr float kContactWait = 0.1f;
constexpr int kYawTries = 4;
// Four tries, 90 degrees apart, cover a full turn.
constexpr int kTopSplitLevel = 16;
// Half extents of the probe, in x and z, for a brick without a usable contact face.
constexpr engine::Vector3 kLooseProbe{0.3f, 0.0f, 0.2f};

// Distances and rays start from the model point where there is one, since it can differ from the
// brick's own origin.
engine::Vector3 PointOf(const BE::Building& brick) {
    return brick.modelPoint ? brick.modelPoint->transform()->position() : brick.transform()->position();
}

std::vector<DrawingsBox*> BoxesOf(const BE::Building& brick) {
    return brick.gameObject()->GetComponentsInChildren<DrawingsBox>(true);
}

template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& listed) { return listed.get() == item; });
}

void Remove(BrickList& list, const BE::Building* brick) {
    std::erase_if(list, [brick](const auto& listed) { return listed.get() == brick; });
}

// Hidden bricks are included; grouping hides the bricks it works on, so they would otherwise be
// missed.
std::vector<BE::Building*> BricksBelow(const engine::Transform& node) {
    return node.gameObject()->GetComponentsInChildren<BE::Building>(true);
}

engine::MeshCollider* MeshOf(const BE::Building& brick) {
    return brick.gameObject()->GetComponentInChildren<engine::MeshCollider>(true);
}

// A brick and its placeholder move as a pair. If the placeholder stayed behind, the old step would
// still have a child and not be removed as empty.
void MoveWithPlaceholder(BE::Building& brick, engine::Transform& parent) {
    brick.transform()->SetParent(&parent, true);
    if (brick.bricks) brick.bricks->transform()->SetParent(&parent, true);
}

// fmod keeps the sign of its input, hence the second step: 450 gives 90, and -90 stays -90 and
// becomes 270.
float WrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

} // namespace

void GenerateDrawings::Start() { ToolModules::EnsureBooted(); }

// Clears generating_ as well, so that code waiting for the end of the run stops; failed_ then
// tells this end from a successful one.
bool GenerateDrawings::Fail(const std::string& message) {
    engine::Debug::LogError("GenerateDrawings: " + message);
    failed_ = true;
    generating_ = false;
    return false;
}

void GenerateDrawings::Load() {
    Start();
    remainingBricks.clear();
    if (!modelRoot) return;
    for (StageRoot* stage : modelRoot->gameObject()->GetComponentsInChildren<StageRoot>(true)) {
        for (Bricks* placeholder : stage->GetComponentsInChildren<Bricks>(true)) {
            if (BE::Building* brick = BrickPlaceholders::BrickFor(*placeholder)) DressBrick(*brick, *placeholder);
        }
    }
}

void GenerateDrawings::DressBrick(BE::Building& brick, Bricks& placeholder) {
    if (!brick.GetComponent<engine::Rigidbody>()) brick.gameObject()->AddComponent<engine::Rigidbody>();
    auto* body = brick.GetComponent<engine::Rigidbody>();
    // A kinematic body lets the brick take part in trigger events while neither gravity nor
    // contacts move it.
    body->isKinematic = true;
    body->useGravity = false;
    brick.SetKind(placeholder.Kind());
    if (!BrickPlaceholders::DressWithTableMaterial(brick, placeholder)) return;
    for (BuildingBox* box : brick.gameObject()->GetComponentsInChildren<BuildingBox>(true)) {
        // The contact box goes onto the same object as the BuildingBox, where its Awake finds the
        // hole flag. The test below keeps a second Load from adding another one.
        box->SetEnabled(false);
        if (!box->GetComponent<DrawingsBox>()) box->gameObject()->AddComponent<DrawingsBox>();
    }
}

// With includeHidden false, a step under a hidden parent is left out too, because
// activeInHierarchy looks at the whole chain above it.
std::vector<BE::BuildStage*> GenerateDrawings::Steps(bool includeHidden) const {
    std::vector<BE::BuildStage*> steps;
    if (!modelRoot) return steps;
    for (BE::BuildStage* step : modelRoot->gameObject()->GetComponentsInChildren<BE::BuildStage>(true))
        if (includeHidden || step->gameObject()->activeInHierarchy()) steps.push_back(step);
    return steps;
}

engine::Transform* GenerateDrawings::FirstStageRoot() const {
    auto* stage = modelRoot ? modelRoot->gameObject()->GetComponentInChildren<StageRoot>(true) : nullptr;
    return stage ? stage->transform() : nullptr;
}

ModelSet* GenerateDrawings::FirstModelSet() const {
    return modelRoot ? modelRoot->gameObject()->GetComponentInChildren<ModelSet>(true) : nullptr;
}

engine::Vector3 GenerateDrawings::ReferencePoint() const {
    return sideList.size() > 4 && sideList[4] ? sideList[4]->transform()->position() : engine::Vector3(0.0f);
}

float GenerateDrawings::ReferenceDistance(const BE::Building& brick) const {
    return glm::distance(PointOf(brick), ReferencePoint());
}

void GenerateDrawings::Generate() {
    failed_ = false;
    const std::vector<BE::BuildStage*> steps = Steps(false);
    if (steps.size() < 2) {
        Fail("the model needs at least two visible steps to group");
        return;
    }
    // The first visible step counts as built, and the second supplies the bricks to distribute.
    // Further visible steps and hidden ones add nothing to the lists.
    for (BE::Building* brick : BricksBelow(*steps[0]->transform())) brick->Level = 1;
    for (BE::Building* brick : BricksBelow(*steps[1]->transform())) remainingBricks.push_back(brick);
    StartGrouping(false);
}

// Shown steps become the base to build on, and hidden ones are dissolved: their bricks wait under
// the first step's parent until CloseStep gives them a new step.
void GenerateDrawings::ResetGenerate() {
    failed_ = false;
    for (BrickList* list : {&remainingBricks, &baseBricks, &currentStepBricks, &candidateBricks, &groupedBricks})
        list->clear();
    generatedSteps.clear();
    const std::vector<BE::BuildStage*> steps = Steps(true);
    if (steps.empty()) {
        Fail("the model has no steps");
        return;
    }
    engine::Transform* target = steps[0]->transform()->parent();
    for (BE::BuildStage* step : steps) {
        const bool shown = step->gameObject()->activeInHierarchy();
        for (BE::Building* brick : BricksBelow(*step->transform())) {
            if (shown) {
                baseBricks.push_back(brick);
                for (DrawingsBox* box : BoxesOf(*brick)) box->building->Level = 1;
                continue;
            }
            remainingBricks.push_back(brick);
            MoveWithPlaceholder(*brick, *target);
        }
        // A hidden step is judged after its bricks have left with their placeholders; before that,
        // childCount would still include them.
        if (shown) continue;
        // Placeholders without a brick (unknown designs) keep their step rather than vanish with it.
        if (step->transform()->childCount() == 0)
            engine::Object::DestroyImmediate(step->gameObject());
        else
            engine::Debug::LogWarning("GenerateDrawings: " + step->gameObject()->name + " keeps " +
                                      std::to_string(step->transform()->childCount()) + " placeholders without bricks");
    }
    // An earlier run may have left these colliders off, and without them the coming wait would
    // bring no new contacts. Contacts already listed stay and are not doubled.
    for (DrawingsBox* box : modelRoot->gameObject()->GetComponentsInChildren<DrawingsBox>(true))
        if (box->box) box->box->SetEnabled(true);
    StartGrouping(true);
}

void GenerateDrawings::StartGrouping(bool refreshScreen) {
    std::sort(baseBricks.begin(), baseBricks.end(),
              [this](const auto& a, const auto& b) { return ReferenceDistance(*a) < ReferenceDistance(*b); });
    std::sort(remainingBricks.begin(), remainingBricks.end(), [this](const auto& a, const auto& b) {
        // Lower bricks come first, and the distance to the reference point decides between equal
        // heights: of two bricks at 0.2 with distances 3 and 1, the second goes first, and both
        // precede a brick at 0.4.
        const float ya = a->transform()->position().y, yb = b->transform()->position().y;
        return ya != yb ? ya < yb : ReferenceDistance(*a) < ReferenceDistance(*b);
    });
    generating_ = true;
    StartCoroutine(refreshScreen ? GroupAndRefresh() : Grouping());
}

engine::Routine GenerateDrawings::GroupAndRefresh() {
    // The screen is filled after the yaw search has ended too, so its pictures use the final
    // rotations.
    co_await Grouping();
    if (drawingUI && !failed_) drawingUI->Init();
}

void GenerateDrawings::SortBoxLists() {
    for (DrawingsBox* box : modelRoot->gameObject()->GetComponentsInChildren<DrawingsBox>(true)) {
        // Dead entries go first, because the comparison below reads each entry's building. The
        // order matters later: ProbeBrick judges a face by its first contact, and FromBase takes
        // the first one that is still ungrouped.
        std::erase_if(box->buildingList, [](const auto& other) { return !other || !other->building; });
        std::sort(box->buildingList.begin(), box->buildingList.end(), [this](const auto& a, const auto& b) {
            const float ya = a->transform()->position().y, yb = b->transform()->position().y;
            return ya != yb ? ya < yb : ReferenceDistance(*a->building) < ReferenceDistance(*b->building);
        });
    }
}

// Ranks by height and then by nearness to the brick joined last, so a step grows around one spot
// instead of jumping across the model.
void GenerateDrawings::SortForNextPick() {
    const engine::Vector3 last = lastGrouped_ ? lastGrouped_->transform()->position() : engine::Vector3(0.0f);
    const auto order = [last](const auto& a, const auto& b) {
        const engine::Vector3 pa = PointOf(*a), pb = PointOf(*b);
        return pa.y != pb.y ? pa.y < pb.y : glm::distance(pa, last) < glm::distance(pb, last);
    };
    std::sort(remainingBricks.begin(), remainingBricks.end(), order);
    std::sort(candidateBricks.begin(), candidateBricks.end(), order);
}

engine::Routine GenerateDrawings::Grouping() {
    // Trigger events arrive with physics steps, so the lists are not read until some time has
    // passed.
    co_await engine::WaitForSeconds(kContactWait);
    SortBoxLists();
    co_await engine::WaitForSeconds(kCheckStep);
    bool anyContact = false;
    // Once the contacts are known, the ungrouped bricks are hidden. CoverOf's rays then meet
    // bricks of the base and of closed steps, not bricks still to be placed.
    for (const auto& brick : remainingBricks) {
        for (DrawingsBox* box : BoxesOf(*brick)) {
            anyContact = anyContact || !box->buildingList.empty();
            if (box->box) box->box->SetEnabled(false);
        }
        brick->gameObject()->SetActive(false);
    }
    // A single brick needs no contact to form a step, so the check starts at two.
    if (remainingBricks.size() > 1 && !anyContact) {
        Fail("no brick of the model touches another (no contacts), so none can be grouped into a step");
        co_return;
    }
    targetStage_ = FirstStageRoot();
    stepNumber_ = 1;
    // Each pass either takes a brick out of remainingBricks or closes a step that has bricks, so
    // the loop ends. A refused brick stays in the list and can be picked again for the next step.
    while (!remainingBricks.empty()) {
        BE::Building* brick = NextBrick();
        if (Examine(*brick)) {
            co_await engine::WaitForSeconds(kCheckStep);
            continue;
        }
        // There is no step to close here, so another pass would meet the same refusal for ever. A
        // kind or brick limit of 0 leads to this.
        if (currentStepBricks.empty()) {
            Fail("brick " + brick->gameObject()->name + " fits in no step (step limits " +
                 std::to_string(stepTypeCount) + " kinds, " + std::to_string(stepBrickCount) + " bricks)");
            co_return;
        }
        CloseStep();
    }
    // The last step has usually not reached a limit, so the loop leaves it open.
    if (!currentStepBricks.empty()) CloseStep();
    co_await YawSearch();
    generating_ = false;
}

// True when the brick joins the current step; false when the step must close first.
bool GenerateDrawings::Examine(BE::Building& brick) {
    // For the first brick of all, the distance below is measured to itself and is therefore 0.
    if (!lastGrouped_) lastGrouped_ = &brick;
    const BrickKind kind = brick.Kind();
    // The kind is noted before the decision. With a limit of two and kinds A and B present, a C
    // makes three and closes the step; CloseStep then clears the list, so the refused C does not
    // count against the next step.
    if (std::find(stepKinds_.begin(), stepKinds_.end(), kind) == stepKinds_.end()) stepKinds_.push_back(kind);
    bool jump = false;
    // Level 0 means that the step has no level yet. A step opened at level 2 accepts level 3 and
    // refuses level 4.
    if (stepLevel_ == 0)
        stepLevel_ = brick.Level;
    else
        jump = brick.Level > stepLevel_ + 1;
    engine::Collider* cover = CoverOf(brick);
    // Having nothing above is a valid cover and gives null, so a separate flag tells it from "not
    // set yet". Later bricks must lie under the same collider as the first, or under none if it
    // had none.
    if (!coverSet_) {
        coverSet_ = true;
        stepCover_ = cover;
    } else if (cover != stepCover_.get()) {
        jump = true;
    }
    // Any one limit is enough. The distance counts just when the step already has a brick, so a
    // new step may open far from the last one.
    const bool full =
        static_cast<int>(stepKinds_.size()) > stepTypeCount ||
        static_cast<int>(currentStepBricks.size()) >= stepBrickCount ||
        (!currentStepBricks.empty() && glm::distance(PointOf(brick), PointOf(*lastGrouped_)) > kNearDistance);
    if (jump || full) return false;
    Join(brick);
    return true;
}

engine::Collider* GenerateDrawings::CoverOf(const BE::Building& brick) const {
    // The ray follows the brick's own up direction, which for a tilted brick is not the world's.
    const engine::Ray up{PointOf(brick), brick.transform()->up()};
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(up, kRayLength)) {
        engine::Debug::Log(hit.collider->gameObject()->name);
        if (hit.collider->gameObject()->name == "Cube") break;
    }
    engine::RaycastHit first;
    return engine::Physics::Raycast(up, first, kRayLength) ? first.collider : nullptr;
}

void GenerateDrawings::Join(BE::Building& brick) {
    Remove(remainingBricks, &brick);
    Remove(candidateBricks, &brick);
    currentStepBricks.push_back(&brick);
    groupedBricks.push_back(&brick);
    lastGrouped_ = &brick;
    for (DrawingsBox* box : BoxesOf(brick)) {
        for (const auto& touching : box->buildingList) {
            BE::Building* neighbour = touching ? touching->building.get() : nullptr;
            // A candidate keeps the level it was first given: reached from a level 2 brick it
            // stays at 3, even if a level 5 brick touches it later.
            if (!neighbour || IsCandidate(neighbour)) continue;
            // The contact has to be in both boxes' lists; one that was noted on one side alone
            // does not make a candidate.
            if (!IsRemaining(neighbour) || !touching->Touches(box)) continue;
            neighbour->Level = brick.Level + 1;
            candidateBricks.push_back(neighbour);
        }
    }
    // Runs after lastGrouped_ has changed, because the distances are measured from it.
    SortForNextPick();
}

void GenerateDrawings::CloseStep() {
    engine::GameObject* step =
        targetStage_ ? ResourceMgr::InstantiateShared(kStepTemplate, targetStage_.get()) : nullptr;
    if (step) {
        step->name = "Step" + std::to_string(stepNumber_);
        generatedSteps.push_back(step->GetComponent<BE::BuildStage>());
    }
    ++stepNumber_;
    for (const auto& brick : currentStepBricks) {
        // The bricks become visible again and can now cover bricks of later steps.
        brick->gameObject()->SetActive(true);
        if (step) MoveWithPlaceholder(*brick, *step->transform());
    }
    // The next brick sets kinds, cover and level afresh. lastGrouped_ is kept on purpose: the next
    // pick is still ranked by its distance to that brick.
    stepKinds_.clear();
    currentStepBricks.clear();
    stepCover_ = nullptr;
    coverSet_ = false;
    stepLevel_ = 0;
}

bool GenerateDrawings::IsRemaining(const BE::Building* brick) const { return Contains(remainingBricks, brick); }
bool GenerateDrawings::IsCandidate(const BE::Building* brick) const { return Contains(candidateBricks, brick); }

// Looks for a box whose contacts are all grouped, then demands the same of the boxes facing the
// same way. With two boxes side by side, one on a grouped brick and one on an ungrouped brick, the
// answer is false. A box without contacts does not stand in the way, but cannot be the first one
// either.
bool GenerateDrawings::IsSupported(const BE::Building& brick) const {
    const std::vector<DrawingsBox*> boxes = BoxesOf(brick);
    const auto onGrouped = [this](const DrawingsBox& box) {
        return std::all_of(box.buildingList.begin(), box.buildingList.end(), [this](const auto& touching) {
            return touching && Contains(groupedBricks, touching->building.get());
        });
    };
    const auto first = std::find_if(boxes.begin(), boxes.end(), [&](const DrawingsBox* box) {
        return !box->buildingList.empty() && onGrouped(*box);
    });
    if (first == boxes.end()) return false;
    const engine::Vector3 up = (*first)->transform()->up();
    return std::all_of(boxes.begin(), boxes.end(), [&](const DrawingsBox* box) {
        // Boxes facing elsewhere are passed over: for opposite unit vectors the squared difference
        // is 4, far above the limit.
        const engine::Vector3 difference = box->transform()->up() - up;
        return box == *first || glm::dot(difference, difference) >= kSameDirection || onGrouped(*box);
    });
}

// Needs at least one remaining brick, which Grouping's loop guarantees. A supported candidate is
// preferred, then the first candidate in sorted order. Without candidates the first remaining
// brick is taken, which is how a part that touches nothing grouped gets started.
BE::Building* GenerateDrawings::FromCandidates(bool checkSupport) const {
    if (checkSupport) {
        for (const auto& candidate : candidateBricks)
            if (IsRemaining(candidate) && IsSupported(*candidate)) return candidate;
    }
    if (!candidateBricks.empty()) return candidateBricks.front();
    return remainingBricks.front();
}

// Stays with the front base brick while it has an ungrouped neighbour and drops it after that. The
// neighbour is not removed here; Join does that, so a refused one is found again on the next call.
// With base bricks at level 1, their neighbours get level 2.
BE::Building* GenerateDrawings::FromBase() {
    while (!baseBricks.empty()) {
        BE::Building* base = baseBricks.front();
        for (DrawingsBox* box : base ? BoxesOf(*base) : std::vector<DrawingsBox*>{}) {
            for (const auto& touching : box->buildingList) {
                BE::Building* neighbour = touching ? touching->building.get() : nullptr;
                if (!neighbour || !IsRemaining(neighbour)) continue;
                neighbour->Level = base->Level + 1;
                return neighbour;
            }
        }
        baseBricks.erase(baseBricks.begin());
    }
    return FromCandidates(false);
}

BE::Building* GenerateDrawings::NextBrick() { return baseBricks.empty() ? FromCandidates(true) : FromBase(); }

void GenerateDrawings::TurnModelTo(float yaw) {
    yaw_ = WrapDegrees(yaw);
    if (ModelSet* set = FirstModelSet()) set->transform()->SetLocalEulerAngles({0.0f, yaw_, 0.0f});
}

void GenerateDrawings::BeginProbing() {
    // With the contact boxes off, the probing rays pass through them and meet the bricks' meshes
    // instead.
    for (DrawingsBox* box : modelRoot->gameObject()->GetComponentsInChildren<DrawingsBox>(true))
        if (box->box) box->box->SetEnabled(false);
    ModelSet* set = FirstModelSet();
    yaw_ = set ? WrapDegrees(set->transform()->localEulerAngles().y) : 0.0f;
    // PrepareStep shows the steps again one by one, so later steps cannot hide the one being
    // probed.
    for (BE::BuildStage* step : Steps(true)) step->gameObject()->SetActive(false);
}

// Shows the step, centres the model on it and the camera on its height; its bricks' levels restart.
void GenerateDrawings::PrepareStep(BE::BuildStage& step) {
    ModelSet* set = FirstModelSet();
    step.gameObject()->SetActive(true);
    step.InitData();
    engine::Transform* holder = set ? set->transform()->parent() : nullptr;
    step.InitPos(holder);
    // The visibility split counts hits in Level, so depths left from grouping must not remain.
    for (BE::Building* brick : BricksBelow(*step.transform())) brick->Level = 0;
    if (cameraRoot) {
        // Just the height changes; the rig keeps its x and z.
        const engine::Vector3 rig = cameraRoot->localPosition();
        cameraRoot->SetLocalPosition({rig.x, step.GetHeight() - 1.0f, rig.z});
    }
    const engine::Vector3 centre = step.CenterPos();
    if (holder) holder->SetLocalPosition({centre.x, centre.y, -centre.z});
}

void GenerateDrawings::TurnToLeastBlocked(std::vector<YawTry>& tries) {
    // The stable sort lets the earlier try win a tie: counts of 3, 1, 1 and 4 at yaws 0, 90, 180
    // and 270 give 90.
    std::stable_sort(tries.begin(), tries.end(),
                     [](const YawTry& a, const YawTry& b) { return a.blocked < b.blocked; });
    TurnModelTo(tries.front().yaw);
}

void GenerateDrawings::EndProbing() {
    for (BE::BuildStage* step : Steps(true))
        if (step->transform()->childCount() == 0) engine::Object::DestroyImmediate(step->gameObject());
    engine::Debug::Log("Generate Drawings Complete");
}

engine::Routine GenerateDrawings::YawSearch() {
    BeginProbing();
    engine::Transform* stage = FirstStageRoot();
    const int count = stage ? stage->childCount() : 0;
    // Child 0 is left out, so it gets no new rotation here.
    for (int index = 1; index < count; ++index) {
        engine::Ref<BE::BuildStage> step = stage->GetChild(index)->gameObject()->GetComponent<BE::BuildStage>();
        if (!step || BricksBelow(*step->transform()).empty()) continue;
        PrepareStep(*step);
        std::vector<YawTry> tries;
        while (true) {
            co_await engine::WaitForEndOfFrame();
            YawTry attempt{0, yaw_};
            co_await ProbeStep(*step, attempt);
            // An unblocked view ends the search at once, and the model keeps this yaw as the start
            // for the next step.
            if (attempt.blocked == 0) break;
            tries.push_back(attempt);
            // Starting at 30, the tries are 30, 120, 210 and 300; after the fourth, the one with
            // the lowest count is used.
            if (static_cast<int>(tries.size()) < kYawTries) {
                TurnModelTo(yaw_ + 90.0f);
                continue;
            }
            TurnToLeastBlocked(tries);
            break;
        }
        // The step is tested again because the coroutine has waited several frames since it was
        // looked up.
        if (step) step->rot.y = yaw_ - 90.0f;
    }
    EndProbing();
}

void GenerateDrawings::SplitByVisibility() {
    failed_ = false;
    if (!modelRoot) return;
    generating_ = true;
    StartCoroutine(VisibilitySplit());
}

engine::Routine GenerateDrawings::VisibilitySplit() {
    BeginProbing();
    engine::Transform* stage = FirstStageRoot();
    SplitState state;
    // The child count is read anew in each pass, because splitting adds steps during the loop.
    for (int index = 1; stage && index < stage->childCount(); ++index) {
        engine::Ref<BE::BuildStage> step = stage->GetChild(index)->gameObject()->GetComponent<BE::BuildStage>();
        if (!step) continue;
        PrepareStep(*step);
        BrickList blockList, frontList;
        std::vector<YawTry> tries;
        while (step) {
            co_await engine::WaitForEndOfFrame();
            YawTry attempt{0, yaw_};
            // Both lists gather hits over all four yaws before a split, so a brick that is in the
            // way from several sides ranks higher.
            co_await ProbeUntilBlocked(*step, attempt, blockList, frontList);
            if (attempt.blocked == 0) break;
            tries.push_back(attempt);
            if (static_cast<int>(tries.size()) < kYawTries) {
                TurnModelTo(yaw_ + 90.0f);
                continue;
            }
            if (blockList.empty() && Contains(state.wholeMoves, step.get())) {
                TurnToLeastBlocked(tries); // moving every brick again would split for ever
                break;
            }
            // If bricks of the step hide each other, the worst one is moved out and the same step
            // is tried again. If other things hide it, the hidden bricks get a step of their own
            // and the search continues with that one.
            step = blockList.empty() ? SplitFront(*step, frontList, state) : SplitBlocking(*step, blockList);
            blockList.clear();
            frontList.clear();
            tries.clear();
            if (step) PrepareStep(*step);
        }
        if (!step) continue;
        step->rot.y = yaw_ - 90.0f;
        // A split can shift positions, so the loop resumes from where the step is now. The step
        // that follows it, perhaps just split off, is probed next.
        index = step->transform()->GetSiblingIndex();
    }
    EndProbing();
    generating_ = false;
}

// A listed brick's level counts how often it was listed.
void GenerateDrawings::List(BrickList& list, BE::Building& brick) {
    if (Contains(list, &brick)) {
        ++brick.Level;
        return;
    }
    brick.Level = 1;
    list.emplace_back(&brick);
}

// Stops after the first brick with a hit, so the count covers that brick alone, where ProbeStep
// adds up the whole step.
engine::Routine GenerateDrawings::ProbeUntilBlocked(const BE::BuildStage& step, YawTry& attempt, BrickList& blockList,
                                                    BrickList& frontList) {
    BrickList bricks;
    for (BE::Building* brick : BricksBelow(*step.transform())) bricks.emplace_back(brick);
    for (const auto& brick : bricks) {
        if (!brick) continue;
        const std::vector<ProbeHit> hits = ProbeBrick(*brick, step);
        co_await engine::WaitForEndOfFrame();
        for (const ProbeHit& hit : hits) {
            // A hit inside the step costs 1 and one outside it costs 2, so one of each makes 3.
            attempt.blocked += hit.sameStep ? 1 : 2;
            if (hit.sameStep && hit.owner)
                List(blockList, *hit.owner);
            else if (brick)
                List(frontList, *brick);
        }
        if (!hits.empty()) co_return;
    }
}

engine::GameObject* GenerateDrawings::NewStepBeside(const BE::BuildStage& step) {
    engine::Transform* parent = step.transform()->parent();
    engine::GameObject* made = parent ? ResourceMgr::InstantiateShared(kStepTemplate, parent) : nullptr;
    // Hidden at first, so that bricks moved into it stop blocking the step being probed. The
    // caller gives it its place among the siblings.
    if (made) made->SetActive(false);
    return made;
}

// The most often listed brick, from level 16 down.
BE::Building* GenerateDrawings::MostListed(const BrickList& list) {
    // Levels above 16 count as equal: of bricks listed 17 and 20 times, the one that comes first
    // in the list is returned.
    for (int level = kTopSplitLevel; level >= 0; --level)
        for (const auto& brick : list)
            if (brick && brick->Level >= level) return brick.get();
    return nullptr;
}

// The brick that hides most of its step moves to a hidden step right after it.
engine::Ref<BE::BuildStage> GenerateDrawings::SplitBlocking(BE::BuildStage& step, const BrickList& blockList) {
    step.gameObject()->name += " block";
    engine::GameObject* made = NewStepBeside(step);
    if (!made) return nullptr;
    made->transform()->SetSiblingIndex(step.transform()->GetSiblingIndex() + 1);
    if (BE::Building* brick = MostListed(blockList)) MoveWithPlaceholder(*brick, *made->transform());
    return &step;
}

// The bricks hidden most often move to a step in the old one's place; the search goes on with it.
engine::Ref<BE::BuildStage> GenerateDrawings::SplitFront(BE::BuildStage& step, const BrickList& frontList,
                                                         SplitState& state) {
    step.gameObject()->name += " front";
    engine::GameObject* made = NewStepBeside(step);
    if (!made) return nullptr;
    // Every listed brick that reaches the top brick's level moves: with levels 3, 3 and 1, the
    // first two go and the third stays.
    const BE::Building* top = MostListed(frontList);
    const int level = top ? top->Level : 0;
    for (const auto& brick : frontList)
        if (brick && brick->Level >= level) MoveWithPlaceholder(*brick, *made->transform());
    step.gameObject()->SetActive(false);
    // Parent and position are read now, because the old step may be destroyed below.
    engine::Transform* parent = step.transform()->parent();
    const int at = step.transform()->GetSiblingIndex();
    // Taking the old index pushes the old step back by one, so the moved bricks are built before
    // those that remain.
    made->transform()->SetSiblingIndex(at);
    if (BricksBelow(*step.transform()).empty()) {
        engine::Object::DestroyImmediate(step.gameObject());
        HideChild(*parent, at + 1);
        if (at + 1 < parent->childCount() && parent->GetChild(at + 1)->gameObject() == state.lastNew.get()) {
            made->transform()->SetSiblingIndex(at + 1);
            HideChild(*parent, at + 2);
        }
        state.lastNew = made;
        // Noted so that VisibilitySplit settles for the least blocked yaw if this step is still
        // blocked from outside; moving all its bricks again would change nothing.
        state.wholeMoves.emplace_back(made->GetComponent<BE::BuildStage>());
    }
    return made->GetComponent<BE::BuildStage>();
}

void GenerateDrawings::HideChild(engine::Transform& parent, int index) {
    if (index < parent.childCount()) parent.GetChild(index)->gameObject()->SetActive(false);
}

engine::Routine GenerateDrawings::ProbeStep(const BE::BuildStage& step, YawTry& attempt) {
    // The bricks are held as references that can turn null, since one may be destroyed during the
    // waits between probes.
    std::vector<engine::Ref<BE::Building>> bricks;
    for (BE::Building* brick : BricksBelow(*step.transform())) bricks.push_back(brick);
    for (const auto& brick : bricks) {
        if (!brick) continue;
        const std::vector<ProbeHit> hits = ProbeBrick(*brick, step);
        co_await engine::WaitForEndOfFrame();
        for (const ProbeHit& hit : hits) attempt.blocked += hit.sameStep ? 1 : 2;
        co_await engine::WaitForEndOfFrame();
    }
}

// Places the probe on the brick's face and lists what hides its four points from the camera.
std::vector<GenerateDrawings::ProbeHit> GenerateDrawings::ProbeBrick(const BE::Building& brick,
                                                                     const BE::BuildStage& step) {
    // A brick does not block the view of its own face.
    std::vector<const engine::Collider*> ignored{MeshOf(brick)};
    if (!ignored.front()) engine::Debug::LogError("meshBox is null " + brick.gameObject()->name);
    const DrawingsBox* face = nullptr;
    for (const DrawingsBox* box : BoxesOf(brick)) {
        const auto& list = box->buildingList;
        // Uses the first box whose lowest contact is currently shown, that is, a face that meets
        // something already built.
        if (list.empty() || !list.front() || !list.front()->gameObject()->activeInHierarchy()) continue;
        face = box;
        break;
    }
    if (face) {
        // If either side of the contact is a hole, the touched brick's mesh is ignored as well and
        // does not count as blocking.
        const bool hole = face->IsHole || std::any_of(face->buildingList.begin(), face->buildingList.end(),
                                                      [](const auto& other) { return other && other->IsHole; });
        const BE::Building* touching = face->buildingList.front()->building.get();
        if (const engine::MeshCollider* mesh = touching ? MeshOf(*touching) : nullptr) {
            engine::Debug::Log("mc.name" + mesh->gameObject()->name);
            if (hole) ignored.push_back(mesh);
        }
    }
    // Without a probe or a camera nothing counts as blocked, so each step keeps the yaw it starts
    // with.
    if (!checkBox || !camera) return {};
    if (face && face->box) {
        const engine::Transform& at = *face->transform();
        // The probe takes half extents: a box of size 2 by 1 in x and z gives 1 and 0.5.
        checkBox->Place(at.TransformPoint(face->box->center), at.rotation(), face->box->size.x / 2.0f,
                        face->box->size.z / 2.0f);
    } else {
        checkBox->Place(PointOf(brick), brick.transform()->rotation(), kLooseProbe.x, kLooseProbe.z);
    }
    const engine::Vector3 eye = camera->position();
    std::vector<ProbeHit> hits;
    for (const auto& point : checkBox->boxList) {
        engine::RaycastHit hit;
        const engine::Vector3 direction = glm::normalize(point->position() - eye);
        if (!engine::Physics::Raycast(eye, direction, hit, kRayLength)) continue;
        // The ray reports its nearest hit alone, so whatever lies behind an ignored mesh is not
        // looked at.
        if (std::find(ignored.begin(), ignored.end(), hit.collider) != ignored.end()) continue;
        auto* owner = hit.collider->GetComponentInParent<BE::Building>(true);
        // A hit on something other than a mesh collider, or on a brick of another step, is passed
        // on without an owner and weighs more.
        const bool sameStep = dynamic_cast<const engine::MeshCollider*>(hit.collider) && owner &&
                              owner->transform()->IsChildOf(step.transform());
        hits.push_back({sameStep ? owner : nullptr, sameStep});
    }
    return hits;
}

void GenerateDrawings::Drawing() {
    if (ModelSet* set = FirstModelSet()) set->transform()->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    for (BE::BuildStage* step : Steps(true)) step->gameObject()->SetActive(true);
    for (BE::BuildStage* step : Steps(true))
        if (step->transform()->childCount() == 0) engine::Object::DestroyImmediate(step->gameObject());
    if (!modelRoot) return;
    for (BE::Building* brick : modelRoot->gameObject()->GetComponentsInChildren<BE::Building>(true)) {
        // The second material is handed to the placeholder before the brick is destroyed, because
        // the placeholder is what remains. A brick with a single material leaves stickerMat as it
        // was.
        const auto* renderer = brick->GetComponentInChildren<engine::MeshRenderer>(true);
        if (renderer && renderer->sharedMaterials.size() > 1 && brick->bricks)
            brick->bricks->stickerMat = renderer->sharedMaterials[1];
        engine::Object::DestroyImmediate(brick->gameObject());
    }
}

} // namespace Game
