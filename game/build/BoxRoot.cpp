/*
 * Pours the bricks of the next building steps and lines up the boxes that collect them. OpenPack
 * starts a coroutine that pours one brick per record; Pour counts each brick towards the box of
 * its kind and creates that box at the first one. StartCollect then moves waiting boxes into free
 * slots. RemoveBox frees a box's slots and either refills the row or, once the row is empty,
 * starts the game and moves to the next stage.
 */
#include "game/build/BoxRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Input.h"
#include "game/build/BrickFactory.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildingBox.h"
#include "game/build/BuildingUI.h"
#include "game/build/GameMgr.h"
#include "game/build/StageBrickInfo.h"
#include "game/content/ResourceMgr.h"
#include "game/tables/TableMgr.h"

#include <algorithm>

namespace Game {

void BoxRoot::Start() {
    // The searches for a free place go by the size of this list, so no box can be placed before it
    // has been filled.
    slots.assign(static_cast<std::size_t>(boxCount), nullptr);
    if (stageRoot) stageRoot->Init();
}

void BoxRoot::Update() {
    if (BuildingUI::HasDevelopmentButtons() && engine::Input::GetKeyDown(engine::KeyCode::Space)) StartCollect();
}

void BoxRoot::OpenPack() { StartCoroutine(PackDropRoutine()); }

engine::Routine BoxRoot::PackDropRoutine() {
    dragObjects.clear();
    boxesByKey.clear();
    pendingBoxes.clear();
    // With nextStep 3 and stepCount 3 the pack covers steps 3, 4 and 5, or fewer when the stage
    // list ends sooner.
    const int end = nextStep + stepCount;
    for (int step = nextStep; stageRoot && step < end && step < static_cast<int>(stageRoot->buildStageList.size());
         ++step) {
        // `auto` makes a copy that lives in the coroutine, so a change to the step's list during
        // the waits below does not disturb the loop.
        const auto records = stageRoot->buildStageList[static_cast<std::size_t>(step)]->buildDataList;
        for (const StageBrickInfo& record : records) {
            Pour(record);
            co_await engine::WaitForSeconds(kPourInterval);
        }
    }
    nextStep += stepCount;
    // Collecting starts after the last brick, when each box's maximum already counts all of its
    // bricks from this pack.
    StartCollect();
}

void BoxRoot::Pour(const StageBrickInfo& record) {
    const BrickKind kind = record.Kind();
    ResourceMgr* resources = ResourceMgr::Instance();
    const Bricks_TableItem* row =
        TableMgr::Instance() ? TableMgr::Instance()->bricksTable.GetItemByID(kind.designId) : nullptr;
    // A record that cannot be poured is skipped before any counting, so no box expects a brick
    // that never fell.
    if (!resources || !row || !dragObj || !packRoot) return;
    engine::GameObject* holder = engine::Instantiate(dragObj.get(), packRoot.get());
    holder->SetActive(true);
    engine::GameObject* brick = resources->InstantiateUnder(row->prefab, holder->transform());
    holder->transform()->Translate({engine::Random::Range(-2.0f, 2.0f), 0.0f, engine::Random::Range(-1.0f, 1.0f)});
    int contacts = 0;
    if (brick) {
        BrickFactory::ApplyMaterial(*brick, kind.matId); // the colour the boxes sort by
        if (auto* building = brick->GetComponent<BE::Building>()) building->SetEnabled(false);
        // The holder's body carries the brick's colliders; a body of its own would keep them behind.
        if (auto* body = brick->GetComponent<engine::Rigidbody>()) engine::Object::DestroyImmediate(body);
        // The number of contact boxes decides below whether this kind gets the wide or the normal
        // box.
        contacts = static_cast<int>(brick->GetComponentsInChildren<BuildingBox>(true).size());
    }
    auto* drag = holder->GetComponent<DragObject>();
    if (drag) drag->keyName = kind;
    // An entry whose box is null counts as missing and is overwritten with a new box.
    if (auto found = boxesByKey.find(kind); found != boxesByKey.end() && found->second) {
        found->second->AddMaxCount();
    } else if (TileBox* box = MakeBox(kind, row->prefab, contacts)) {
        box->AddMaxCount();
        boxesByKey[kind] = box;
        pendingBoxes.emplace_back(box);
    }
    if (drag) dragObjects.emplace_back(drag);
}

TileBox* BoxRoot::MakeBox(const BrickKind& kind, const std::string& brickPath, int contactBoxes) {
    ResourceMgr* resources = ResourceMgr::Instance();
    const char* path = contactBoxes > kWideBoxContacts ? "Prefabs/Buildings/TileBox2" : "Prefabs/Buildings/TileBox";
    engine::GameObject* object = resources->InstantiateUnder(path, transform());
    auto* box = object ? object->GetComponent<TileBox>() : nullptr;
    if (!box) return nullptr;
    object->transform()->SetLocalPosition({0.0f, 0.0f, kBoxDepth});
    if (box->tileRoot) {
        // Puts a sample brick on the box in the same material as the poured ones, with its
        // Building component switched off as well.
        if (engine::GameObject* picture = resources->InstantiateUnder(brickPath, box->tileRoot.get())) {
            BrickFactory::ApplyMaterial(*picture, kind.matId);
            if (auto* building = picture->GetComponent<BE::Building>()) building->SetEnabled(false);
        }
    }
    box->boxRoot = this;
    box->keyName = kind;
    return box;
}

// Returns the leftmost run of `size` free slots. With slots 0 and 3 taken out of four, size 2
// gives 1 and size 3 gives -1.
int BoxRoot::GetVacant(int size) const {
    const int count = static_cast<int>(slots.size());
    for (int first = 0; first + size <= count; ++first) {
        const bool free = std::all_of(slots.begin() + first, slots.begin() + first + size,
                                      [](const engine::Ref<TileBox>& slot) { return !slot; });
        if (free) return first;
    }
    return -1;
}

void BoxRoot::OccupySet(TileBox& box) {
    for (int i = box.pos; i < box.pos + box.size && i < static_cast<int>(slots.size()); ++i)
        slots[static_cast<std::size_t>(i)] = &box;
}

void BoxRoot::RemoveSet(const TileBox& box) {
    // Clears only slots that still hold this box, so one that now belongs to another box is kept.
    for (int i = box.pos; i < box.pos + box.size && i < static_cast<int>(slots.size()); ++i)
        if (slots[static_cast<std::size_t>(i)].get() == &box) slots[static_cast<std::size_t>(i)] = nullptr;
}

void BoxRoot::StartCollect() {
    for (std::size_t slot = 0; slot < slots.size() && !pendingBoxes.empty(); ++slot) {
        if (slots[slot]) continue;
        // One random box is tried per free slot; if it fits nowhere it stays pending and the loop
        // goes on to the next slot.
        const int pick = engine::Random::Range(0, static_cast<int>(pendingBoxes.size()));
        TileBox* box = pendingBoxes[static_cast<std::size_t>(pick)].get();
        // The place found need not be `slot`: with only slot 1 of four taken, a box of size 2
        // tried at slot 0 lands on 2 and 3. A null entry gives -1 and is passed over like a box
        // that does not fit.
        const int vacant = box ? GetVacant(box->size) : -1;
        if (vacant < 0 || vacant >= static_cast<int>(boxRootList.size()) ||
            !boxRootList[static_cast<std::size_t>(vacant)])
            continue;
        box->pos = vacant;
        box->transform()->SetParent(boxRootList[static_cast<std::size_t>(vacant)].get(), false);
        box->transform()->SetLocalPosition({0.0f, 0.0f, kBoxDepth});
        engine::tween::LocalMoveAxis(box->transform(), 2, 0.0f, kBoxMoveTime);
        // The slots are marked at once, while the box is still sliding in, so the next pass of
        // this loop cannot give them away again.
        OccupySet(*box);
        pendingBoxes.erase(pendingBoxes.begin() + pick);
    }
}

void BoxRoot::RemoveBox(TileBox& box) {
    // The box must leave the row before the check below, or its own slots would make the row look
    // occupied.
    RemoveSet(box);
    const bool anyLeft = std::any_of(slots.begin(), slots.end(), [](const engine::Ref<TileBox>& slot) { return slot; });
    if (anyLeft) {
        StartCollect();
        return;
    }
    boxesByKey.clear();
    if (gameMgr) gameMgr->StartGame();
    if (stageRoot) stageRoot->NextStage();
}

} // namespace Game
